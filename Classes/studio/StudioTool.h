#pragma once

#include <array>
#include <string>

#include "painting/DrawMakeover.h"

namespace glimmer {

/// In the order of the tool bar.
enum class StudioTool { Hair, EyeLens, Lipstick, EyeShadow, EyeLash, Blush };

inline constexpr std::array kTools{StudioTool::Hair,      StudioTool::EyeLens, StudioTool::Lipstick,
                                   StudioTool::EyeShadow, StudioTool::EyeLash, StudioTool::Blush};
inline constexpr std::array kPaintTools{StudioTool::Lipstick, StudioTool::EyeShadow, StudioTool::EyeLash,
                                        StudioTool::Blush};

/// One value for each tool.
template <class T>
struct PerTool {
  constexpr T& operator[](StudioTool tool) { return values[static_cast<size_t>(tool)]; }
  constexpr const T& operator[](StudioTool tool) const { return values[static_cast<size_t>(tool)]; }
  auto begin() const { return values.begin(); }
  auto end() const { return values.end(); }

  std::array<T, kTools.size()> values{};
};

/// What sets one of the four paint tools apart. Items count from 1.
struct PaintTool {
  /// The finished look that strokes uncover.
  std::string paintPicture(int item) const;
  /// The tool dipped in that colour.
  std::string toolPicture(int item) const;
  std::string startingToolPicture() const;

  MakeupLayer layer;
  float brushSize;
  bool (DrawMakeover::*change)(const std::string&);
  void (DrawMakeover::*clear)();
  const char* paintPattern;
  const char* toolPattern;
  Vec2 anchor{0.5f, 0.5f};
  /// The number in the file names of item 1.
  int firstNumber = 1;
};

/// Null for the hair and the eye lens, which act through their panels alone.
const PaintTool* paintTool(StudioTool tool);

/// Where the tool's chosen item is kept between visits.
int& keptChoice(StudioTool tool);

}  // namespace glimmer
