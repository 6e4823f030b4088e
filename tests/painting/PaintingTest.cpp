/*
 * Tests the makeup painting layer with plain pictures, whose colours tell where paint has come
 * from. The fixture opens a scene that holds only a DrawMakeover; a test then loads a source with
 * dip, strokes with flick or dab, and reads the canvases. These are global buffers that outlive
 * the layer, indexed by x and then by y from the bottom. The brush is 10 points wide at size 1,
 * and many expected counts follow from that.
 */
#include <functional>

#include "GameTest.h"
#include "painting/DrawMakeover.h"
#include "platform/graphics/Png.h"

namespace glimmer {

namespace {

using enum MakeupLayer;

constexpr Rgba kEmpty{};
constexpr Rgba kWhite{255, 255, 255, 255};
constexpr Rgba kRed{255, 0, 0, 255};
constexpr Rgba kBrown{90, 50, 10, 255};
/// Shows any blending, and any conversion of the alpha.
constexpr Rgba kFaintBlue{1, 7, 33, 40};

/// Where the layers are created.
constexpr Vec2 kMiddle = kDesignCentre;

struct LayerCase {
  MakeupLayer layer{};
  const char* file = "";
  const MakeupCanvas& canvas;
  bool (DrawMakeover::*change)(const std::string&) = nullptr;
  void (DrawMakeover::*adjust)(float, float) = nullptr;
  void (DrawMakeover::*clear)() = nullptr;
  // The colours at the middle of the canvas when the layer opens and after a clear. For Lips they
  // differ: it starts empty, but clearing it puts the base picture in.
  Rgba atFirst;
  Rgba cleared;
};

using D = DrawMakeover;
const LayerCase kLayers[]{
    {Lips, "Makeup_Photo_Lips.png", Lips_Buffer, &D::Change_Lips, &D::LipsDrawAdjustment, &D::Clear_Lips, kEmpty,
     kBrown},
    {Blush, "Makeup_Photo_Blush.png", Blush_Buffer, &D::Change_Blush, &D::BlushDrawAdjustment, &D::Clear_Blush, kEmpty,
     kEmpty},
    {EyeLash, "Makeup_Photo_EyeLash.png", EyeLash_Buffer, &D::Change_EyeLash, &D::EyeLashDrawAdjustment,
     &D::Clear_EyeLash, kBrown, kBrown},
    {EyeLiner, "Makeup_Photo_EyeLiner.png", EyeLiner_Buffer, &D::Change_EyeLiner, &D::EyeLinerDrawAdjustment,
     &D::Clear_EyeLiner, kEmpty, kEmpty},
    {EyeShadow, "Makeup_Photo_EyeShadow.png", EyeShadow_Buffer, &D::Change_EyeShadow, &D::EyeShadowDrawAdjustment,
     &D::Clear_EyeShadow, kEmpty, kEmpty},
    {EyeBrow, "Makeup_Photo_EyeBrow.png", EyeBrow_Buffer, &D::Change_EyeBrow, &D::EyeBrowDrawAdjustment,
     &D::Clear_EyeBrow, kBrown, kBrown},
};

Image plain(PixelSize size, Rgba colour) {
  Image image(size);
  std::ranges::fill(image.pixels(), colour);
  return image;
}

/// The whole canvas, margins included, so that a write outside the design area shows.
int paintedPixels(const MakeupCanvas& canvas) {
  int count = 0;
  for (const auto& column : canvas) count += static_cast<int>(column.size() - std::ranges::count(column, kEmpty));
  return count;
}

/// The painting layer alone, with plain pictures and a square brush of 10 points.
class PaintingTest : public GameTest {
 protected:
  PaintingTest() {
    state = {};
    addPicture("Pencil_Brush.png", plain({10, 10}, kWhite));
    addPicture("base.png", plain({40, 20}, kBrown));
    addPicture("red.png", plain({800, 1060}, kRed));
    addPicture("blue.png", plain({100, 100}, kFaintBlue));
    game.startPlatform(assets.path());
    openLayer();
  }

  void addPicture(const std::string& name, const Image& picture) {
    ASSERT_TRUE(savePng(picture, assets.path() / name, PngAlpha::Premultiplied));
  }

