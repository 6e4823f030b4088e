#pragma once

#include <map>
#include <string>

#include "painting/MakeupSheet.h"
#include "platform/scene/Layer.h"

namespace glimmer {

/// The painting layer: six makeup layers over the face. A finger's path uncovers the one paint source in the
/// layer that `Paint_Mode` selects.
class DrawMakeover : public Layer {
 public:
  DrawMakeover();

  // A layer is created once, before anything else is done with it, and lies over those created earlier.
  // While `isMakeupMaintain` is set it shows what the last visit left; otherwise `keep` shows the picture at once.
  void create_Lips(const std::string& picture, Vec2 at) { createSheet(Lips, picture, at); }
  void create_Blush(const std::string& picture, Vec2 at) { createSheet(Blush, picture, at); }
  void create_EyeLash(const std::string& picture, Vec2 at, bool keep) { createSheet(EyeLash, picture, at, keep); }
  void create_EyeLiner(const std::string& picture, Vec2 at) { createSheet(EyeLiner, picture, at); }
  void create_EyeShadow(const std::string& picture, Vec2 at) { createSheet(EyeShadow, picture, at); }
  void create_EyeBrow(const std::string& picture, Vec2 at, bool keep) { createSheet(EyeBrow, picture, at, keep); }

  // From the finger to where the paint lands.
  void LipsDrawAdjustment(float dx, float dy) { sheet(Lips).setStrokeOffset({dx, dy}); }
  void BlushDrawAdjustment(float dx, float dy) { sheet(Blush).setStrokeOffset({dx, dy}); }
  void EyeLashDrawAdjustment(float dx, float dy) { sheet(EyeLash).setStrokeOffset({dx, dy}); }
  void EyeLinerDrawAdjustment(float dx, float dy) { sheet(EyeLiner).setStrokeOffset({dx, dy}); }
  void EyeShadowDrawAdjustment(float dx, float dy) { sheet(EyeShadow).setStrokeOffset({dx, dy}); }
  void EyeBrowDrawAdjustment(float dx, float dy) { sheet(EyeBrow).setStrokeOffset({dx, dy}); }

  // The picture, placed as the layer's base picture was, becomes the paint source of all layers.
  // A change within a second of the last accepted one is dropped, and returns false.
  [[nodiscard]] bool Change_Lips(const std::string& file) { return changeSource(Lips, file); }
  [[nodiscard]] bool Change_Blush(const std::string& file) { return changeSource(Blush, file); }
  [[nodiscard]] bool Change_EyeLash(const std::string& file) { return changeSource(EyeLash, file); }
  [[nodiscard]] bool Change_EyeLiner(const std::string& file) { return changeSource(EyeLiner, file); }
  [[nodiscard]] bool Change_EyeShadow(const std::string& file) { return changeSource(EyeShadow, file); }
  [[nodiscard]] bool Change_EyeBrow(const std::string& file) { return changeSource(EyeBrow, file); }

  // Lips, lashes and brows go back to their base pictures; the others are emptied.
  void Clear_Lips() { sheet(Lips).clear(); }
  void Clear_Blush() { sheet(Blush).clear(); }
  void Clear_EyeLash() { sheet(EyeLash).clear(); }
  void Clear_EyeLiner() { sheet(EyeLiner).clear(); }
  void Clear_EyeShadow() { sheet(EyeShadow).clear(); }
  void Clear_EyeBrow() { sheet(EyeBrow).clear(); }

  void setBrushSize(float factor) { brush_.setScale(factor); }

  /// Writes every layer to its file, and notes in `exportedMakeup` which were written. A failure is logged.
  void Take_ScreenShot() const;

  MakeupLayer Paint_Mode = MakeupLayer::None;

 private:
  using enum MakeupLayer;

  MakeupSheet& sheet(MakeupLayer layer) { return *sheets_.at(layer); }
  void createSheet(MakeupLayer layer, const std::string& picture, Vec2 position, bool keep = false);
  bool changeSource(MakeupLayer layer, const std::string& file);
  void Enable_Tap() { changeAllowed_ = true; }
  void Disable_Tap();
  void onTouchesMoved(const Touch& touch);

  Brush brush_{"Pencil_Brush.png"};
  std::map<MakeupLayer, MakeupSheet*> sheets_;
  SparseImage paintSource_;
  bool changeAllowed_ = true;
};

}  // namespace glimmer
