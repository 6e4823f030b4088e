#pragma once

#include <filesystem>
#include <optional>

namespace glimmer {

/// Copies a screenshot into the folder under a new, dated name, in the proportions that the player saw.
/// Returns the copy's path, or nothing after an error line.
[[nodiscard]] std::optional<std::filesystem::path> addToGallery(const std::filesystem::path& screenshot,
                                                                const std::filesystem::path& folder);

}  // namespace glimmer