  void openLayer() {
    director().replaceScene(
        [this] {
          auto scene = std::make_unique<Scene>();
          layer = &scene->addChild(std::make_unique<DrawMakeover>());
          return scene;
        },
        std::nullopt);
    // The new scene is built during this step, and only then does layer point to the DrawMakeover
    // used below.
    game.step();
    layer->create_Lips("base.png", kMiddle);
    layer->create_EyeShadow("base.png", kMiddle);
    layer->create_EyeLiner("base.png", kMiddle);
    layer->create_EyeLash("base.png", kMiddle, true);
    layer->create_Blush("base.png", kMiddle);
    layer->create_EyeBrow("base.png", kMiddle, true);
    layer->setBrushSize(1);
  }

  void dip(const LayerCase& row, const std::string& picture) {
    // A source may change only once a second, so this outlasts the lock of the dip before.
    game.wait(1.1s);
    ASSERT_TRUE(std::invoke(row.change, layer, picture));
    layer->Paint_Mode = row.layer;
  }

  /// In one move, however far.
  void flick(Vec2 from, Vec2 to) {
    game.press(from);
    game.move(to);
    game.lift();
  }

  // Two points are enough for one stamp, at the start; a move of 1 point leaves none.
  void dab(Vec2 point) { flick(point, point + Vec2(2, 0)); }

