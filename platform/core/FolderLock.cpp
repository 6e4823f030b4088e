#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Log.h"

namespace glimmer {

namespace fs = std::filesystem;

FolderLock::FolderLock(const fs::path& folder) {
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  const fs::path file = folder / kFileName;
  // Not inherited by the programs that the game starts, such as a picture viewer, which may outlive it. Whatever
  // stands in the file's place, opening it never waits. Some network file systems lock only a file that is open for
  // writing; one that this user may only read is locked as it is.
  constexpr int kFlags = O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
  descriptor_ = open(file.c_str(), O_RDWR | kFlags, 0644);
  if (descriptor_ < 0 && (errno == EACCES || errno == EROFS)) descriptor_ = open(file.c_str(), O_RDONLY | kFlags, 0644);
  if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) {
    state_ = State::Held;
    return;
  }
  const int failure = errno;
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  if (failure == EWOULDBLOCK) {
    state_ = State::HeldElsewhere;
  } else {
    logError("cannot lock {}: {}; the game plays, but it cannot tell whether another copy uses the folder too",
             file.string(), std::strerror(failure));
  }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), state_(std::exchange(other.state_, State::Unavailable)) {}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace glimmer
