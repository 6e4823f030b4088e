#pragma once

#include <filesystem>
#include <string>

namespace glimmer {

/// One program at a time owns a folder: it holds an advisory lock on a file in the folder for as long as this lives.
/// The system lets go of the lock when the program ends, however it ends, so a crash never leaves the folder locked.
class FolderLock {
 public:
  enum class State {
    Held,
    /// Another program, or another lock in this one, holds the folder.
    HeldElsewhere,
    /// The folder cannot be locked at all; this is logged.
    Unavailable,
  };

  static constexpr const char* kFileName = "glimmerlane.lock";

  /// Makes the folder if need be, and never waits for the lock.
  explicit FolderLock(const std::filesystem::path& folder);
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  State state() const { return state_; }
  bool held() const { return state_ == State::Held; }

 private:
  int descriptor_ = -1;
  State state_ = State::Unavailable;
};

}  // namespace glimmer
