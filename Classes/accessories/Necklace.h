#pragma once

#include <array>

#include "accessories/NecklaceSlot.h"
#include "platform/graphics/Image.h"

namespace glimmer {

/// The design in the making: a chain, a pendant and three slots on each side, counted from the pendant upwards.
/// The functions that find a slot return null if there is none.
class Necklace {
 public:
  /// Adds the necklace's sprites, with nothing to be seen yet.
  explicit Necklace(Node& layer);

  /// Puts on a chain or a pendant.
  void wear(NecklaceTool tool, int item);

  /// The slot under a finger, empty or not.
  NecklaceSlot* slotAt(Vec2 point) const;
  /// The first slot whose middle lies in the box.
  NecklaceSlot* slotWithin(const Rect& box) const;
  /// The first free slot of the side on which the finger is.
  NecklaceSlot* slotForStone(Vec2 finger) const;

  /// Puts a dragged slot back. If it was pulled far enough its item comes off, and those above it slide down.
  void release(NecklaceSlot& slot);

  /// The necklace alone, unsqueezed, as the girl will wear it.
  Image picture() const;

 private:
  static constexpr size_t kSlotsPerSide = 3;
  using Side = std::array<NecklaceSlot*, kSlotsPerSide>;

  Sprite& chainSprite;
  Sprite& pendantSprite;
  Side leftSlots{};
  Side rightSlots{};
};

}  // namespace glimmer
