#pragma once

#include <optional>
#include <string>

#include "platform/graphics/Image.h"

namespace glimmer {

/// How bold white lettering is set. Scripts that the font lacks fall back to other fonts of the system.
struct TextStyle {
  /// A family name; a trailing ".ttf" is ignored.
  std::string font;
  float size = 0;
  /// The offset of a sharp black shadow, y counting up.
  std::optional<Vec2> shadow = std::nullopt;
  std::optional<Rgba> outline = std::nullopt;
  std::optional<Rgba> glow = std::nullopt;
};

/// One line of UTF-8 text, centred in an image just large enough for it.
Image renderText(const std::string& text, const TextStyle& style);

}  // namespace glimmer
