#pragma once

#include <string>

#include "platform/bridge/Host.h"

namespace glimmer {

class GoogleAnalytics {
 public:
  /// Reports one view of the named screen.
  static void sendScreen(const std::string& screenName) {
    host().call({JavaClass::Analytics, "sendScreen", screenName});
  }
};

}  // namespace glimmer
