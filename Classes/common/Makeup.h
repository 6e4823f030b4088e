#pragma once

#include <array>
#include <string>

#include "platform/graphics/Image.h"

namespace glimmer {

enum class MakeupLayer { None = -1, Lips = 1, Blush, EyeLash, EyeLiner, EyeShadow, EyeBrow };

/// Pixels of the painting layer by [x][y], y counting up. The design area is the part in use.
using MakeupCanvas = std::array<std::array<Rgba, 1250>, 770>;

// The painted state of each layer. Only the painting layer writes them, and they outlive it.
extern MakeupCanvas Lips_Buffer;
extern MakeupCanvas Blush_Buffer;
extern MakeupCanvas EyeLash_Buffer;
extern MakeupCanvas EyeLiner_Buffer;
extern MakeupCanvas EyeShadow_Buffer;
extern MakeupCanvas EyeBrow_Buffer;

// The pictures that three of the layers were created with, which a clear restores.
extern MakeupCanvas Lips_Buffer_Orgnl;
extern MakeupCanvas EyeLash_Buffer_Orgnl;
extern MakeupCanvas EyeBrow_Buffer_Orgnl;

/// Where in the writable folder a layer is exported.
std::string exportedMakeupPath(MakeupLayer layer);

}  // namespace glimmer