  const LayerCase& lips = kLayers[0];
  TempFolder assets;
  DrawMakeover* layer = nullptr;
};

TEST_F(PaintingTest, EachLayerIsPaintedAtItsOwnOffsetAndClearedOnItsOwn) {
  for (const LayerCase& row : kLayers) {
    SCOPED_TRACE(row.file);
    EXPECT_EQ(row.canvas[384][512], row.atFirst);
    dip(row, "red.png");
    EXPECT_EQ(row.canvas[384][512], row.atFirst) << "a new source paints nothing by itself";

    // The strokes below are shifted back by the offset, so paint lands at (100, 600) only if the
    // layer adds its own offset to the finger.
    const Vec2 offset{-25, 100 + 20 * static_cast<int>(row.layer)};
    std::invoke(row.adjust, layer, offset.x, offset.y);
    dab(Vec2(100, 600) - offset);
    // Red in the middle too gives the clear something to undo where the base picture lies.
    dab(kMiddle - offset);
    for (const LayerCase& other : kLayers) EXPECT_EQ(other.canvas[100][600], &other == &row ? kRed : kEmpty);
    EXPECT_EQ(pixelAt(game.screen(), {100, 600}), kRed);

    std::invoke(row.clear, layer);
    EXPECT_EQ(row.canvas[384][512], row.cleared);
    EXPECT_EQ(row.canvas[100][600], kEmpty);
    EXPECT_NE(pixelAt(game.screen(), {100, 600}), kRed);
  }
}

TEST_F(PaintingTest, AMoveStampsEveryFourPointsUpToButNotAtItsEnd) {
  dip(lips, "red.png");
  const struct {
    float length;
    // A move of 10 stamps at 0, 4 and 8, so the columns are 8 + 10 = 18; one of 512 stamps last at
    // 508, which makes 518.
    int paintedColumns;
  } kMoves[]{{0, 0}, {1, 0}, {4.5f, 10}, {10, 18}, {512, 518}};
  for (const auto [length, columns] : kMoves) {
    layer->Clear_Lips();
    // The clear has put the 40 by 20 base picture back, so only the difference is the stroke's.
    const int before = paintedPixels(Lips_Buffer);
    flick({100, 100}, {100 + length, 100});
    EXPECT_EQ(paintedPixels(Lips_Buffer) - before, columns * 10) << length;
  }
  EXPECT_EQ(Lips_Buffer[95][95], kRed);
  EXPECT_EQ(Lips_Buffer[612][104], kRed);
}

TEST_F(PaintingTest, AStrokeCopiesTheSourceWithoutBlendingAndEmptiesWhereThatIsEmpty) {
  dip(lips, "red.png");
  flick({300, 512}, {400, 512});
  dip(lips, "blue.png");
  flick({320, 512}, {360, 512});
  // Column 305 is outside the second stroke. Column 333 is inside it but left of the blue picture,
  // which is 100 wide about 384 and so begins at 334.
  EXPECT_EQ(Lips_Buffer[305][512], kRed);
  EXPECT_EQ(Lips_Buffer[333][512], kEmpty);
  EXPECT_EQ(Lips_Buffer[334][512], kFaintBlue);

  layer->Paint_Mode = None;
  flick({360, 512}, {400, 512});
  EXPECT_EQ(Lips_Buffer[384][512], kRed);
}

TEST_F(PaintingTest, StampsAreClippedAtEveryEdge) {
  dip(lips, "red.png");
  for (const Vec2 corner : {Vec2(0, 0), Vec2(768, 0), Vec2(0, 1024), Vec2(768, 1024)}) dab(corner);
  for (const Vec2 outside : {Vec2(-50, 500), Vec2(900, 500), Vec2(400, -50), Vec2(400, 1400)}) dab(outside);
  // At a corner a quarter of the brush is left, 5 by 5 pixels; the dabs outside add nothing.
  EXPECT_EQ(paintedPixels(Lips_Buffer), 4 * 5 * 5);
}

TEST_F(PaintingTest, TheSourceChangesAtMostOnceASecond) {
  dip(lips, "red.png");
  game.wait(0.9s);
  EXPECT_FALSE(layer->Change_Blush("blue.png"));
  dab(kMiddle);
  EXPECT_EQ(Lips_Buffer[384][512], kRed);
  // This completes one second since the dip, but only about 0.1 since the refused change.
  game.wait(0.1s);
  EXPECT_TRUE(layer->Change_Blush("blue.png")) << "the dropped change must not lengthen the lock";
}

TEST_F(PaintingTest, PaintOutlivesTheLayerOnlyWhileTheMakeupIsKept) {
  dip(lips, "red.png");
  dab({100, 600});

  state.isMakeupMaintain = true;
  openLayer();
  EXPECT_EQ(pixelAt(game.screen(), {100, 600}), kRed);
  layer->Clear_Lips();
  EXPECT_EQ(paintedPixels(Lips_Buffer), 40 * 20) << "a clear still knows the base picture";

  state.isMakeupMaintain = false;
  openLayer();
  EXPECT_EQ(paintedPixels(Lips_Buffer), 0);
}

TEST_F(PaintingTest, TheExportedFilesHoldTheCanvasesByteForByte) {
  for (const LayerCase& row : kLayers) {
    dip(row, "red.png");
    // The end point depends on the layer, so swapped files would not match.
    flick({0, 0}, {100 * static_cast<int>(row.layer), 1024});
    dip(row, "blue.png");
    flick({330, 470}, {440, 550});
  }
  layer->setScale(0.5f);
  layer->Take_ScreenShot();

  for (const LayerCase& row : kLayers) {
    Image expected(kDesignSize);
    for (int x = 0; x < 768; ++x) {
      // The canvas counts y from the bottom and the picture from the top: y 0 goes to row 1023.
      for (int y = 0; y < 1024; ++y) expected.at(x, 1023 - y) = row.canvas[x][y];
    }
    EXPECT_EQ(pixelAt(expected, kMiddle), kFaintBlue);
    EXPECT_TRUE(game.savedPicture(row.file) == expected) << row.file;
  }
}

TEST_F(PaintingTest, ABrushColumnIsOneRunAsLongAsItHasBrightPixels) {
  // A pixel counts as bright when a colour channel is above 25. Column 1 has two, at 2 and 6, and
  // gives a run of 2 from 2, not one that reaches 6; column 0 has none and gives -1 and 0.
  Image picture = plain({3, 8}, {25, 25, 25, 255});
  picture.at(1, 2) = {26, 0, 0, 255};
  picture.at(1, 6) = {0, 26, 0, 255};
  picture.at(2, 7) = {0, 0, 26, 26};
  addPicture("patchy.png", picture);
  game.startPlatform(assets.path());
  Brush brush("patchy.png");
  brush.setScale(1);
  using testing::FieldsAre;
  EXPECT_THAT(brush.footprint(), ElementsAre(FieldsAre(-1, 0), FieldsAre(2, 2), FieldsAre(7, 1)));
}

TEST_F(PaintingTest, ABrushSizeIsAbsoluteAndAVeryWideBrushIsClipped) {
  dip(lips, "red.png");
  layer->setBrushSize(2);
  // Sizes do not multiply: 30 makes the brush 300 wide, not 600, and its left edge is 384 - 150 =
  // 234.
  layer->setBrushSize(30);
  dab(kMiddle);
  EXPECT_EQ(paintedPixels(Lips_Buffer), 200 * 300);
  EXPECT_EQ(Lips_Buffer[384 - 150][512], kRed);
}

}  // namespace

}  // namespace glimmer
