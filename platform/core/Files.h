#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Service.h"

namespace glimmer {

/// The whole of a regular file, or nothing after an error line. Whatever else stands in its place is never waited on.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// Writes the file whole or not at all, making its folder if need be. The content goes to a draft of its own first,
/// so that two programs that write one file at once never mix their content. A failure is logged and removes the
/// draft, and nothing else.
[[nodiscard]] bool writeFile(const std::filesystem::path& path, std::string_view content);

/// A draft of `writeFile`'s, which outlives the write only if the program is killed meanwhile.
bool isDraftName(std::string_view name);

enum class Creation { Made, Taken, Failed };

/// Makes an empty file where there is none, and its folder if need be, but never where there is one: of two
/// programs that try at once, one makes it and the other finds it taken. Failures other than that are logged.
[[nodiscard]] Creation createNewFile(const std::filesystem::path& path);

/// The names in a folder; none if it cannot be read.
std::vector<std::string> namesIn(const std::filesystem::path& folder);

/// The two folders that the program knows: its read-only assets and its writable folder.
class Files : public Service<Files> {
 public:
  /// A program that owns the writable folder (see FolderLock) removes the drafts that killed runs left in it.
  Files(const std::filesystem::path& assetFolder, const std::filesystem::path& writableFolder, bool ownsWritableFolder);

  /// Finds an asset whatever the case of its name; an absolute path stands for itself. A miss is logged.
  [[nodiscard]] std::optional<std::filesystem::path> locate(const std::string& name) const;

  /// The content of what `locate` finds.
  [[nodiscard]] std::optional<std::string> read(const std::string& name) const;

  const std::filesystem::path& writableFolder() const { return writableFolder_; }
  std::string writablePath(std::string_view name) const { return writableFolder_ / name; }
  /// No other program uses the writable folder while this one runs, so what is unfinished there is nobody's work.
  bool ownsWritableFolder() const { return ownsWritableFolder_; }

 private:
  std::map<std::string, std::filesystem::path> assetsByLowerCaseName_;
  std::filesystem::path writableFolder_;
  bool ownsWritableFolder_;
};

inline Files& files() { return Files::current(); }

}  // namespace glimmer
