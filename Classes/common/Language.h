#pragma once

#include <string>

namespace glimmer {

/// Takes up the player's stored choice of language. Returns false, and changes nothing, if there is none.
bool loadChosenLanguage();

/// Makes this the language, now and in later runs, and tells the host.
void chooseLanguage(int languageId);

/// English has pictures with its words drawn in; every other language has labels.
bool speaksEnglish();

/// The text for an English key in the current language; failing that in English, failing that the key.
std::string ZelMultiLanguageString(const std::string& key);

}  // namespace glimmer
