/*
 * Parses skeletons and keeps them in numbered slots. The settings record each atlas file's slot
 * and whether it is filled, plus a numbered list of the files, which `resetRegistry` walks to
 * clear those flags. `load` looks there first, and otherwise parses and takes the next slot.
 */
#include "platform/kit/SkeletonCache.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/storage/Settings.h"

namespace glimmer {

namespace {

constexpr const char* kNextSlotKey = "SpineIndex";
constexpr const char* kNextEntryKey = "SpineResetData";
constexpr int kFirstSlot = 1;
constexpr int kFirstEntry = 1000;

std::string cachedKey(const std::string& atlasFile) { return "SpineDataFlag_" + atlasFile; }
std::string slotKey(const std::string& atlasFile) { return "SpineDataIndexNumber_" + atlasFile; }

}  // namespace

void SkeletonCache::resetRegistry() {
  Settings::Values reset{{kNextSlotKey, kFirstSlot}, {"IsAppOpenFirsTime_Spine", false}, {kNextEntryKey, kFirstEntry}};
  const int lastEntry = std::min(settings().get<int>(kNextEntryKey), kFirstEntry + kSlots);
  // Clearing the flags is enough: `load` ignores a slot number whose flag is false.
  for (int entry = kFirstEntry; entry <= lastEntry; ++entry) {
    reset[cachedKey(settings().get<std::string>(std::to_string(entry)))] = false;
  }
  settings().store(reset);
}

std::shared_ptr<const SkeletonData> SkeletonCache::load(const std::string& skeletonFile, const std::string& atlasFile) {
  const int cachedSlot = settings().get<int>(slotKey(atlasFile));
  // The key is made from the atlas file alone, so each atlas must belong to one skeleton.
  if (settings().get<bool>(cachedKey(atlasFile)) && isSlot(cachedSlot) && mydata[cachedSlot]) {
    logDiagnostic("{} Created From Cache Animations ", atlasFile);
    return mydata[cachedSlot];
  }

  auto data = SkeletonData::load(skeletonFile, atlasFile);
  const int slot = settings().get<int>(kNextSlotKey);
  // A failed load takes no slot. Once slot 199 is taken, further skeletons are still returned but
  // not kept.
  if (data && isSlot(slot)) {
    const int entry = settings().get<int>(kNextEntryKey);
    mydata[slot] = data;
    settings().store({{cachedKey(atlasFile), true},
                      {slotKey(atlasFile), slot},
                      {kNextSlotKey, slot + 1},
                      {std::to_string(entry), atlasFile},
                      {kNextEntryKey, entry + 1}});
  }
  return data;
}

}  // namespace glimmer
