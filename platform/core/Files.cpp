/*
 * Reads and writes whole files, and finds assets by name whatever the case of their letters. A
 * write goes to a draft beside the target, which is flushed and then renamed over it, so that a
 * reader meets either the old content or the new, not a part of it. Drafts that a killed program
 * left are known by their names and removed when a Files that owns the folder is made. Failures
 * are logged and returned, not thrown, by the reading and writing functions.
 */
#include "platform/core/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace fs = std::filesystem;

namespace {

std::string lowerCase(std::string text) {
  // Takes unsigned char because `tolower` is undefined for negative values, which the bytes of
  // non-ASCII names can be.
  std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
  return text;
}

/// Owns an open file.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    // After `closeNow` the number is -1, so a file is not closed twice.
    if (descriptor_ >= 0) close(descriptor_);
  }
  explicit operator bool() const { return descriptor_ >= 0; }
  int get() const { return descriptor_; }
  /// Returns 0 or the error number.
  int closeNow() { return close(std::exchange(descriptor_, -1)) == 0 ? 0 : errno; }

 private:
  int descriptor_;
};

constexpr std::string_view kDraftEnding = ".part";

bool isDecimal(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](unsigned char letter) { return std::isdigit(letter); });
}

/// "<file>.<process>-<count>.part": no two live programs, and no two writes of one program, share a name.
std::string newDraftName(const fs::path& path) {
  static std::atomic<unsigned> count = 0;
  return fmt::format("{}.{}-{}{}", path.string(), getpid(), ++count, kDraftEnding);
}

/// Returns 0 or the error number.
int writeAll(int descriptor, std::string_view content) {
  // One `write` may take only part of the content, so it goes on with what is left; an interrupted
  // call is simply repeated.
  while (!content.empty()) {
    const ssize_t written = write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return errno;
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

/// Writes a draft under a name that nothing else has, and sets `draft` once the file is made. Returns 0 or the error
/// number.
int writeDraft(const fs::path& path, std::string_view content, std::string& draft) {
  // Each try takes a fresh count and so a new name. Only a name that is taken leads to another
  // try; other errors end the loop.
  constexpr int kTries = 100;
  for (int attempt = 0; attempt < kTries; ++attempt) {
    std::string name = newDraftName(path);
    Descriptor file(open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (!file && errno == EEXIST) continue;  // left by a killed program that had the same process number
    if (!file) return errno;
    // Set only now, so that the caller's clean-up cannot delete a file that this call did not
    // make.
    draft = std::move(name);
    if (const int failure = writeAll(file.get(), content)) return failure;
    // The content must be on the disk before the rename, or a power cut could leave the final name
    // on an incomplete file.
    if (fsync(file.get()) != 0) return errno;
    return file.closeNow();
  }
  return EEXIST;
}

/// Makes a rename last, so that files reach the disk in the order in which they were written.
void syncFolder(const fs::path& path) {
  // Failure is ignored here: the new file is already in place, and only its durability is in
  // question.
  if (const Handle<DIR, closedir> folder{opendir(path.c_str())}) fsync(dirfd(folder.get()));
}

}  // namespace

std::optional<std::string> readFile(const fs::path& path) {
  // Not blocking, so that opening a pipe in a file's place does not wait for a writer.
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  struct stat about {};
  std::string failure;
  std::string content;
  if (!file || fstat(file.get(), &about) != 0) {
    failure = std::strerror(errno);
  } else if (!S_ISREG(about.st_mode)) {
    failure = "it is not a regular file";
  } else {
    std::array<char, 1 << 16> block{};
    for (;;) {
      const ssize_t count = read(file.get(), block.data(), block.size());
      // The end of the file is the one successful way out, so an empty file gives an empty string,
      // not nullopt.
      if (count == 0) return content;
      if (count > 0) {
        content.append(block.data(), static_cast<size_t>(count));
      } else if (errno != EINTR) {
        failure = std::strerror(errno);
        break;
      }
    }
  }
  logError("cannot read {}: {}", path.string(), failure);
  return std::nullopt;
}

bool writeFile(const fs::path& path, std::string_view content) {
  std::string draft;
  std::error_code failure;
  fs::create_directories(path.parent_path(), failure);
  if (!failure) failure.assign(writeDraft(path, content, draft), std::generic_category());
  // Replaces an existing target in one step, which works because the draft lies in the same
  // folder.
  if (!failure) fs::rename(draft, path, failure);
  if (failure) {
    logError("cannot write {}: {}", path.string(), failure.message());
    // Reached with a draft if writing or renaming failed; an empty name means that none was made.
    if (!draft.empty()) unlink(draft.c_str());
    return false;
  }
  syncFolder(path.parent_path());
  return true;
}

// "save.json.812-3.part" loses its ending, and the last dot then sets off "812-3", two numbers
// round a dash, so it is a draft. "notes.part" has no such tag and is left alone.
bool isDraftName(std::string_view name) {
  if (!name.ends_with(kDraftEnding)) return false;
  name.remove_suffix(kDraftEnding.size());
  const size_t dot = name.rfind('.');
  // A dot in first place would mean a draft of a file with no name.
  if (dot == std::string_view::npos || dot == 0) return false;
  const std::string_view tag = name.substr(dot + 1);
  const size_t dash = tag.find('-');
  return dash != std::string_view::npos && isDecimal(tag.substr(0, dash)) && isDecimal(tag.substr(dash + 1));
}

Creation createNewFile(const fs::path& path) {
  std::error_code ignored;
  // An error here needs no handling, since the `open` below then fails and reports it.
  fs::create_directories(path.parent_path(), ignored);
  // O_EXCL checks and creates in one step, so of two programs that try the same path only one gets
  // Made.
  Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
  if (!file && errno == EEXIST) return Creation::Taken;
  const int failure = file ? file.closeNow() : errno;
  if (failure == 0) return Creation::Made;
  logError("cannot write {}: {}", path.string(), std::strerror(failure));
  return Creation::Failed;
}

std::vector<std::string> namesIn(const fs::path& folder) {
  std::vector<std::string> names;
  std::error_code failure;
  // A folder that cannot be opened gives an empty list, the same as an empty folder.
  for (fs::directory_iterator entry(folder, failure), end; entry != end; entry.increment(failure)) {
    names.push_back(entry->path().filename());
  }
  return names;
}

Files::Files(const fs::path& assetFolder, const fs::path& writableFolder, bool ownsWritableFolder)
    : writableFolder_(fs::absolute(writableFolder)), ownsWritableFolder_(ownsWritableFolder) {
  // Of names that differ only in case, the one listed last wins.
  for (const std::string& name : namesIn(assetFolder)) assetsByLowerCaseName_[lowerCase(name)] = assetFolder / name;
  // Without ownership, a draft here may be one that another program is still writing.
  if (!ownsWritableFolder_) return;
  for (const std::string& name : namesIn(writableFolder_)) {
    if (isDraftName(name)) unlink((writableFolder_ / name).c_str());
  }
}

std::optional<fs::path> Files::locate(const std::string& name) const {
  // An absolute path is returned as it is, without a check that the file exists.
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
