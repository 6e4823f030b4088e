/*
 * Defines the canvases that hold the painted makeup and names the file that a layer is exported
 * to.
 */
#include "common/Makeup.h"

#include <fmt/core.h>

#include "platform/core/Files.h"

namespace glimmer {

MakeupCanvas Lips_Buffer;
MakeupCanvas Blush_Buffer;
MakeupCanvas EyeLash_Buffer;
MakeupCanvas EyeLiner_Buffer;
MakeupCanvas EyeShadow_Buffer;
MakeupCanvas EyeBrow_Buffer;
MakeupCanvas Lips_Buffer_Orgnl;
MakeupCanvas EyeLash_Buffer_Orgnl;
MakeupCanvas EyeBrow_Buffer_Orgnl;

std::string exportedMakeupPath(MakeupLayer layer) {
  constexpr std::array kNames{"Lips", "Blush", "EyeLash", "EyeLiner", "EyeShadow", "EyeBrow"};
  // Lips is 1, so it takes name 0, and EyeBrow, 6, takes name 5. For None, at() throws.
  return files().writablePath(fmt::format("Makeup_Photo_{}.png", kNames.at(static_cast<int>(layer) - 1)));
}

}  // namespace glimmer
