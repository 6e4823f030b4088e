#pragma once

#include <string>

namespace glimmer {

/// What the Java side may call, on the main loop's thread, at any time after launch.
class AndroidJNI {
 public:
  /// Makes room for a banner: a whole number n scales the running scene's height to n + 1 percent.
  static void ScaleMyView(const std::string& request);
  static void isAdColonyAdAvailable();
  static void AdColonyVideoShown();
  static void saveShareCallback();

  /// At launch: no banner yet, and when one comes it lies at the bottom.
  static void resetBannerKeys();
};

}  // namespace glimmer
