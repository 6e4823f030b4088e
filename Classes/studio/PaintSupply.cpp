/*
 * Asks again until the painting layer takes the wanted picture, and lets strokes through only
 * while the held tool's own picture is loaded.
 */
#include "studio/PaintSupply.h"

namespace glimmer {

void PaintSupply::load(StudioTool tool, int item) {
  colours_[tool] = item;
  wanted_ = tool;
  askForWanted();
}

void PaintSupply::startPainting(StudioTool tool) {
  inHand_ = tool;
  load(tool, colours_[tool]);
}

void PaintSupply::stopPainting() {
  inHand_.reset();
  updatePaintMode();
}

void PaintSupply::askForWanted() {
  const PaintTool& tool = *paintTool(wanted_);
  const std::string picture = tool.paintPicture(colours_[wanted_]);
  // The accepted picture is remembered, so choosing it again needs no change.
  if (picture == source_ || (Makeover.*tool.change)(picture)) {
    source_ = picture;
  } else {
    scheduleOnce(&PaintSupply::askForWanted, 0);
  }
  updatePaintMode();
}

void PaintSupply::updatePaintMode() {
  Makeover.Paint_Mode = inHand_ && isLoaded(*inHand_) ? paintTool(*inHand_)->layer : MakeupLayer::None;
}

}  // namespace glimmer
