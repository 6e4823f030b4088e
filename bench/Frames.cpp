#include <algorithm>
#include <optional>

#include "Benchmarks.h"
#include "Figures.h"
#include "Rig.h"
#include "Timing.h"
#include "harness/Wayfinder.h"

namespace glimmer {

namespace {

using enum Destination;

constexpr size_t kFramesInASecond = 60;
/// Every entrance is over by then.
constexpr auto kSettling = 5s;
constexpr auto kIdling = 4s;
constexpr size_t kFramesPerBareLayer = 8;

/// Translucent, and not of one colour, which the renderer would take a short cut for.
Image veil() {
  Image image(kDesignSize);
  std::ranges::generate(image.pixels(), [red = 0]() mutable {
    return Rgba{static_cast<std::uint8_t>(red++ % 128), 50, 80, 128};
  });
  return image;
}

/// Draws and times the frames of one scene or, given none, of the round fades; a frame's time takes in its touches
/// and its animation. The frames that build a scene are left out, since they have figures of their own.
/// The bare layer is timed in between, so that whatever else slows the machine slows both alike.
class FrameTimer {
 public:
  FrameTimer(Rig& rig, std::optional<Destination> scene) : rig_(rig), scene_(scene) {
    rig_.game.afterEachFrame = [this] { endFrame(); };
  }
  ~FrameTimer() { rig_.game.afterEachFrame = nullptr; }
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;

  std::vector<double> frames;
  std::vector<double> bareLayers;

 private:
  void endFrame() {
    const Stage stage{director().runningScene(), director().changingScene()};
    const Stage before = std::exchange(stage_, stage);
    if (stage != before) watching_ = stage.fading ? !scene_ : scene_ == Wayfinder(rig_.game).whereabouts();
    if (watching_) {
      rig_.draw();
      if (stage == before || before.fading) frames.push_back(frame_.stop());
      if (frames.size() < kFramesInASecond || frames.size() % kFramesPerBareLayer == 0)
        bareLayers.push_back(timeOf([this] { drawBareLayer(); }));
    }
    frame_ = {};
  }

  void drawBareLayer() const {
    const Surface view = Game::window().view();
    Renderer::clear(view);
    renderer().render(view, [this](Renderer& renderer) { renderer.draw(veil_, Transform(1), {}); });
  }

  struct Stage {
    const Scene* scene = nullptr;
    bool fading = false;

    bool operator==(const Stage&) const = default;
  };

  Rig& rig_;
  std::optional<Destination> scene_;
  Texture veil_{veil()};
  Stage stage_;
  bool watching_ = false;
  Stopwatch frame_;
};

double medianOfBusiestSecond(std::span<const double> frames) {
  const size_t length = std::min(frames.size(), kFramesInASecond);
  double busiest = 0;
  for (size_t start = 0; start + length <= frames.size(); ++start) {
    busiest = std::max(busiest, median(frames.subspan(start, length)));
  }
  return busiest;
}

/// The play-through passes the title and the hub without opening their popup.
void lookAtLanguages(Game& game, Destination scene) {
  game.tapOn(scene == Title ? "M_multy.png" : "Multi.png");
  game.wait(kIdling);
}

/// The scene's part of the play-through, and then a second visit in which nothing is touched.
void measureScene(benchmark::State& run, Destination scene) {
  Rig rig;
  FrameTimer timer(rig, scene);
  while (run.KeepRunning()) {
    rig.playThrough();
    // The splash leaves by itself, and idles all the while.
    size_t settled = 0;
    if (scene != Splash) {
      rig.game.open(scene);
      rig.game.wait(kSettling);
      settled = timer.frames.size();
      rig.game.wait(kIdling);
    }
    kIdleFrame.record(run, median(std::span(timer.frames).subspan(settled)));
    if (scene == Title || scene == Hub) lookAtLanguages(rig.game, scene);
  }
  kBusyFrame.record(run, medianOfBusiestSecond(timer.frames));
  kSlowFrame.record(run, percentile(timer.frames, 0.99));
  run.counters[kBareLayer] = median(timer.bareLayers);
}

void measureFades(benchmark::State& run) {
  Rig rig;
  const FrameTimer timer(rig, std::nullopt);
  while (run.KeepRunning()) rig.playThrough();
  kSlowFrame.record(run, percentile(timer.frames, 0.99));
}

}  // namespace

void addFrameBenchmarks() {
  for (const Destination scene : kScenes) {
    addBenchmark(std::string("Frame/") + nameOf(scene), 1, [=](benchmark::State& run) { measureScene(run, scene); });
  }
  addBenchmark("Frame/RoundFade", 1, measureFades);
}

}  // namespace glimmer
