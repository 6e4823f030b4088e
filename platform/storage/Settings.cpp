/*
 * Keeps settings in a JSON file, with two copies in memory: values_, which readers see, and
 * flushed_, which is what was last read from or written to the file. The constructor fills both,
 * or sets aside a file it cannot use. commit writes the merged values first and updates both
 * copies only if that succeeds. When it fails, store puts the changes in values_ alone, so the
 * next commit still differs from flushed_ and tries the disk again.
 */
#include "platform/storage/Settings.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

template <class T>
T clampedTo(double number) {
  // A cast of a double outside T's range has no defined result, so 3e9 becomes 2147483647 as an
  // int. The lower bound is lowest(), because min() of a float is a tiny positive number.
  return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

std::optional<Settings::Values> parse(const std::string& text) {
  const json document = json::parse(text, nullptr, false);
  if (!document.is_object()) return std::nullopt;
  Settings::Values values;
  for (const auto& [key, value] : document.items()) {
    if (value.is_boolean()) values[key] = value.get<bool>();
    if (value.is_number_integer()) values[key] = clampedTo<int>(value.get<double>());
    if (value.is_number_float()) values[key] = clampedTo<float>(value.get<double>());
    if (value.is_string()) values[key] = value.get<std::string>();
  }
  return values;
}

std::string serialise(const Settings::Values& values) {
  json document = json::object();
  for (const auto& [key, value] : values) {
    document[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  return document.dump(2) + '\n';
}

void setAside(const fs::path& file) {
  std::error_code failure;
  fs::path aside = file.string() + ".damaged";
  // Takes the first free name, so files set aside earlier survive: beside .damaged and .damaged-2,
  // the next one becomes .damaged-3.
  for (int number = 2; fs::exists(aside, failure); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside, failure);
  if (failure) {
    logError("{} is damaged and cannot be set aside: {}", file.string(), failure.message());
  } else {
    logError("{} is damaged; it is kept as {}", file.string(), aside.filename().string());
  }
}

}  // namespace

Settings::Settings(fs::path file) : file_(std::move(file)) {
  std::error_code failure;
  const fs::file_type type = fs::status(file_, failure).type();
  if (type == fs::file_type::not_found) return;
  // Only a regular file is read: a pipe, say, would keep the game waiting for a writer.
  const auto stored = type == fs::file_type::regular ? parse(readFile(file_).value_or("")) : std::nullopt;
  if (stored) {
    values_ = flushed_ = *stored;
  } else {
    setAside(file_);
  }
}

void Settings::store(const Values& changes) {
  if (!commit(changes)) values_ = mergedWith(changes);
}

bool Settings::commit(const Values& changes) {
  const Values merged = mergedWith(changes);
  if (merged != flushed_ && !writeFile(file_, serialise(merged))) return false;
  values_ = flushed_ = merged;
  return true;
}

Settings::Values Settings::mergedWith(Values changes) const {
  // insert leaves keys that are already present alone, so the changes win over values_.
  changes.insert(values_.begin(), values_.end());
  return changes;
}

}  // namespace glimmer
