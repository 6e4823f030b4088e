/*
 * Reads a skeleton and an atlas document into one SkeletonData and computes poses and bone
 * transforms from it. Whatever an animation moves is a number at a fixed place in a flat pose, and
 * the reader, the sampler and the transforms all rely on that layout.
 */
#include "platform/scene/SkeletonData.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/Easing.h"

namespace glimmer {

using nlohmann::json;

namespace {

using Key = SkeletonData::Key;

/// Reads the two documents into a SkeletonData. Throws where a name or a value is missing.
class Reader {
 public:
  explicit Reader(SkeletonData& data) : data_(data) {}

  void read(const json& skeleton, const json& atlas) {
    data_.page = textures().get(atlas.at("page"));
    // The order matters. Slots look up bones by name, animations look up both, and the rest pose
    // needs the numbers of all bones ahead of the first opacity.
    for (const json& bone : skeleton.at("bones")) readBone(bone);
    for (const json& slot : skeleton.at("slots")) readSlot(slot, atlas.at("regions"));
    for (const auto& [name, animation] : skeleton.at("animations").items()) {
      data_.animations[name] = readAnimation(animation);
    }
  }

 private:
  static Vec2 pointOf(const json& object) { return {object.value("x", 0.0f), object.value("y", 0.0f)}; }

  static std::vector<Key> readKeys(const json& listed) {
    // A key without an ease is smooth; an unknown ease throws and so rejects the whole figure.
    static const std::map<std::string, Key::Ease> kEases{{"smooth", Key::Ease::Smooth}, {"linear", Key::Ease::Linear}};
    std::vector<Key> keys;
    for (const json& key : listed) {
      keys.push_back({key.at("time"), key.at("value"), kEases.at(key.value("ease", "smooth"))});
    }
    return keys;
  }

  void readBone(const json& bone) {
    // Only bones read so far can be found, so a parent listed after its child throws. This keeps
    // each parent's index below its child's, which `boneTransforms` needs.
    const int parent = bone.contains("parent") ? static_cast<int>(bones_.at(bone["parent"])) : -1;
    bones_[bone.at("name")] = data_.bones.size();
    data_.bones.push_back({parent, pointOf(bone)});
    // At rest a bone has no shift, no turn and a scale of 1. The order is that of `BoneChannel`.
    data_.restPose.insert(data_.restPose.end(), {0, 0, 0, 1, 1});
  }

  void readSlot(const json& slot, const json& regions) {
    const auto [left, top, width, height] =
        regions.at(slot.at("region").get<std::string>()).get<std::array<float, 4>>();
    slots_[slot.at("name")] = data_.slots.size();
    // The place is centred on the slot's point in the bone's space and has the region's size: a 20
    // by 40 region at (10, 0) spans 0 to 20 across and -20 to 20 in height.
    data_.slots.push_back(
        {bones_.at(slot.at("bone")), {{left, top}, {width, height}}, Rect::around(pointOf(slot), {width, height})});
    data_.restPose.push_back(slot.value("opacity", 1.0f));
  }

  SkeletonData::Animation readAnimation(const json& listed) const {
    static const std::map<std::string, size_t> kChannels{{"x", SkeletonData::kX},
                                                         {"y", SkeletonData::kY},
                                                         {"rotation", SkeletonData::kRotation},
                                                         {"scaleX", SkeletonData::kScaleX},
                                                         {"scaleY", SkeletonData::kScaleY}};
    SkeletonData::Animation animation{listed.at("duration"), {}};
    // Held in a variable because `items()` refers to the object it is called on, and a temporary
    // could be gone before the loop runs.
    const json bones = listed.value("bones", json::object());
    for (const auto& [bone, channels] : bones.items()) {
      for (const auto& [channel, keys] : channels.items()) {
        // The rotation of bone 2 goes to place 2 * 5 + 2 = 12.
        animation.timelines[bones_.at(bone) * SkeletonData::kChannelsPerBone + kChannels.at(channel)] = readKeys(keys);
      }
    }
    const json slots = listed.value("slots", json::object());
    for (const auto& [slot, channels] : slots.items()) {
      animation.timelines[data_.opacityChannel(slots_.at(slot))] = readKeys(channels.at("opacity"));
    }
    return animation;
  }

  SkeletonData& data_;
  std::map<std::string, size_t> bones_;
  std::map<std::string, size_t> slots_;
};

// Needs at least one key, with times in ascending order. Before the first key and after the last
// one the nearest value holds.
float valueAt(const std::vector<Key>& keys, float time) {
  const auto next = std::ranges::find_if(keys, [&](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // The next key is later than `time` and the last one is not, so the divisor is above 0 even if
  // two keys share a time. Linear keys of 10 at 1 second and 20 at 3 seconds give t = 0.25 and
  // 12.5 at 1.5 seconds.
  const float t = (time - last.time) / (next->time - last.time);
  return std::lerp(last.value, next->value, last.ease == Key::Ease::Smooth ? sineInOut(t) : t);
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::load(const std::string& skeletonFile, const std::string& atlasFile) {
  const auto skeleton = files().read(skeletonFile);
  const auto atlas = files().read(atlasFile);
  if (!skeleton || !atlas) return nullptr;

  auto data = std::make_shared<SkeletonData>();
  try {
    Reader(*data).read(json::parse(*skeleton), json::parse(*atlas));
  } catch (const std::exception& fault) {
    logError("{} or {} is damaged: {}", skeletonFile, atlasFile, fault.what());
    return nullptr;
  }
  // A figure without its page could not be drawn, so it counts as not loaded.
  return data->page ? data : nullptr;
}

SkeletonData::Pose SkeletonData::poseAt(const Animation& animation, float time) const {
  // Keyed values replace those of the rest pose and are not added to them. Places without keys
  // keep their rest value, whatever animation ran before.
  Pose pose = restPose;
  for (const auto& [channel, keys] : animation.timelines) {
    if (!keys.empty()) pose[channel] = valueAt(keys, time);
  }
  return pose;
}

std::vector<Transform> SkeletonData::boneTransforms(const Pose& pose) const {
  std::vector<Transform> transforms;
  for (const Bone& bone : bones) {
    // The number of transforms made so far is this bone's index, and its five numbers start at
    // five times that.
    const float* own = &pose[transforms.size() * kChannelsPerBone];
    const Transform local =
        placement(bone.offset + Vec2(own[kX], own[kY]), own[kRotation], {own[kScaleX], own[kScaleY]});
    // The parent comes earlier in the list, so its full transform is ready here.
    transforms.push_back(bone.parent < 0 ? local : transforms[bone.parent] * local);
  }
  return transforms;
}

}  // namespace glimmer
