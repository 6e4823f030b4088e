/*
 * Compares rendered pixels with computed ones, to check loading, scaling, blending, hue and
 * drawing into textures. Pixels are premultiplied throughout, so no colour channel exceeds alpha,
 * and a fade scales all four. Some tests keep an Image as a model and expect the whole rendering
 * to equal it. Picture files pass through a shared cache, so a test that rewrites a file must
 * empty it first.
 */
#include <numbers>

#include "PlatformTest.h"
#include "platform/kit/MutableTexture.h"
#include "platform/kit/SpriteWithHue.h"
#include "platform/scene/RenderTexture.h"

namespace glimmer {

namespace {

using PictureTest = PlatformTest;

TEST_F(PictureTest, EveryPremultipliedColourComesBackFromAFileAsItWasDrawn) {
  Image colours({256, 256});
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int red = 0; red <= alpha; ++red) {
      // Green fills what red leaves of alpha, so alpha 200 with red 50 gives {50, 150, 200, 200}.
      // Pixels with red above alpha cannot exist premultiplied and stay clear.
      colours.at(red, alpha) = {std::uint8_t(red), std::uint8_t(alpha - red), std::uint8_t(alpha), std::uint8_t(alpha)};
    }
  }
  for (const PngAlpha alpha : {PngAlpha::Straight, PngAlpha::Premultiplied}) {
    const std::string path = files().writablePath("saved.png");
    ASSERT_TRUE(savePng(colours, path, alpha));
    // Both rounds save to the same path, so a cached picture from the first could hide a fault in
    // the second.
    textures().clear();
    Sprite sprite(path);
    sprite.setAnchor({0, 0});
    EXPECT_TRUE(renderToImage({&sprite}, colours.size()) == colours);
  }
}

TEST_F(PictureTest, TheEdgeOfAnEnlargedWhitePictureHasNoDarkFringe) {
  Image dot({8, 8});
  dot.at(4, 4) = {255, 255, 255, 255};
  // A white ground fills the view, and the enlarged dot lies over it. If its soft edge mixed in
  // the black of clear pixels, some pixels would fall below white.
  createSprite(stage(), block({8, 8}, dot.at(4, 4)), {32, 32}).setScale(8);
  createSprite(stage(), picture("dot.png", dot), {32, 32}).setScale(8);
  const Image drawn = renderToImage({&stage()}, {64, 64});
  EXPECT_THAT(drawn.pixels(), testing::Each(IsCloseTo(dot.at(4, 4), 1)));
}

TEST_F(PictureTest, FineStripesAtAFifthOfTheirSizeBlendEvenly) {
  Image stripes({200, 200});
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 200; ++x) stripes.at(x, y) = x % 2 == 0 ? kRed : kBlue;
  }
  createSprite(stage(), picture("stripes.png", stripes), {20, 20}).setScale(0.2f);
  const Image drawn = renderToImage({&stage()}, {40, 40});
  // Each drawn pixel spans five stripes, and averaging just those would swing between 153 and 102.
  // Only blending red and blue in equal parts stays within 8 of 128.
  EXPECT_THAT(drawn.row(20), testing::Each(IsCloseTo(Rgba{128, 0, 128, 255}, 8)));
}

TEST_F(PictureTest, AHueTurnsRedTowardGreenAndOpacityScalesEveryChannel) {
  constexpr float kThird = 2 * std::numbers::pi_v<float> / 3;
  auto& sprite = createSprite<SpriteWithHue>(stage(), block({10, 10}), {5, 5});
  // Shares the picture, so a hue stored in the texture and not in the sprite would colour this one
  // too.
  createSprite(stage(), sprite.picture(), {15, 5});
  EXPECT_THAT(shownAt({5, 5}), IsCloseTo(Rgba{252, 31, 0, 255}, 1)) << "a new one has hue 0.2";
  const struct {
    float hue = 0;
    int opacity = 0;
    Rgba shown;
  } cases[]{{0, 255, kRed}, {kThird, 255, kGreen}, {-kThird, 255, kBlue}, {kThird, 128, {0, 128, 0, 128}}};
  for (const auto& [hue, opacity, shown] : cases) {
    sprite.setHue(hue);
    sprite.setOpacity(opacity);
    EXPECT_THAT(shownAt({5, 5}), IsCloseTo(shown, 1)) << hue;
    EXPECT_EQ(shownAt({15, 5}), kRed) << "its neighbour with the same picture";
  }
}

