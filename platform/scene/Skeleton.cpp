/*
 * Plays keyed animations on a jointed figure. Each frame moves the clock on, samples the animation
 * at the front of the track and blends the result with the pose that was cut off. Drawing and
 * bounds walk that pose through the same slot visitor, so they agree on which slots show.
 */
#include "platform/scene/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Frame.h"
#include "platform/core/Log.h"
#include "platform/graphics/Renderer.h"

namespace glimmer {

namespace {

constexpr double kBlendSeconds = 0.15;

}  // namespace

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  if (!data_) return;
  pose_ = cutOffPose_ = data_->restPose;
  schedule(&Skeleton::animate);
}

void Skeleton::setAnimation(const std::string& name, Play play) {
  track_.clear();
  time_ = 0;
  // The pose on show, which may itself be half blended, becomes the start of the new blend, so a
  // change in mid-blend does not jump.
  cutOffPose_ = pose_;
  cutOffShare_ = 1;
  addAnimation(name, play);
}

void Skeleton::addAnimation(const std::string& name, Play play) {
  if (!data_) return;
  const auto found = data_->animations.find(name);
  if (found == data_->animations.end()) {
    // After `setAnimation` with an unknown name the track is empty, and the figure stands still in
    // its present pose.
    logError("the skeleton has no animation {}", name);
    return;
  }
  track_.push_back({&found->second, play});
}

void Skeleton::animate() {
  if (track_.empty()) return;
  time_ += kFrameSeconds;
  const Entry current = track_.front();
  // A loop gives way at the end of its lap if another animation waits. A single play with nothing
  // behind it falls through and is held at its end below.
  if (reached(time_, current.animation->duration) && (hasQueuedAnimation() || current.play == Play::Loop)) {
    // The excess carries over: at 1.01 seconds into a duration of 1, the next lap or animation
    // begins at 0.01.
    time_ -= current.animation->duration;
    if (hasQueuedAnimation()) track_.pop_front();
  }

  // The last animation rests at its end, so that one added later starts from its beginning.
  time_ = std::min<double>(time_, track_.front().animation->duration);
  pose_ = data_->poseAt(*track_.front().animation, static_cast<float>(time_));
  // Falls evenly from 1 to 0 in 0.15 seconds, so half of the old pose shows after 0.075. Moving on
  // to a queued animation starts no new blend.
  cutOffShare_ = std::max(0.0f, cutOffShare_ - static_cast<float>(kFrameSeconds / kBlendSeconds));
  for (size_t i = 0; i < pose_.size(); ++i) pose_[i] = std::lerp(pose_[i], cutOffPose_[i], cutOffShare_);
}

void Skeleton::forEachSlot(const std::function<void(const SkeletonData::Slot&, const Transform&, float)>& visit) const {
  if (!data_) return;
  const std::vector<Transform> bones = data_->boneTransforms(pose_);
  for (size_t i = 0; i < data_->slots.size(); ++i) {
    const SkeletonData::Slot& slot = data_->slots[i];
    if (const float opacity = pose_[data_->opacityChannel(i)]; opacity > 0) visit(slot, bones[slot.bone], opacity);
  }
}

Rect Skeleton::localBounds() const {
  Rect bounds;
  forEachSlot(
      [&](const auto& slot, const Transform& bone, float) { bounds = bounds.united(transformed(bone, slot.place)); });
  return bounds;
}

void Skeleton::draw(Renderer& renderer, const Transform& transform) const {
  forEachSlot([&](const auto& slot, const Transform& bone, float opacity) {
    renderer.draw(*data_->page, slot.region, slot.place, transform * bone, {.tint = glm::vec4(opacity)});
  });
}

}  // namespace glimmer
