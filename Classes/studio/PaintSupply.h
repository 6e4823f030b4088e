#pragma once

#include <optional>

#include "studio/StudioTool.h"

namespace glimmer {

/// Sees to it that a tool paints with the colour chosen for it and with nothing else, although the painting layer
/// has one paint source for all tools and changes it at most once a second.
class PaintSupply : public Node {
 public:
  explicit PaintSupply(DrawMakeover& makeover) : Makeover(makeover) {}

  /// Makes the item the tool's colour, and the paint source as soon as the painting layer allows.
  void load(StudioTool tool, int item);

  /// Strokes paint with the tool's colour, from the moment that it is the paint source.
  void startPainting(StudioTool tool);
  void stopPainting();

 private:
  void askForWanted();
  void updatePaintMode();
  bool isLoaded(StudioTool tool) const { return source_ == paintTool(tool)->paintPicture(colours_[tool]); }

  DrawMakeover& Makeover;
  PerTool<int> colours_;
  StudioTool wanted_ = StudioTool::Lipstick;
  std::optional<StudioTool> inHand_;
  /// The picture that the painting layer last accepted.
  std::string source_;
};

}  // namespace glimmer
