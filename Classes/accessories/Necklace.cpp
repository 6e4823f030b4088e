/*
 * Builds the worn chain, the pendant and the slots, finds the slot meant by a touch or a drop, and
 * renders the result to one image. The layer owns the sprites; this class keeps references and
 * pointers to them, so the layer must outlive it. Both sides are indexed from the pendant upwards,
 * which the searches and the closing of gaps rely on.
 */
#include "accessories/Necklace.h"

#include <algorithm>
#include <ranges>

#include "platform/kit/ImageChangeAction.h"
#include "platform/scene/RenderTexture.h"

namespace glimmer {

namespace {

/// A stone goes to a side only from above this point.
constexpr Vec2 kBetweenSides{394, 467};

constexpr Rect between(Vec2 corner, Vec2 farCorner) { return {corner, farCorner - corner}; }

// An item that is released outside its side's area comes off.
constexpr Rect kLeftKeepArea = between({12, 400}, {664, 1052});
constexpr Rect kRightKeepArea = between({144, 268}, {664, 1052});

NecklaceSlot* createSlot(Node& layer, Vec2 home, float degrees) {
  return &layer.addChild(std::make_unique<NecklaceSlot>(home, degrees));
}

}  // namespace

Necklace::Necklace(Node& layer)
    : chainSprite(createSprite(layer, wornPicture(NecklaceTool::Chains, 1), {394, 614})),
      pendantSprite(createSprite(layer, wornPicture(NecklaceTool::Pendants, 1), {392, 433})),
      leftSlots{createSlot(layer, {303, 464}, 40), createSlot(layer, {255, 529}, 70),
                createSlot(layer, {220, 620}, 70)},
      rightSlots{createSlot(layer, {480, 460}, -40), createSlot(layer, {535, 529}, -40),
                 createSlot(layer, {560, 619}, -40)} {
  chainSprite.setOpacity(0);
  pendantSprite.setOpacity(0);
}

void Necklace::wear(NecklaceTool tool, int item) {
  Sprite& sprite = tool == NecklaceTool::Chains ? chainSprite : pendantSprite;
  sprite.run(sequence(ImageChangeAction::create(wornPicture(tool, item), 0), fadeTo(0, kOpaque)));
}

NecklaceSlot* Necklace::slotAt(Vec2 point) const {
  for (const Side& side : {leftSlots, rightSlots}) {
    // Within a side the later slots are tried first, so where two touch boxes overlap the one
    // added last wins.
    for (NecklaceSlot* slot : std::views::reverse(side)) {
      if (slot->hit(point)) return slot;
    }
  }
  return nullptr;
}

NecklaceSlot* Necklace::slotWithin(const Rect& box) const {
  for (size_t place = 0; place < kSlotsPerSide; ++place) {
    // Left comes before right at each height: a box over both lowest slots gives the left one.
    // Occupied slots count too.
    for (NecklaceSlot* slot : {leftSlots[place], rightSlots[place]}) {
      if (box.contains(slot->position())) return slot;
    }
  }
  return nullptr;
}

NecklaceSlot* Necklace::slotForStone(Vec2 finger) const {
  if (finger.y <= kBetweenSides.y) return nullptr;
  const Side& side = finger.x > kBetweenSides.x ? rightSlots : leftSlots;
  const auto free = std::ranges::find(side, false, &NecklaceSlot::occupied);
  return free == side.end() ? nullptr : *free;
}

void Necklace::release(NecklaceSlot& slot) {
  const bool onLeft = std::ranges::count(leftSlots, &slot) > 0;
  // Must be read before goHome overwrites the position. Let go at {300, 300}, a right slot keeps
  // its item, since its area starts at y 268, but a left one loses it, since its area starts at
  // 400.
  const bool stays = (onLeft ? kLeftKeepArea : kRightKeepArea).contains(slot.position());
  slot.goHome();
  if (stays) return;

  const Side& side = onLeft ? leftSlots : rightSlots;
  // With A, B and C held from the pendant up, releasing A's slot leaves B, C and empty. An empty
  // slot further up is copied down like any other.
  for (auto place = std::ranges::find(side, &slot); *place != side.back(); ++place) {
    (*place)->hold((*std::next(place))->item());
  }
  side.back()->hold(std::nullopt);
}

Image Necklace::picture() const {
  NodeList nodes{&chainSprite, &pendantSprite};
  for (size_t place = 0; place < kSlotsPerSide; ++place) {
    nodes.insert(nodes.end(), {rightSlots[place], leftSlots[place]});
  }
  return renderToImage(nodes);
}

}  // namespace glimmer
