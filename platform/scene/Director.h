#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "platform/core/Service.h"
#include "platform/scene/Layer.h"
#include "platform/scene/RoundFade.h"

namespace glimmer {

/// Owns the running scene, advances it and changes it.
class Director : public Service<Director> {
 public:
  using SceneMaker = std::function<std::unique_ptr<Scene>()>;

  /// Builds the next scene at once and switches to it when the frame ends or, given a length, through the round
  /// fade. Both scenes run during a fade; no input reaches either, and its end switches input on.
  /// While a change is under way another is ignored, and its scene is never built.
  void replaceScene(const SceneMaker& makeScene, std::optional<float> fadeSeconds = std::nullopt);

  /// During a change, the scene that is leaving. Null before the first.
  Scene* runningScene() const { return running_.get(); }
  bool changingScene() const { return next_ != nullptr; }

  void setPaused(bool paused) { paused_ = paused; }

  void advanceOneFrame();
  void draw(Renderer& renderer) const;

 private:
  void finishChange();

  std::unique_ptr<Scene> running_;
  std::unique_ptr<Scene> next_;
  std::optional<RoundFade> fade_;
  bool paused_ = false;
};

inline Director& director() { return Director::current(); }

}  // namespace glimmer
