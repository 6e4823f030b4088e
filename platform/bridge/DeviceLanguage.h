#pragma once

namespace glimmer {

inline constexpr int kEnglish = 13;

/// The id of the device's language: its place in the list of known codes, or English if it has none.
int deviceLanguageId();

}  // namespace glimmer