TEST_F(PictureTest, ARenderTextureGathersDrawingsTheRightWayUpAndCanBeRubbedOut) {
  auto& sheet = stage().addChild(std::make_unique<RenderTexture>(PixelSize(100, 100)));
  sheet.setAnchor({0, 0});
  Sprite brush(block({20, 20}));
  for (const Vec2 place : {Vec2(10, 10), Vec2(80, 30)}) {
    brush.setPosition(place);
    sheet.drawNodes({&brush});
  }
  // The brush is still at (80, 30), so only the second drawing is rubbed. An opacity of 204 takes
  // away that much and leaves 255 - 204 = 51.
  brush.setBlend(Blend::Erase);
  brush.setOpacity(204);
  sheet.drawNodes({&brush});
  EXPECT_EQ(shownAt({10, 10}), kRed);
  // Upside down, the first drawing would appear here.
  EXPECT_EQ(shownAt({10, 90}), kClear);
  EXPECT_THAT(shownAt({80, 30}), IsCloseTo(Rgba{51, 0, 0, 51}, 1));
  EXPECT_EQ(pixelAt(sheet.read(), {10, 10}), kRed);
  sheet.clear();
  EXPECT_EQ(shownAt({10, 10}), kClear);
}

TEST_F(PictureTest, WhatLiesBehindAnOpaqueSheetShowsWhereverTheSheetIsRubbedOutFadedOrMovedAway) {
  createSprite(stage(), block(kDesignSize, kBlue), kDesignCentre);
  auto& sheet = stage().addChild(std::make_unique<RenderTexture>(kDesignSize));
  sheet.setAnchor({0, 0});
  Sprite brush(block(kDesignSize));
  brush.setPosition(kDesignCentre);
  sheet.drawNodes({&brush});
  EXPECT_EQ(shownAt({100, 100}), kRed);

  brush.setScale(0.05f);
  brush.setBlend(Blend::Erase);
  for (const Vec2 place : {Vec2(100, 100), Vec2(600, 300)}) {
    brush.setPosition(place);
    sheet.drawNodes({&brush});
  }
  // Both points lie near a corner of their rubbed patch, 18 across and 24 up or down from its
  // centre, so the whole brush must have erased and not just its middle.
  for (const Vec2 rubbed : {Vec2(82, 76), Vec2(618, 324)}) EXPECT_EQ(shownAt(rubbed), kBlue);
  EXPECT_EQ(shownAt({100, 300}), kRed);

  sheet.setFlippedY(true);
  // The sheet is 1024 high, so flipping brings the hole from y 100 to 924.
  EXPECT_EQ(shownAt({100, 924}), kBlue);
  sheet.setOpacity(128);
  // Half-faded red over blue: 128 of red and 255 - 128 = 127 of blue.
  EXPECT_THAT(shownAt({700, 100}), IsCloseTo(Rgba{128, 0, 127, 255}, 1));
  sheet.setOpacity(kOpaque);
  // Raised by two points, the sheet uncovers the bottom edge. Opacity is restored first so that
  // only the move can let blue through.
  sheet.setPosition({0, 2});
  EXPECT_EQ(shownAt({700, 0}), kBlue);
}

TEST_F(PictureTest, EmptyingTheCacheRereadsFilesAndLeavesLiveSpritesAlone) {
  const std::string path = block({10, 10});
  createSprite(stage(), path, {5, 5});
  // Puts a blue picture under the red one's path. The cache still answers with red until it is
  // cleared.
  std::filesystem::rename(block({10, 10}, kBlue), path);
  createSprite(stage(), path, {15, 5});
  textures().clear();
  createSprite(stage(), path, {25, 5});
  EXPECT_THAT((std::array{shownAt({5, 5}), shownAt({15, 5}), shownAt({25, 5})}), ElementsAre(kRed, kRed, kBlue));
}

TEST_F(PictureTest, AMutableTextureShowsItsEditsOnlyOnceAppliedAndRefusesPointsOutside) {
  Image start({200, 100});
  start.at(0, 0) = kRed;
  const auto texture = std::make_shared<MutableTexture>(start.size());
  texture->setPixelAt({0, 0}, kRed);
  texture->apply();
  Sprite& sprite = add<Sprite>();
  sprite.setTexture(texture);
  sprite.setAnchor({0, 0});
  EXPECT_EQ(texture->pixelAt({0.9f, 0.9f}), kRed);
  // The size itself is already outside. Points at -0.5 must be refused before rounding toward zero
  // turns them into pixel 0.
  for (const Vec2 outside : {Vec2(200, 0), Vec2(0, 100), Vec2(-0.5f, 0), Vec2(0, -0.5f)}) {
    EXPECT_FALSE(texture->setPixelAt(outside, kBlue));
    EXPECT_EQ(texture->pixelAt(outside), kClear);
  }

  EXPECT_TRUE(texture->setPixelAt({199.9f, 99.9f}, kBlue));
  // The edit was accepted, yet the drawing still equals the old model until apply is called.
  EXPECT_TRUE(renderToImage({&sprite}, start.size()) == start);
  texture->apply();
  start.at(199, 99) = kBlue;
  EXPECT_TRUE(renderToImage({&sprite}, start.size()) == start);
}

}  // namespace

}  // namespace glimmer
