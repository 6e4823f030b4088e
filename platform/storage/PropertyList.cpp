/*
 * Reads an XML property list into lists of strings by key, where a single value becomes a list of
 * one. Numbers are parsed when they are asked for. A missing key or index gives an empty list, an
 * empty text or no number.
 */
#include "platform/storage/PropertyList.h"

#include <charconv>
#include <pugixml.hpp>
#include <string_view>

#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace glimmer {

std::optional<PropertyList> PropertyList::load(const std::string& name) {
  const auto content = files().read(name);
  if (!content) return std::nullopt;

  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(content->data(), content->size());
  const pugi::xml_node dictionary = document.child("plist").child("dict");
  if (!parsed || !dictionary) {
    logError("{} is damaged: {}", name, parsed ? "it holds no dictionary" : parsed.description());
    return std::nullopt;
  }

  PropertyList list;
  for (const pugi::xml_node& key : dictionary.children("key")) {
    // A key's value is the element right after it.
    const pugi::xml_node value = key.next_sibling();
    // Creates the entry even if the array is empty; a repeated key adds to the same list.
    auto& items = list.entries_[key.child_value()];
    if (std::string_view(value.name()) == "array") {
      for (const pugi::xml_node& item : value.children()) items.emplace_back(item.child_value());
    } else {
      items.emplace_back(value.child_value());
    }
  }
  return list;
}

const std::vector<std::string>& PropertyList::items(const std::string& key) const {
  // Static, so that the reference returned for a missing key stays valid.
  static const std::vector<std::string> kNone;
  const auto found = entries_.find(key);
  return found == entries_.end() ? kNone : found->second;
}

std::string PropertyList::text(const std::string& key, size_t index) const {
  const auto& all = items(key);
  return index < all.size() ? all[index] : "";
}

std::optional<float> PropertyList::number(const std::string& key, size_t index) const {
  const std::string digits = text(key, index);
  float value = 0;
  // Reads the number at the front and ignores what follows: "12px" gives 12, while empty text
  // gives none.
  if (std::from_chars(digits.data(), digits.data() + digits.size(), value).ec != std::errc()) return std::nullopt;
  return value;
}

}  // namespace glimmer
