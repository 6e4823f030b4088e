#pragma once

#include <cstdio>

#include "platform/core/Handle.h"

namespace glimmer {

/// Sends the log to standard error for as long as it lives. Unless `verbose`, nothing else gets there: the system's
/// sound, graphics and font libraries print remarks of their own, which no setting switches off.
class ConsoleLog {
 public:
  explicit ConsoleLog(bool verbose);
  ~ConsoleLog();
  ConsoleLog(const ConsoleLog&) = delete;
  ConsoleLog& operator=(const ConsoleLog&) = delete;

 private:
  /// The real standard error, while the usual one leads nowhere.
  Handle<std::FILE, std::fclose> console_;
};

}  // namespace glimmer
