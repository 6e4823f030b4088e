/*
 * Uncovers a mask by erasing the picture above it and measures progress with a fixed set of dots.
 * Erasing and counting are independent: the count never looks at the erased pixels, so a caller
 * has to do both for each stroke. The stale flag decides whether begin redraws the cover and
 * resets the dots or lets the rubbing go on. After complete, neither happens until takeOff has
 * cleared the applied flag.
 */
#include "spa/MaskRubbing.h"

#include <glm/geometric.hpp>

#include "platform/core/Random.h"
#include "spa/HitDummy.h"

namespace glimmer {

namespace {

constexpr Vec2 kDotPositions[]{
    {291, 572}, {329, 586}, {373, 592}, {413, 589}, {451, 583}, {473, 567}, {341, 562}, {390, 564}, {431, 564},
    {389, 538}, {389, 506}, {394, 475}, {392, 455}, {390, 432}, {280, 452}, {310, 450}, {343, 456}, {371, 473},
    {287, 427}, {316, 426}, {352, 432}, {419, 457}, {445, 451}, {471, 448}, {499, 454}, {420, 425}, {449, 419},
    {486, 420}, {298, 393}, {343, 404}, {388, 406}, {436, 401}, {326, 399}, {334, 370}, {364, 354}, {390, 346},
    {413, 347}, {426, 368}, {461, 385}, {477, 399}, {447, 365}, {366, 567}, {413, 542}, {389, 518}};

constexpr int kMaskZ = 12;
// Above the masks, 15 against 12, so the snapshot hides a mask whose sprite is already visible.
constexpr int kCoverZ = 15;
constexpr float kBrushScale = 2;
/// A dot's size, as a fraction of the erase dummy's.
constexpr float kDotScale = 0.8f;
constexpr int kFullTurn = 360;

Sprite& createMask(Node& stage, const std::string& picture, Vec2 place, float scaleY) {
  Sprite& mask = createSprite(stage, picture, place, kMaskZ);
  mask.setScaleY(scaleY);
  mask.setVisible(false);
  return mask;
}

}  // namespace

MaskRubbing::MaskRubbing(Node& stage, NodeList behindMasks)
    : blueMask{createMask(stage, "SV_bluemask.png", {383, 468}, kTrueScaleY)},
      yellowMask{createMask(stage, "SV_yellowmask.png", {384, 462.8f}, 0.85f)},
      sprayMask{createMask(stage, "SV_spray_Mask.png", {379, 466}, kTrueScaleY)},
      behindMasks_(std::move(behindMasks)),
      coverTexture(stage.addChild(std::make_unique<RenderTexture>(kDesignSize), kCoverZ)),
      eraseDummy(createHitDummy(stage, "pimplyeDumy.png")) {
  coverTexture.setPosition(kDesignCentre);
  eraseBrush.setScale(kBrushScale);
  eraseBrush.setBlend(Blend::Erase);
  for (const Vec2 place : kDotPositions) coverageDots.push_back({Rect::around(place, eraseDummy.size() * kDotScale)});
}

void MaskRubbing::begin(Mask& mask, Vec2 strokeStart) {
  // Set even when earlier rubbing goes on; otherwise the first drag would erase a straight line
  // from the place where the last stroke ended.
  previousStrokePoint = strokeStart;
  mask.sprite.setVisible(true);
  if (maskApplied || !coverStale_) return;
  mask.beingApplied = false;
  mask.sprite.setOpacity(kOpaque);
  reset();
}

void MaskRubbing::reset() {
  for (Dot& dot : coverageDots) dot.covered = false;
  coverTexture.clear();
  // Drawn afresh for each new start, so the cover matches how the room and the girl look at that
  // moment.
  coverTexture.drawNodes(behindMasks_);
  coverStale_ = false;
}

void MaskRubbing::clear() {
  coverTexture.clear();
  coverStale_ = true;
}

void MaskRubbing::Draw_Render(Vec2 currentStrokePoint, Vec2 brushOffset) {
  const float length = glm::distance(previousStrokePoint, currentStrokePoint);
  // A step of one unit or less leaves previousStrokePoint where it was, so slow movements add up
  // until they are long enough to draw.
  if (maskApplied || length <= 1) return;
  coverTexture.drawWith([&](Renderer& renderer) {
    // One stamp for each whole unit of length. A stroke of 3.7 gets three stamps, at 0, 0.27 and
    // 0.54 of the way; the next stroke of the same touch begins with a stamp at this one's end.
    for (int stamp = 0; stamp < static_cast<int>(length); ++stamp) {
      const float along = static_cast<float>(stamp) / length;
      eraseBrush.setPosition(glm::mix(previousStrokePoint, currentStrokePoint, along) + brushOffset);
      eraseBrush.setRotation(static_cast<float>(chance().below(kFullTurn)));
      eraseBrush.render(renderer);
    }
  });
  previousStrokePoint = currentStrokePoint;
}

bool MaskRubbing::countDotAt(Vec2 point) {
  eraseDummy.setPosition(point);
  const Rect reach = eraseDummy.boundingBox();
  // Dots already covered are passed over, so holding the tool over several dots counts them one
  // call at a time.
  const auto found =
      std::ranges::find_if(coverageDots, [&](const Dot& dot) { return !dot.covered && dot.box.intersects(reach); });
  if (found == coverageDots.end()) return false;
  found->covered = true;
  return true;
}

int MaskRubbing::coveredDotCount() const {
  return static_cast<int>(std::ranges::count(coverageDots, true, &Dot::covered));
}

void MaskRubbing::complete() {
  // From here on Draw_Render draws nothing and begin leaves the mask as it is.
  maskApplied = true;
  clear();
}

void MaskRubbing::thin(Mask& mask) {
  mask.sprite.setOpacity(mask.sprite.opacity() - 1);
  coverStale_ = true;
}

void MaskRubbing::takeOff() {
  maskApplied = false;
  clear();
  // All three are reset, so the caller need not know which mask she wears.
  for (Mask* mask : {&blueMask, &yellowMask, &sprayMask}) {
    mask->beingApplied = false;
    mask->sprite.setVisible(false);
  }
}

}  // namespace glimmer
