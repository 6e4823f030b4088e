#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <ostream>

#include "common/GameState.h"
#include "harness/Game.h"

namespace glm {

inline void PrintTo(const vec2& point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

}  // namespace glm

namespace glimmer {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

inline void PrintTo(Rgba colour, std::ostream* out) {
  *out << "rgba(" << +colour.r << ", " << +colour.g << ", " << +colour.b << ", " << +colour.a << ')';
}

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

/// A test that plays the game. It fails if the game logs an error that the test has not taken.
class GameTest : public testing::Test {
 protected:
  void TearDown() override { EXPECT_THAT(game.takeErrors(), IsEmpty()); }

  Game game;
};

}  // namespace glimmer
