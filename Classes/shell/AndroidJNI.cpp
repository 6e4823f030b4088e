/*
 * Carries out what the Java side reports: room for a banner, the state of advertisements and the
 * end of sharing. A scaling request is parsed, kept in `state.ScalePixels` and then applied to the
 * running scene, so other code can restore the same scale later.
 */
#include "shell/AndroidJNI.h"

#include <cstdlib>
#include <limits>
#include <optional>

#include "common/GameState.h"
#include "platform/bridge/Host.h"
#include "platform/core/Log.h"
#include "platform/scene/Actions.h"
#include "platform/scene/Director.h"
#include "platform/storage/Settings.h"

namespace glimmer {

namespace {

constexpr const char* kScaleRatioKey = "Scale_Ratio";
constexpr const char* kBannerAtBottomKey = "Ad_Gravity_Bottom";
constexpr float kScalingSeconds = 0.5f;

/// The number that the request starts with, if one more than it is a scale above 0.
std::optional<int> bannerNumber(const std::string& request) {
  char* end = nullptr;
  const long long number = std::strtoll(request.c_str(), &end, 10);
  // Rejects text without a leading number, and the largest int, because the caller adds 1. "89px"
  // passes as 89.
  if (end == request.c_str() || number < 0 || number >= std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(number);
}

void makeBannerRoom(Scene& scene) {
  if (!settings().get<bool>(kBannerAtBottomKey)) return;
  // Scaling about the top edge frees the strip at the bottom.
  scene.setAnchor({0.5f, 1});
  // A request of 89 is kept as 90 and gives 0.9.
  const float scale = state.ScalePixels / 100;
  logDiagnostic("Scale : {:f}", scale);
  // A scaling that is still under way would end at the room of an earlier request.
  scene.stopActions();
  if (scene.scale().y == scale) return;
  // Each change of room starts from full height, not from the height of the previous banner.
  scene.setScaleY(1);
  scene.run(scaleTo(kScalingSeconds, {1, scale}));
  settings().store({{kScaleRatioKey, scale}});
}

void noteAdvertisement(const std::string& notice, bool available) {
  host().showMessageBox(notice, notice);
  settings().store({{"isAdColonyAdAvailable", available}});
}

}  // namespace

void AndroidJNI::ScaleMyView(const std::string& request) {
  const auto number = bannerNumber(request);
  if (!number) {
    logError("ScaleMyView: \"{}\" gives no scale", request);
    return;
  }
  // Kept even if `makeBannerRoom` then returns without scaling.
  state.ScalePixels = static_cast<float>(*number + 1);
  makeBannerRoom(*director().runningScene());
  logDiagnostic("{} View Scale", *number);
}

void AndroidJNI::isAdColonyAdAvailable() { noteAdvertisement("AdColony ad Available", true); }

void AndroidJNI::AdColonyVideoShown() { noteAdvertisement("AdColony Video Compelte", false); }

void AndroidJNI::saveShareCallback() { logDiagnostic("Sharing Done"); }

void AndroidJNI::resetBannerKeys() {
  settings().store({{"AdScaleRatio", 1.0f}, {kScaleRatioKey, 1.0f}, {kBannerAtBottomKey, true}});
}

}  // namespace glimmer
