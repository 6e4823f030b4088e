#pragma once

#include "accessories/NecklaceSlot.h"
#include "accessories/ThumbPager.h"
#include "platform/scene/Layer.h"

namespace glimmer {

/// The close-up of a stone that has just been placed, in which the player gives it a gem. Closed, it is at scale 0.
class GemPopup : public Layer {
 public:
  GemPopup();

  bool popupOpen() const { return popupSlot != nullptr; }
  /// Opens at once, on the first page of gems. The slot must hold a stone.
  void open(NecklaceSlot& slot, int chainNumber);
  void close();

  // The rest is for an open popup, whose points are those of its parent.
  bool closeButtonAt(Vec2 point) const { return popupCloseButton->hit(point); }
  ThumbPager& gems() { return *pager_; }
  void setGem(int gem);

 private:
  void createGemRow();

  Sprite* popupChainPicture = nullptr;
  Sprite* popupStonePicture = nullptr;
  Sprite* gemPreview = nullptr;
  Sprite* popupCloseButton = nullptr;
  ThumbPager::Thumbs gemThumbs;
  std::optional<ThumbPager> pager_;
  NecklaceSlot* popupSlot = nullptr;
};

}  // namespace glimmer
