/*
 * Runs one scene and swaps in the next, either as a frame ends or once the fade has finished.
 */
#include "platform/scene/Director.h"

#include "platform/graphics/TextureCache.h"
#include "platform/scene/Input.h"

namespace glimmer {

void Director::replaceScene(const SceneMaker& makeScene, std::optional<float> fadeSeconds) {
  if (changingScene()) return;
  input().serve(nullptr);
  next_ = makeScene();
  if (fadeSeconds) fade_.emplace(*fadeSeconds);
  // With nothing running, frames do no work, so the first scene goes in here and any fade is
  // dropped.
  if (!running_) finishChange();
}

void Director::advanceOneFrame() {
  if (paused_ || !running_) return;
  // Read before the scene runs, so a fade that it starts now takes its first step next frame.
  const bool fading = fade_.has_value();
  running_->advanceOneFrame();
  if (fading) {
    next_->advanceOneFrame();
    fade_->advanceOneFrame();
  }
  if (changingScene() && (!fade_ || fade_->finished())) finishChange();
}

void Director::finishChange() {
  if (fade_) input().setEnabled(true);
  fade_.reset();
  running_ = std::move(next_);
  textures().dropUnused();
  input().serve(running_.get());
}

void Director::draw(Renderer& renderer) const {
  const Scene* shown = fade_ && fade_->pastMidway() ? next_.get() : running_.get();
  if (shown) shown->render(renderer);
  if (fade_) fade_->draw(renderer);
}

}  // namespace glimmer
