/*
 * Asks the host for a language code and turns it into a number by its position in a fixed list.
 */
#include "platform/bridge/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/bridge/Host.h"

namespace glimmer {

namespace {

// The order is the numbering: an insertion shifts every later id.
constexpr std::array<std::string_view, 55> kLanguageCodes{
    "ad", "af", "ar", "be", "bg", "bn", "bs", "ca", "cs", "da", "de", "el", "em", "en", "eo", "es", "et", "fa", "fi",
    "fr", "he", "hi", "hr", "hu", "id", "it", "ja", "ka", "kn", "ko", "lt", "lv", "mk", "mr", "nl", "no", "pa", "pl",
    "pt", "px", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "ta", "te", "th", "tr", "uk", "ur", "vi", "zh"};
static_assert(kLanguageCodes[kEnglish] == "en");

}  // namespace

int deviceLanguageId() {
  const auto* const found = std::ranges::find(kLanguageCodes, host().languageCode());
  // "de" gives 10; an empty or unlisted code gives 13.
  return found == kLanguageCodes.end() ? kEnglish : static_cast<int>(found - kLanguageCodes.begin());
}

}  // namespace glimmer
