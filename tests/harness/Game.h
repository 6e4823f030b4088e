#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "common/Navigation.h"
#include "desktop/Window.h"
#include "harness/Recorders.h"
#include "harness/TempFolder.h"
#include "platform/Engine.h"
#include "platform/scene/Sprite.h"
#include "shell/GameDelegate.h"

namespace glimmer {

using namespace std::chrono_literals;

/// The real game on the real assets, without a window, on a virtual clock and with a seeded random source.
/// Points are those of the design area: 768 by 1024, y counting up.
class Game {
 public:
  using Seconds = std::chrono::duration<double>;

  /// Given a real speaker, the game plays through that, and nothing is recorded in `speaker`. Given a data folder,
  /// the game keeps its settings and designs there, in place of a folder of its own.
  explicit Game(Speaker* realSpeaker = nullptr, std::filesystem::path dataFolder = {});
  ~Game();

  static std::filesystem::path assetFolder();
  /// The one off-screen window, 576 by 960, that all games of this process draw into.
  static Window& window();

  /// Starts the game, at the splash. A second launch is a restart: only the writable folder is kept.
  void launch(std::uint32_t seed = 1);
  /// Starts the platform alone, on any assets, with no scene yet.
  void startPlatform(const std::filesystem::path& assets, std::uint32_t seed = 1);
  void quit() { engine_.reset(); }
  /// Changes scene as the game does and waits for the fade to end. Launches first if need be, and passes the
  /// title and the hub, as every player does.
  void open(Destination destination);

  void step(int frames = 1);
  void wait(Seconds time);

  // Each of these takes one frame.
  void press(Vec2 point, int finger = 0);
  void move(Vec2 point, int finger = 0);
  void lift(int finger = 0);
  void key(Key key);
  void back() { key(Key::Back); }
  /// The back key while the finger holds something, and the finger's lift as the scene fades out. Ends before the
  /// next scene shows, with the sounds forgotten that came before the lift.
  void backAndLift(int finger = 0);

  /// Moves a finger that is down through the points, `stride` points a frame.
  void stroke(const std::vector<Vec2>& path, float stride = 20, int finger = 0);
  void tap(Vec2 point);
  /// Taps the middle of the sprite that `sprite` finds.
  void tapOn(const std::string& picture) { tap(centreOf(sprite(picture))); }
  void drag(Vec2 from, const std::vector<Vec2>& path, float stride = 20);

  /// The running scene's layer if it is a `T`, else null.
  template <class T>
  T* scene() const {
    const std::vector<T*> layers = nodes<T>();
    return layers.empty() ? nullptr : layers.front();
  }

  /// The running scene's nodes of a type, from back to front.
  template <class T>
  std::vector<T*> nodes() const {
    std::vector<T*> found;
    director().runningScene()->forEachNode([&](Node& node) {
      if (T* match = dynamic_cast<T*>(&node)) found.push_back(match);
    });
    return found;
  }

  /// The sprites with this picture that the player can see, from back to front. A saved picture goes by its bare name.
  std::vector<Sprite*> spritesInView(const std::string& picture) const;
  bool shows(const std::string& picture) const { return !spritesInView(picture).empty(); }
  /// The frontmost of those; throws if there is none.
  Sprite& sprite(const std::string& picture) const;
  static Vec2 centreOf(const Node& node);

  /// The screen as it is now; by default one pixel to a point, which `pixelAt` reads.
  static Image screen(PixelSize size = kDesignSize);
  std::filesystem::path dataFolder() const { return dataFolder_.empty() ? folder_.path() : dataFolder_; }
  /// A picture in the writable folder; throws if it cannot be read.
  Image savedPicture(const std::string& name) const;

  /// How often an effect has been started since the last `forget`.
  int timesHeard(const std::string& file) const;
  bool heard(const std::string& file) const { return timesHeard(file) > 0; }
  /// Started and not stopped.
  bool playing(const std::string& file) const;
  std::vector<std::string> loopsPlaying() const;
  bool called(const std::string& call) const;
  /// Forgets the sounds started and the host calls made so far.
  void forget();

  /// The error lines logged since the last call.
  std::vector<std::string> takeErrors() { return std::exchange(errors_, {}); }

  Engine& engine() { return *engine_; }

  GameDelegate delegate;
  RecordingSpeaker speaker;
  RecordingHost host;
  /// Runs after every frame, for those who draw or time them.
  std::function<void()> afterEachFrame;

 private:
  Speaker* realSpeaker_;
  TempFolder folder_;
  std::filesystem::path dataFolder_;
  std::vector<std::string> errors_;
  std::map<int, Vec2> fingers_;
  std::optional<Engine> engine_;
};

/// The pixel under a point of a picture whose y counts up.
inline Rgba pixelAt(const Image& image, Vec2 point) {
  return image.at(static_cast<int>(point.x), image.height() - 1 - static_cast<int>(point.y));
}

}  // namespace glimmer
