#pragma once

#include <sys/resource.h>

#include <csignal>

namespace glimmer {

/// No file may grow beyond `bytes` while this lives. A write that would is refused, or kills the program.
class FileSizeLimit {
 public:
  FileSizeLimit(rlim_t bytes, void (*onExcess)(int)) : handler_(std::signal(SIGXFSZ, onExcess)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

}  // namespace glimmer
