#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <variant>

#include "platform/core/Service.h"

namespace glimmer {

/// Values by key that last across runs. A key that is unset or of another type reads as false, 0 or empty.
class Settings : public Service<Settings> {
 public:
  using Value = std::variant<bool, int, float, std::string>;
  using Values = std::map<std::string, Value>;

  /// A damaged file, or anything but a regular file in its place, is set aside under another name, and the settings
  /// start empty.
  explicit Settings(std::filesystem::path file);

  template <class T>
  T get(const std::string& key) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : T{};
  }

  /// Sets the values and flushes them together. If the disk refuses, that is logged and they last for this run.
  void store(const Values& changes);

  /// Like `store`, but if the disk refuses, nothing changes.
  [[nodiscard]] bool commit(const Values& changes);

 private:
  Values mergedWith(Values changes) const;

  std::filesystem::path file_;
  Values values_;
  Values flushed_;
};

inline Settings& settings() { return Settings::current(); }

}  // namespace glimmer
