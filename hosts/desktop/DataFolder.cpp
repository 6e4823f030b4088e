/*
 * Lets this run go on with the data folder, or tells the player why it cannot.
 */
#include "desktop/DataFolder.h"

#include "platform/core/Log.h"

namespace glimmer {

std::optional<FolderLock> claimDataFolder(const std::filesystem::path& folder, Host& host) {
  FolderLock lock(folder);
  // Every other state goes to the caller along with the lock.
  if (lock.state() != FolderLock::State::HeldElsewhere) return lock;
  logError("the game is already running on {}; this copy leaves", folder.string());
  host.showMessageBox(
      "Glimmerlane",
      fmt::format("Glimmerlane is already running with the folder {}. Play on in its window.", folder.string()));
  return std::nullopt;
}

}  // namespace glimmer
