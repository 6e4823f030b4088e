#include "platform/core/Files.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace fs = std::filesystem;

namespace {

using File = Handle<std::FILE, std::fclose>;

std::string lowerCase(std::string text) {
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

/// Returns 0 or the error number.
int writeAndSync(const fs::path& path, std::string_view content) {
  const File file(std::fopen(path.c_str(), "wb"));
  const bool written = file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
                       std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
  return written ? 0 : errno;
}

/// Makes a rename last, so that files reach the disk in the order in which they were written.
void syncFolder(const fs::path& path) {
  if (const Handle<DIR, closedir> folder{opendir(path.c_str())}) fsync(dirfd(folder.get()));
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  const File file(std::fopen(path.c_str(), "rb"));
  std::string content;
  if (file) {
    std::array<char, 1 << 16> block{};
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
      content.append(block.data(), count);
    }
    if (std::ferror(file.get()) == 0) return content;
  }
  logError("cannot read {}: {}", path.string(), std::strerror(errno));
  return std::nullopt;
}

bool writeFile(const fs::path& path, std::string_view content) {
  const fs::path draft = path.string() + ".part";
  std::error_code failure;
  fs::create_directories(path.parent_path(), failure);
  if (!failure) failure.assign(writeAndSync(draft, content), std::generic_category());
  if (!failure) fs::rename(draft, path, failure);
  if (failure) {
    logError("cannot write {}: {}", path.string(), failure.message());
    unlink(draft.c_str());
    return false;
  }
  syncFolder(path.parent_path());
  return true;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code failure;
  for (fs::directory_iterator entry(folder, failure), end; entry != end; entry.increment(failure)) {
    names.push_back(entry->path().filename());
  }
  return names;
}

Files::Files(const fs::path& assetFolder, const fs::path& writableFolder)
    : writableFolder_(fs::absolute(writableFolder)) {
  for (const std::string& name : namesIn(assetFolder)) assetsByLowerCaseName_[lowerCase(name)] = assetFolder / name;
}

std::optional<fs::path> Files::locate(const std::string& name) const {
  if (fs::path(name).is_absolute()) return name;
  const auto found = assetsByLowerCaseName_.find(lowerCase(name));
  if (found != assetsByLowerCaseName_.end()) return found->second;
  logError("the asset {} is missing", name);
  return std::nullopt;
}

std::optional<std::string> Files::read(const std::string& name) const {
  const auto path = locate(name);
  return path ? readFile(*path) : std::nullopt;
}

}  // namespace glimmer
