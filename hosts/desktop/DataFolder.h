#pragma once

#include <filesystem>
#include <optional>

#include "platform/bridge/Host.h"
#include "platform/core/FolderLock.h"

namespace glimmer {

/// Takes the folder of settings and saved designs for this run. If another copy of the game has it, a message box
/// and an error line say so, and nothing is given: this copy must leave the folder as it is and end.
std::optional<FolderLock> claimDataFolder(const std::filesystem::path& folder, Host& host);

}  // namespace glimmer
