/*
 * Keeps the tables that tie a tool to its layer, brush, pictures and kept choice, so that callers
 * such as StudioChoices need no branch for each paint tool. Both lookup tables are filled by
 * position and indexed by the enum's value, so a change to the order of StudioTool must be matched
 * in them.
 */
#include "studio/StudioTool.h"

#include <fmt/core.h>

#include "common/GameState.h"

namespace glimmer {

namespace {

// Numbering starts at 2, so item 1 is painted with "Makeup_Lip_Use_2.png", and number 1 is left
// for the starting tool picture.
constexpr PaintTool kLipstick{.layer = MakeupLayer::Lips,
                              .brushSize = 0.9f,
                              .change = &DrawMakeover::Change_Lips,
                              .clear = &DrawMakeover::Clear_Lips,
                              .paintPattern = "Makeup_Lip_Use_{}.png",
                              .toolPattern = "Makeup_lipstick_Used_{}.png",
                              .firstNumber = 2};

constexpr PaintTool kShadowBrush{.layer = MakeupLayer::EyeShadow,
                                 .brushSize = 0.7f,
                                 .change = &DrawMakeover::Change_EyeShadow,
                                 .clear = &DrawMakeover::Clear_EyeShadow,
                                 .paintPattern = "Makeup_EyeShadow_Use_{}.png",
                                 .toolPattern = "Makeup_EyeShadow_blushNew_{}.png"};

// The tool pattern has no placeholder and fmt ignores the spare argument, so the same brush
// picture serves every item.
constexpr PaintTool kMascara{.layer = MakeupLayer::EyeLash,
                             .brushSize = 0.8f,
                             .change = &DrawMakeover::Change_EyeLash,
                             .clear = &DrawMakeover::Clear_EyeLash,
                             .paintPattern = "Makeup_EyeLash_Use_{}.png",
                             .toolPattern = "Makeup_eyelash_brush.png"};

constexpr PaintTool kBlushBrush{.layer = MakeupLayer::Blush,
                                .brushSize = 0.8f,
                                .change = &DrawMakeover::Change_Blush,
                                .clear = &DrawMakeover::Clear_Blush,
                                .paintPattern = "Makeup_blush_Use_{}.png",
                                .toolPattern = "Makeup_blush_Move{}.png",
                                .anchor = {0.5f, 0.4f}};

constexpr PerTool<const PaintTool*> kPaintToolOf{
    {nullptr, nullptr, &kLipstick, &kShadowBrush, &kMascara, &kBlushBrush}};

constexpr PerTool<int GameState::*> kKeptChoices{{&GameState::HairFlag, &GameState::EyeBallFlag,
                                                  &GameState::Selected_Lipstick, &GameState::Selected_EyeShadow,
                                                  &GameState::Selected_EyeLash, &GameState::Selected_Blush}};

// fmt::runtime is needed because the pattern is a function argument, which fmt cannot check at
// compile time.
std::string numbered(const char* pattern, int number) { return fmt::format(fmt::runtime(pattern), number); }

}  // namespace

// Lipstick item 3 gives number 2 + 3 - 1 = 4. The none tile, 0, would land one below the tool's
// first number, so callers deal with it beforehand.
std::string PaintTool::paintPicture(int item) const { return numbered(paintPattern, firstNumber + item - 1); }

std::string PaintTool::toolPicture(int item) const { return numbered(toolPattern, firstNumber + item - 1); }

std::string PaintTool::startingToolPicture() const { return numbered(toolPattern, 1); }

const PaintTool* paintTool(StudioTool tool) { return kPaintToolOf[tool]; }

// Hands out a reference into the global state, so assigning to the result changes the kept choice
// directly.
int& keptChoice(StudioTool tool) { return state.*kKeptChoices[tool]; }

}  // namespace glimmer
