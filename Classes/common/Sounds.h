#pragma once

#include <array>

#include "platform/audio/Audio.h"

namespace glimmer {

/// Praise for a finished piece of work: the studio's and the photo's.
inline constexpr std::array kPraiseLines{"awesome.mp3",      "beautiful.mp3", "looks fantastic.mp3",
                                         "mind blowing.mp3", "perfect.mp3",   "wonderful.mp3"};

/// Praise for something to wear: the dress-up's and the shoe design's.
inline constexpr std::array kOutfitPraiseLines{"awesome.mp3",     "beautiful.mp3",        "i love this one.mp3",
                                               "it suits me.mp3", "its so sparkling.mp3", "looks fantastic.mp3",
                                               "perfect.mp3",     "very pretty.mp3",      "wonderful.mp3"};

/// The sound of picking something up or choosing it. The kit's `TapSound` is that of a plain button.
inline void Tap_Sound() { audio().play("Tap Button.mp3"); }

}  // namespace glimmer
