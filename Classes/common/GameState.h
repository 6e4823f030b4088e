#pragma once

#include <optional>
#include <set>

#include "common/Makeup.h"
#include "platform/core/Geometry.h"
#include "platform/storage/PropertyList.h"

namespace glimmer {

// Every screen counts as a tall one. These are the offset units of its layouts.
inline constexpr int I5_Height = 44;
inline constexpr int I5_Width = 44;
/// The true-proportion scale, by the name that the buttons, the studio's side panel and its girl give it.
inline constexpr float BtnScaleY = kTrueScaleY;

/// The number of the girl's picture set in file names.
inline constexpr int whichCharacter = 1;

/// All that the scenes hand to each other. It lasts for one run.
struct GameState {
  /// The place of the language's code in the list of known codes.
  int LanguageID = 10;
  /// The translated texts: by English key, one for each language id.
  std::optional<PropertyList> towerPositions;

  // The title's two switches. They act through the volumes alone, so sounds are always started.
  bool music = true;
  bool effects = true;

  /// The running scene's vertical scale, in percent, that leaves room for the banner.
  float ScalePixels = 100;
  bool isMultiLanguagePopupOpen = false;
  bool isMainScreen = false;
  int which_level = 0;

  // What she wears: 0 is the default picture or nothing. Shoes and necklace are numbers of saved designs.
  int HairFlag = 0;
  int EyeBallFlag = 0;
  int DressFlag = 0;
  int muflerFlag = 0;
  int ShoesFlag = 0;
  int NecklessFlag = 0;

  // Their hues, in radians.
  float HairFlagcolor = 0;
  float DressFlagcolor = 0;
  float MuflurColorFlag = 0;
  float shoes_store = 0;
  float necklash_store = 0;

  // The studio's last choices.
  int Selected_Lipstick = 0;
  int Selected_Blush = 0;
  int Selected_EyeShadow = 0;
  int Selected_EyeLash = 0;
  /// The painted makeup carries over to the next studio visit, the dress-up and the photo.
  bool isMakeupMaintain = false;
  /// The layers that the last export wrote. The file of any other belongs to an older makeover.
  std::set<MakeupLayer> exportedMakeup;

  // The shoe design scene's choices. Its clip-art and its belt share one hue.
  int ShoeseViewShoes = 0;
  int ClipArtFlag = 0;
  int beltNumber = 0;
  float ShoesColorFlag = 0;
  float TiaraFlagColor = 0;

  // Working copies of the stored design counters and flags, kept by SavedDesigns.
  int ShoesNo = 0;
  int NecklesNo = 0;
  bool isShoesMaintain = false;
  bool isNeckLessMaintain = false;

  /// Starts a fresh makeover. The muffler's and the necklace's hues and the shoe model with its hue stay.
  void resetLook();
};

extern GameState state;

}  // namespace glimmer
