#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/core/Service.h"
#include "platform/scene/SkeletonData.h"

namespace glimmer {

/// Keeps each parsed skeleton for the run. Which slot holds which is registered in the stored settings.
class SkeletonCache : public Service<SkeletonCache> {
 public:
  /// The registry outlives the cache, so every launch must call this before the first `load`.
  static void resetRegistry();

  /// Null, after an error line, if a file is missing or damaged.
  std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile, const std::string& atlasFile);

 private:
  static constexpr int kSlots = 200;

  static bool isSlot(int slot) { return slot >= 0 && slot < kSlots; }

  std::array<std::shared_ptr<const SkeletonData>, kSlots> mydata;
};

inline SkeletonCache& skeletons() { return SkeletonCache::current(); }

}  // namespace glimmer
