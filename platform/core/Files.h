#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"

namespace glimmer {

/// The whole of a file, or nothing after an error line.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes the file whole or not at all, making its folder if need be. A failure is logged.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content);

/// The names in a folder; none if it cannot be read.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

/// The two folders that the program knows: its read-only assets and its writable folder.
class Files : public Service<Files> {
 public:
  Files(const std::filesystem::path& assetFolder, const std::filesystem::path& writableFolder);

  /// Finds an asset whatever the case of its name; an absolute path stands for itself. A miss is logged.
  [[nodiscard]] std::optional<std::filesystem::path> locate(const std::string& name) const;

  /// The content of what `locate` finds.
  [[nodiscard]] std::optional<std::string> read(const std::string& name) const;

  const std::filesystem::path& writableFolder() const { return writableFolder_; }
  std::string writablePath(std::string_view name) const { return writableFolder_ / name; }

 private:
  std::map<std::string, std::filesystem::path> assetsByLowerCaseName_;
  std::filesystem::path writableFolder_;
};

inline Files& files() { return Files::current(); }

}  // namespace glimmer
