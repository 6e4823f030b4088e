/*
 * Lets a test use the platform without any of the game's screens. start launches it on a folder of
 * assets and makes an empty Scene the running one, and add puts nodes into that scene. The file
 * helpers write into the writable folder, so they need a started platform.
 */
#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "GameTest.h"
#include "platform/graphics/Png.h"
#include "platform/scene/Actions.h"

namespace glimmer {

inline constexpr Rgba kRed{255, 0, 0, 255};
inline constexpr Rgba kGreen{0, 255, 0, 255};
inline constexpr Rgba kBlue{0, 0, 255, 255};
inline constexpr Rgba kClear{};

MATCHER_P2(IsCloseTo, colour, tolerance, "") {
  // The channel that differs most decides, alpha included: {250, 3, 0, 255} is close to kRed with
  // a tolerance of 5, but not of 4.
  return std::max({std::abs(arg.r - colour.r), std::abs(arg.g - colour.g), std::abs(arg.b - colour.b),
                   std::abs(arg.a - colour.a)}) <= tolerance;
}

/// A test of the platform alone, on an empty scene.
class PlatformTest : public GameTest {
 protected:
  void SetUp() override { start(Game::assetFolder()); }

  void start(const std::filesystem::path& assets) {
    game.startPlatform(assets);
    director().replaceScene(std::make_unique<Scene>);
  }

  static Scene& stage() { return *director().runningScene(); }
  template <class T = Node>
  static T& add() {
    return stage().addChild(std::make_unique<T>());
  }

  // These put a file in the writable folder, and return a name that serves wherever an asset's does.
  static std::string file(const std::string& name, std::string_view content) {
    EXPECT_TRUE(writeFile(files().writablePath(name), content));
    return files().writablePath(name);
  }
  static std::string picture(const std::string& name, const Image& image) {
    EXPECT_TRUE(savePng(image, files().writablePath(name), PngAlpha::Straight));
    return files().writablePath(name);
  }
  static std::string block(PixelSize size, Rgba colour = kRed) {
    Image image(size);
    std::ranges::fill(image.pixels(), colour);
    // Size and colour make up the name, so different blocks do not overwrite each other: a red one
    // of 4 by 2 is "4x2-rgba(255, 0, 0, 255).png".
    return picture(fmt::format("{}x{}-{}.png", size.x, size.y, testing::PrintToString(colour)), image);
  }

  static Rgba shownAt(Vec2 point) { return pixelAt(Game::screen(), point); }
};

}  // namespace glimmer
