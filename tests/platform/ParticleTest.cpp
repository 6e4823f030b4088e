/*
 * Runs particle systems from descriptions and checks what they paint. The fixture writes a small
 * property list to a file, which AddParticle then loads, and covered measures the painted part of
 * the screen. Clearing the screen between checks matters, since particles left over would count as
 * paint.
 */
#include "PlatformTest.h"
#include "platform/kit/Kit.h"

namespace glimmer {

namespace {

class ParticleTest : public PlatformTest {
 protected:
  /// An emitter of squares, 10 points wide, that live for a second. `more` adds to its description.
  static ParticleSystem& emitter(Vec2 position, const std::string& more) {
    const std::string description = entry("texture", block({4, 4})) + entry("life", 1, 1) + entry("startSize", 10, 10);
    return AddParticle(stage(), file("test.plist", "<plist><dict>" + description + more + "</dict></plist>"), position);
  }

  static std::string entry(const char* key, const auto&... items) {
    // The fold joins the items into one string and needs at least one of them, as + has no value
    // for an empty pack.
    return fmt::format("<key>{}</key><array>{}</array>", key, (fmt::format("<string>{}</string>", items) + ...));
  }

  static Rect covered() { return Game::screen().paintedArea(); }
};

TEST_F(ParticleTest, ABurstFliesAsDescribedDiesAndCanBeRestarted) {
  ParticleSystem& burst = emitter({100, 500}, entry("burst", 1) + entry("duration", 0.1) + entry("angle", 90, 90) +
                                                  entry("speed", 200, 200) + entry("gravity", 800, 0));
  for (int round = 0; round < 2; ++round) {
    game.wait(0.5s);
    // Emission lasts 0.1 seconds, but the particle born in it lives on for its full second.
    EXPECT_FALSE(burst.emitting());
    // After half a second it has risen 200 * 0.5 = 100 and drifted about 800 * 0.25 / 2 = 100, so
    // the square lies over this point.
    EXPECT_EQ(shownAt({202, 600}), kRed);
    EXPECT_THAT(covered().size, IsAt(10, 8)) << "square in the 3:5 view";
    game.wait(0.6s);
    EXPECT_TRUE(covered().empty());
    burst.restart();
  }
}

TEST_F(ParticleTest, ParticlesStayWhereTheyWereBornAndParkingLeavesNoStreak) {
  ParticleSystem& jet = emitter(kParked, entry("rate", 600));
  for (const Vec2 place : {kParked, Vec2(100, 100), kParked}) {
    jet.setPosition(place);
    // Fifteen frames are shorter than a particle's life, so those from each place are still alive.
    // One square on screen means that none were born along the way.
    game.step(5);
  }
  EXPECT_EQ(shownAt({100, 100}), kRed);
  EXPECT_THAT(covered().size, IsAt(10, 8));

  jet.setPosition({100, 100});
  // Stopped before the next frame, the jet bears nothing at its new place, and the old particles
  // die within the second.
  jet.stopEmitting();
  game.wait(1s);
  EXPECT_TRUE(covered().empty());
}

TEST_F(ParticleTest, EveryDescriptionOfTheGameShowsSomething) {
  for (const std::string& name : namesIn(Game::assetFolder())) {
    if (!name.ends_with(".plist") || name == "MultiLanguage.plist") continue;
    ParticleSystem& system = AddParticle(stage(), name, kDesignCentre);
    game.wait(0.4s);
    EXPECT_FALSE(covered().empty()) << name;
    // Without this, particles of one system could make the check pass for the next.
    system.removeFromParent();
  }
}

}  // namespace

}  // namespace glimmer
