/*
 * Keeps the chosen language in the settings and in the shared state, and looks up texts by their
 * English key.
 */
#include "common/Language.h"

#include "common/GameState.h"
#include "platform/bridge/DeviceLanguage.h"
#include "platform/bridge/demoClass.h"
#include "platform/storage/Settings.h"

namespace glimmer {

namespace {

constexpr const char* kHasChosenKey = "IsLocalAppLanguage";
constexpr const char* kChosenIdKey = "MyMultiLanguageID";

}  // namespace

bool loadChosenLanguage() {
  // A flag of its own tells a stored choice from none, so the id is read only when there is one.
  if (!settings().get<bool>(kHasChosenKey)) return false;
  state.LanguageID = settings().get<int>(kChosenIdKey);
  return true;
}

void chooseLanguage(int languageId) {
  state.LanguageID = languageId;
  settings().store({{kHasChosenKey, true}, {kChosenIdKey, languageId}});
  demoClass::My_LanguageCodeIs(languageId);
}

bool speaksEnglish() { return state.LanguageID == kEnglish; }

std::string ZelMultiLanguageString(const std::string& key) {
  // Reading the settings on each lookup makes a stored choice win over whatever state.LanguageID
  // held.
  loadChosenLanguage();
  if (!state.towerPositions) return key;
  for (const int languageId : {state.LanguageID, kEnglish}) {
    // An empty text counts as missing and passes the turn to English.
    if (std::string text = state.towerPositions->text(key, languageId); !text.empty()) return text;
  }
  return key;
}

}  // namespace glimmer
