/*
 * Drives the Hub scene's particle layer through requests, some of them delayed, and judges it by
 * the bursts in the scene, their positions and the sounds started.
 */
#include "common/ParticleSetup.h"

#include "GameTest.h"
#include "platform/scene/ParticleSystem.h"

namespace glimmer {

namespace {

using Burst = ParticleSetup::Burst;

class ParticleSetupTest : public GameTest {
 protected:
  void SetUp() override {
    game.open(Destination::Hub);
    game.forget();
  }

  ParticleSetup& layer() { return *game.scene<ParticleSetup>(); }
  std::vector<ParticleSystem*> bursts() { return game.nodes<ParticleSystem>(); }
};

TEST_F(ParticleSetupTest, ASecondRequestTakesThePlaceButNotTheTimeOfOneThatIsPending) {
  layer().ResetParticle(Burst::Completion, {100, 100}, 0.1f);
  game.wait(0.05s);
  layer().ResetParticle(Burst::Small, {200, 300}, 0.1f);
  game.wait(0.05s);
  // The first request's 0.1 s are up although the second came only 0.05 s ago, so the one burst is
  // at the second's place.
  ASSERT_EQ(bursts().size(), 1);
  EXPECT_THAT(bursts()[0]->position(), IsAt(200, 300));
  // Waiting beyond the second request's own delay shows that it starts no further sound.
  game.wait(1s);
  EXPECT_THAT(game.speaker.started, ElementsAre("particle 1.mp3"));
}

TEST_F(ParticleSetupTest, ACompletionFallsFromTheTopBehindTheSmallBurstsAndBothEnd) {
  layer().ResetTimer();
  layer().ResetParticle(Burst::Completion, {384, 512}, 0);
  game.step();
  ASSERT_EQ(bursts().size(), 2);
  // The request's x of 384 is kept, while its y of 512 gives way to 1024.
  EXPECT_THAT(bursts()[0]->position(), IsAt(384, 1024));
  EXPECT_THAT(bursts()[1]->position(), IsAt(0, 0));
  EXPECT_THAT(game.speaker.started, ElementsAre("particle 1.mp3", "particle.mp3"));

  game.wait(10s);
  for (const ParticleSystem* burst : bursts()) EXPECT_FALSE(burst->emitting());
}

}  // namespace

}  // namespace glimmer
