#pragma once

#include <fmt/core.h>

#include <string>

namespace glimmer {

/// The four kinds of item that a necklace is made of. The values are those in the pictures' names.
enum class NecklaceTool { Chains = 1, Pendants, Stones, Decorations };

inline constexpr NecklaceTool kNecklaceTools[]{NecklaceTool::Chains, NecklaceTool::Pendants, NecklaceTool::Stones,
                                               NecklaceTool::Decorations};

/// The tool's row in a table.
constexpr size_t indexOf(NecklaceTool tool) { return static_cast<size_t>(tool) - 1; }

/// Stones and decorations are dragged onto the chain; chains and pendants are picked with a tap.
constexpr bool isDragged(NecklaceTool tool) {
  return tool == NecklaceTool::Stones || tool == NecklaceTool::Decorations;
}

// Items and gems count from 1.

inline std::string thumbPicture(NecklaceTool tool, int item) {
  return fmt::format("Thumb{}tool{}.png", static_cast<int>(tool), item);
}

inline std::string wornPicture(NecklaceTool tool, int item) {
  return fmt::format("Use{}tool{}.png", static_cast<int>(tool), item);
}

inline std::string looseStonePicture(int stone) { return fmt::format("UseStone{}.png", stone); }

inline std::string gemPicture(int gem) { return fmt::format("popupthumb{}.png", gem); }

}  // namespace glimmer
