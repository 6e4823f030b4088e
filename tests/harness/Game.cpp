#include "harness/Game.h"

#include <glm/geometric.hpp>
#include <stdexcept>

#include "platform/core/Frame.h"
#include "platform/core/Log.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/RenderTarget.h"

/// For LeakSanitizer. Fontconfig keeps its lists by offsets, which the leak check cannot follow, and the software
/// renderer can lose a compiled shader when its program is deleted.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:swrast_dri.so";
}

/// For AddressSanitizer. The leak check can take a stale slot of the main thread's dynamic thread-local storage for a
/// live block and crash reading it, after a test has passed; it does not once that storage is left untracked.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

namespace glimmer {

Game::Game(Speaker* realSpeaker, std::filesystem::path dataFolder)
    : realSpeaker_(realSpeaker), dataFolder_(std::move(dataFolder)) {
  setLogSink([this](LogLevel level, const std::string& line) {
    if (level == LogLevel::Error) errors_.push_back(line);
  });
  window();
}

Game::~Game() {
  quit();
  setLogSink(standardErrorLog(false));
}

std::filesystem::path Game::assetFolder() { return GLIMMERLANE_ASSETS; }

Window& Game::window() {
  // Never closed: that would unload the GL driver, and all that the driver keeps would count as leaked.
  static Window* const window = [] {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    return Window::open(GameDelegate().viewAttributes(), PixelSize(576, 960)).release();
  }();
  if (!window) throw std::runtime_error(std::string("no off-screen GL context: ") + SDL_GetError());
  return *window;
}

void Game::launch(std::uint32_t seed) {
  startPlatform(assetFolder(), seed);
  delegate.launch();
}

void Game::startPlatform(const std::filesystem::path& assets, std::uint32_t seed) {
  quit();
  speaker = {};
  host.calls.clear();
  engine_.emplace(assets, dataFolder(), FolderLock(dataFolder()), realSpeaker_ ? *realSpeaker_ : speaker, seed);
}

void Game::open(Destination destination) {
  if (!engine_) {
    launch();
    wait(0.2s);
    if (destination != Destination::Title && destination != Destination::Hub) open(Destination::Hub);
  }
  navigateTo(destination);
  while (director().changingScene()) step();
}

void Game::step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    engine_->advanceOneFrame();
    if (afterEachFrame) afterEachFrame();
  }
}

void Game::wait(Seconds time) { step(static_cast<int>(std::lround(time.count() / kFrameSeconds))); }

void Game::press(Vec2 point, int finger) {
  input().touchBegan(finger, fingers_[finger] = point);
  step();
}

void Game::move(Vec2 point, int finger) {
  input().touchMoved(finger, fingers_[finger] = point);
  step();
}

void Game::lift(int finger) {
  input().touchEnded(finger, fingers_[finger]);
  step();
}

void Game::key(Key key) {
  input().keyReleased(key);
  step();
}

void Game::backAndLift(int finger) {
  back();
  forget();
  lift(finger);
  wait(0.4s);
}

void Game::stroke(const std::vector<Vec2>& path, float stride, int finger) {
  for (const Vec2 goal : path) {
    const Vec2 from = fingers_[finger];
    const int moves = static_cast<int>(std::ceil(glm::distance(from, goal) / stride));
    for (int done = 1; done <= moves; ++done)
      move(glm::mix(from, goal, static_cast<float>(done) / static_cast<float>(moves)), finger);
  }
}

void Game::tap(Vec2 point) {
  press(point);
  lift();
}

void Game::drag(Vec2 from, const std::vector<Vec2>& path, float stride) {
  press(from);
  stroke(path, stride);
  lift();
}

std::vector<Sprite*> Game::spritesInView(const std::string& picture) const {
  std::vector<Sprite*> sprites = nodes<Sprite>();
  std::erase_if(sprites, [&](const Sprite* sprite) {
    return std::filesystem::path(sprite->picture()).filename() != picture || !sprite->showing() ||
           sprite->opacity() == 0 ||
           !transformed(sprite->toScreen(), Rect{{0, 0}, sprite->size()}).intersects({{0, 0}, kDesignSize});
  });
  return sprites;
}

Sprite& Game::sprite(const std::string& picture) const {
  const std::vector<Sprite*> sprites = spritesInView(picture);
  if (sprites.empty()) throw std::runtime_error(picture + " is not in view");
  return *sprites.back();
}

Vec2 Game::centreOf(const Node& node) { return transformed(node.toScreen(), node.size() / 2.0f); }

Image Game::screen(PixelSize size) {
  RenderTarget target(size, kDesignSize);
  target.draw([](Renderer& renderer) { director().draw(renderer); });
  return target.read();
}

Image Game::savedPicture(const std::string& name) const { return loadPng(dataFolder() / name).value(); }

int Game::timesHeard(const std::string& file) const {
  return static_cast<int>(std::ranges::count(speaker.started, file));
}

bool Game::playing(const std::string& file) const {
  return std::ranges::any_of(speaker.playing, [&](const auto& entry) { return entry.second.file == file; });
}

std::vector<std::string> Game::loopsPlaying() const {
  std::vector<std::string> loops;
  for (const auto& [id, effect] : speaker.playing) {
    if (effect.repeat == Repeat::Loop) loops.push_back(effect.file);
  }
  return loops;
}

bool Game::called(const std::string& call) const { return std::ranges::count(host.calls, call) > 0; }

void Game::forget() {
  speaker.started.clear();
  host.calls.clear();
}

}  // namespace glimmer
