#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace glimmer {

/// A property-list dictionary of texts and numbers, single or in flat arrays. A single item reads as an array of one.
class PropertyList {
 public:
  /// Reads an asset; one that is missing or damaged is logged.
  [[nodiscard]] static std::optional<PropertyList> load(const std::string& name);

  const std::vector<std::string>& items(const std::string& key) const;

  /// Empty if there is no such item.
  std::string text(const std::string& key, size_t index = 0) const;
  std::optional<float> number(const std::string& key, size_t index = 0) const;

 private:
  std::map<std::string, std::vector<std::string>> entries_;
};

}  // namespace glimmer
