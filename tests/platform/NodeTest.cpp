/*
 * Checks the geometry of nodes and rectangles and the order in which children are drawn. Boxes and
 * hits are worked out in the parent's space, while pictures are checked by reading single points
 * of the screen, chosen to lie inside one shape and outside another.
 */
#include "PlatformTest.h"

namespace glimmer {

namespace {

using NodeTest = PlatformTest;

TEST_F(NodeTest, ABoxIsAxisAlignedInItsParentsSpaceAndIgnoresVisibility) {
  Layer& parent = createLayer(stage());
  parent.setScale(3);
  Sprite& sprite = createSprite(parent, block({40, 20}), {100, 100});
  sprite.setVisible(false);
  sprite.setScale({-2, 1});
  sprite.setRotation(90);
  // Scaled to 80 by 20 and then turned, the sprite is 20 wide and 80 high round (100, 100). The
  // parent's scale of 3 does not enter.
  EXPECT_THAT(sprite.boundingBox().origin, IsAt(90, 60));
  EXPECT_THAT(sprite.boundingBox().size, IsAt(20, 80));
  EXPECT_TRUE(sprite.hit({109, 139}));
  EXPECT_FALSE(sprite.hit({111, 100}));
}

TEST_F(NodeTest, ScaleZeroIsNeverHitNorIsAnythingBelowIt) {
  Sprite& sprite = createSprite(stage(), block({40, 20}), {100, 100});
  // Set at the middle of its 40 by 20 parent, so the parent's centre hits both.
  const Sprite& child = createSprite(sprite, block({40, 20}), {20, 10});
  EXPECT_TRUE(child.hit(sprite.toLocal({100, 100})));
  // One axis at zero is enough to leave no way back from parent to local space.
  for (const Vec2 scale : {Vec2(0, 0), Vec2(1, 0)}) {
    sprite.setScale(scale);
    EXPECT_FALSE(sprite.hit({100, 100}));
    EXPECT_FALSE(sprite.boundingBox().intersects({{0, 0}, kDesignSize}));
    EXPECT_FALSE(child.hit(sprite.toLocal({100, 100})));
  }
}

TEST(RectTest, ANegativeHeightIsNotNormalised) {
  const Rect inverted{{0, 100}, {50, -40}};
  // The rectangle starts at y 100 and ends at 60, so no y is both above its start and below its
  // end. A span of 50 to 110 still passes the overlap test, as 100 <= 110 and 60 >= 50.
  EXPECT_FALSE(inverted.contains({10, 80}));
  EXPECT_FALSE(inverted.intersects({{0, 70}, {50, 20}}));
  EXPECT_TRUE(inverted.intersects({{0, 50}, {50, 60}})) << "only what spans it meets it";
}

TEST_F(NodeTest, ChildrenCountFromTheLowerLeftCornerAndANegativeZDrawsBehindTheParent) {
  Sprite& parent = createSprite(stage(), block({100, 100}), {150, 150});
  createSprite(parent, block({20, 20}, kGreen), {0, 0});
  Sprite& behind = createSprite(parent, block({40, 40}, kBlue), {0, 0}, -1);
  EXPECT_EQ(shownAt({105, 105}), kGreen);
  // Blue covers 80 to 120 but is hidden here by the parent, whose corner is at (100, 100).
  EXPECT_EQ(shownAt({115, 115}), kRed);
  EXPECT_EQ(shownAt({85, 85}), kBlue);
  behind.setZOrder(0);
  EXPECT_EQ(shownAt({105, 105}), kBlue);
}

TEST_F(NodeTest, ASpriteGivenANewPictureTakesItsSizeAndKeepsAllElse) {
  Sprite& sprite = createSprite(stage(), block({40, 20}), {100, 100});
  sprite.setAnchor({0, 0});
  sprite.setScale(2);
  sprite.setOpacity(51);
  sprite.setFlippedX(true);
  Image paintedTopLeft({10, 30});
  for (int x = 0; x < 3; ++x) paintedTopLeft.at(x, 0) = paintedTopLeft.at(x, 1) = paintedTopLeft.at(x, 2) = kBlue;
  sprite.setPicture(picture("corner.png", paintedTopLeft));
  // The new 10 by 30 picture at scale 2 reaches from (100, 100) to (120, 160). Flipped, its blue
  // patch covers x 114 to 120 and y 154 to 160, and opacity 51 gives premultiplied blue 51.
  EXPECT_THAT(sprite.boundingBox().farCorner(), IsAt(120, 160));
  EXPECT_THAT(shownAt({117, 157}), IsCloseTo(Rgba{0, 0, 51, 51}, 1));
  EXPECT_EQ(shownAt({102, 157}), kClear);
}

}  // namespace

}  // namespace glimmer
