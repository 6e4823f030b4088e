/*
 * Paints makeup by moving a brush over the sheet that Paint_Mode selects, with one paint source
 * shared by all sheets. A layer's sheet must be created before the layer is used, because the
 * lookup throws for a missing one.
 */
#include "painting/DrawMakeover.h"

#include "common/GameState.h"
#include "platform/core/Log.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/TextureCache.h"

namespace glimmer {

namespace {

constexpr float kStartingBrushSize = 2;
constexpr float kChangeLockSeconds = 1;

}  // namespace

DrawMakeover::DrawMakeover() {
  // The brush has no footprint until it is scaled.
  setBrushSize(kStartingBrushSize);
  listen(TouchListener{.began = [](const Touch&) { return true; },
                       .moved = [this](const Touch& touch) { onTouchesMoved(touch); }});
}

void DrawMakeover::createSheet(MakeupLayer layer, const std::string& picture, Vec2 position, bool keep) {
  MakeupSheet& created = addChild(std::make_unique<MakeupSheet>(layer, position));
  sheets_[layer] = &created;
  // The layer created last leaves its own picture as the source, until a change is accepted.
  paintSource_ = state.isMakeupMaintain ? created.pixels() : created.laidOut(picture);
  if (!state.isMakeupMaintain) created.startAfresh(paintSource_, keep);
}

bool DrawMakeover::changeSource(MakeupLayer layer, const std::string& file) {
  if (!changeAllowed_) return false;
  Disable_Tap();
  paintSource_ = sheet(layer).laidOut(file);
  return true;
}

void DrawMakeover::Disable_Tap() {
  changeAllowed_ = false;
  scheduleOnce(&DrawMakeover::Enable_Tap, kChangeLockSeconds);
}

void DrawMakeover::onTouchesMoved(const Touch& touch) {
  // None must stop here, as no sheet belongs to it.
  if (Paint_Mode == None) return;
  sheet(Paint_Mode).stroke(toLocal(touch.previousLocation), toLocal(touch.location), brush_, paintSource_);
}

void DrawMakeover::Take_ScreenShot() const {
  // The cache may hold the files of an earlier export.
  textures().clear();
  // Emptied first, so a layer whose writing fails now isn't still listed from an earlier export.
  state.exportedMakeup.clear();
  for (const auto& [layer, sheet] : sheets_) {
    if (savePng(sheet->toImage(), exportedMakeupPath(layer), PngAlpha::Premultiplied)) {
      state.exportedMakeup.insert(layer);
    }
  }
  logDiagnostic("{}", exportedMakeupPath(EyeBrow));
}

}  // namespace glimmer
