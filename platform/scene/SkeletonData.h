#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/graphics/Texture.h"

namespace glimmer {

/// A jointed figure and its animations, as read from a skeleton file and an atlas file.
struct SkeletonData {
  /// All that animations change, as one list of numbers: five for each bone, then each slot's opacity.
  using Pose = std::vector<float>;
  enum BoneChannel { kX, kY, kRotation, kScaleX, kScaleY, kChannelsPerBone };

  struct Bone {
    /// The index of an earlier bone; -1 for the root.
    int parent = -1;
    Vec2 offset{};
  };

  /// A region of the atlas page that rides on a bone.
  struct Slot {
    size_t bone = 0;
    Rect region;
    Rect place;
  };

  struct Key {
    enum class Ease { Smooth, Linear };

    float time = 0;
    float value = 0;
    /// Shapes the way to the next key.
    Ease ease = Ease::Smooth;
  };

  struct Animation {
    float duration = 0;
    /// Keys by the place in the pose that they drive.
    std::map<size_t, std::vector<Key>> timelines;
  };

  /// Null, after an error line, if a file is missing or damaged.
  [[nodiscard]] static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile,
                                                                const std::string& atlasFile);

  Pose poseAt(const Animation& animation, float time) const;
  /// Each bone's transform into the skeleton's space.
  std::vector<Transform> boneTransforms(const Pose& pose) const;
  size_t opacityChannel(size_t slot) const { return bones.size() * kChannelsPerBone + slot; }

  std::shared_ptr<const Texture> page;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  Pose restPose;
  std::map<std::string, Animation> animations;
};

}  // namespace glimmer
