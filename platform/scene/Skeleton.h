#pragma once

#include <deque>
#include <memory>
#include <string>

#include "platform/scene/Node.h"
#include "platform/scene/SkeletonData.h"

namespace glimmer {

/// Plays a figure's animations on one track with a queue. Its bounding box is that of the current pose.
class Skeleton : public Node {
 public:
  enum class Play { Once, Loop };

  /// Without data it shows nothing.
  explicit Skeleton(std::shared_ptr<const SkeletonData> data);

  /// Empties the track and plays the animation now.
  void setAnimation(const std::string& name, Play play);
  /// Plays the animation when those before it have ended, or have finished the lap that they are in.
  void addAnimation(const std::string& name, Play play);
  bool hasQueuedAnimation() const { return track_.size() > 1; }

 private:
  struct Entry {
    const SkeletonData::Animation* animation;
    Play play;
  };

  void animate();
  void forEachSlot(const std::function<void(const SkeletonData::Slot&, const Transform&, float opacity)>& visit) const;
  Rect localBounds() const override;
  void draw(Renderer& renderer, const Transform& transform) const override;

  std::shared_ptr<const SkeletonData> data_;
  std::deque<Entry> track_;
  double time_ = 0;
  SkeletonData::Pose pose_;
  /// The pose in which an animation was cut off, and how much of it still shows.
  SkeletonData::Pose cutOffPose_;
  float cutOffShare_ = 0;
};

}  // namespace glimmer
