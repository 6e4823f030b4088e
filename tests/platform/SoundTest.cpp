/*
 * Tests sound at two levels. The first tests use the game's recording speaker, which notes what
 * was started and what still plays, to check names, ids and sound actions. The MixerTest ones open
 * the real mixer on a driver that writes raw samples to a file, and judge by the bytes whether
 * anything can be heard. They must open the mixer before they use it or listen.
 */
#include <thread>

#include "PlatformTest.h"
#include "platform/audio/MixerSpeaker.h"
#include "platform/kit/SoundAction.h"

namespace glimmer {

namespace {

constexpr const char* kVoice = "awesome.mp3";
constexpr const char* kWater = "Shower.mp3";

using SoundTest = PlatformTest;

TEST_F(SoundTest, NamesResolveWhateverTheirCaseAndEmptyNamesAndOldIdsDoNothing) {
  const SoundId first = audio().play("PARTICLE 1.mp3");
  audio().stop(first);
  audio().play("particle 1.mp3");
  EXPECT_EQ(audio().play(""), 0u);
  audio().stop(0);
  // The first id is stale by now. Stopping it must leave the second sound alone, though both play
  // the same file.
  audio().stop(first);
  EXPECT_THAT(game.speaker.started, ElementsAre("particle 1.mp3", "particle 1.mp3"));
  EXPECT_TRUE(game.playing("particle 1.mp3"));
}

TEST_F(SoundTest, ASoundActionCutsItsSoundOffHoweverItEnds) {
  add().run(SoundAction::create(kVoice, 0.5f));
  // The delay keeps the sequence running for nine more seconds, so the loop has to be cut when its
  // own half second is over, not when the whole action ends.
  add().run(sequence(SoundAction::create(kWater, 0.5f, Repeat::Loop), delay(9)));
  // Half a second is 30 frames: after 29 both sounds still play, and the next step ends them.
  game.step(29);
  EXPECT_TRUE(game.playing(kVoice));
  EXPECT_THAT(game.loopsPlaying(), ElementsAre(kWater));
  game.step();
  EXPECT_THAT(game.speaker.playing, IsEmpty());

  // The sound action sits inside a sequence inside a group, so the ending has to reach nested
  // actions. It must also act at once, as no frame passes before the check.
  for (const auto ending : {&Node::stopActions, &Node::removeFromParent}) {
    Node& node = add();
    node.run(together(delay(1), sequence(SoundAction::create(kVoice, 9))));
    game.step();
    EXPECT_TRUE(game.playing(kVoice));
    (node.*ending)();
    EXPECT_FALSE(game.playing(kVoice));
  }
}

/// The real mixer, on the driver that writes what it would play to a file.
class MixerTest : public PlatformTest {
 protected:
  // The variables and the hint are set first because SDL reads them when the device is opened. The
  // override priority lets the hint win over a driver named in the environment. A second call
  // destroys the former mixer before it builds the new one.
  void open(const char* driver = "disk") {
    setenv("SDL_DISKAUDIOFILE", output().c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "2", 1);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    mixer.emplace();
  }

  /// Whether there is any sound in the next half second, once what has been mixed already is out of the way.
  static bool sounding() {
    // Sizes here are in bytes: 44100 frames of two 16-bit channels make 176400 a second, so this
    // is half of it. The quarter added below skips another eighth of a second. The wait ends only
    // while an open device keeps writing.
    constexpr size_t kHalfSecond = 88200;
    const size_t from = std::filesystem::file_size(output()) + kHalfSecond / 4;
    while (std::filesystem::file_size(output()) < from + kHalfSecond) std::this_thread::sleep_for(1ms);
    // Silence is written as zero bytes, so one byte that differs is proof of sound.
    return readFile(output()).value().substr(from, kHalfSecond).find_first_not_of('\0') != std::string::npos;
  }

  static std::filesystem::path asset(const char* name) { return Game::assetFolder() / name; }
  static std::string output() { return files().writablePath("sound.raw"); }

  std::optional<MixerSpeaker> mixer;
};

TEST_F(MixerTest, ALoopSoundsUntilItIsPausedMutedOrStoppedByItsOwnId) {
  open();
  mixer->playEffect(1, asset("arrow tap.mp3"), Repeat::Once);
  for (int waited = 0; sounding(); ++waited) ASSERT_LT(waited, 10) << "a single effect ends by itself";

  mixer->playEffect(2, asset(kWater), Repeat::Loop);
  // Effect 1 has ended already, and its old id must not touch the loop that came after it.
  mixer->stopEffect(1);
  EXPECT_TRUE(sounding());
  mixer->setEffectsPaused(true);
  EXPECT_FALSE(sounding());
  mixer->setEffectsPaused(false);
  mixer->setEffectsVolume(0);
  mixer->playEffect(3, asset(kWater), Repeat::Loop);
  EXPECT_FALSE(sounding()) << "the volume holds for later effects too";
  mixer->setEffectsVolume(1);
  // Only loop 2 is left now. It was started before the volume was taken down and must be heard
  // again.
  mixer->stopEffect(3);
  EXPECT_TRUE(sounding());
  mixer->stopEffect(2);
  EXPECT_FALSE(sounding());
}

TEST_F(MixerTest, TheMusicOutlastsAFloodOfEffectsAndAnswersOnlyToItsOwnVolume) {
  open();
  mixer->playMusic(asset("level  screen.mp3"));
  // A hundred loops at once compete for the mixer's channels, and none of them may push the music
  // out.
  for (SoundId id = 1; id <= 100; ++id) mixer->playEffect(id, asset(kWater), Repeat::Loop);
  mixer->stopAllEffects();
  mixer->setEffectsPaused(true);
  mixer->setEffectsVolume(0);
  EXPECT_TRUE(sounding());
  mixer->setEffectsPaused(false);
  mixer->setEffectsVolume(1);
  mixer->setMusicVolume(0);
  // Effects are unpaused and at full volume here, so silence shows both that the music obeys its
  // volume and that every loop was really stopped.
  EXPECT_FALSE(sounding());
}

TEST_F(MixerTest, ADamagedSoundIsNamedOnceAndAMissingDeviceIsNoError) {
  const std::string damaged = file("noise.mp3", "not a sound");
  open();
  mixer->playEffect(1, damaged, Repeat::Once);
  // The same file fails as an effect and as music, yet only one error may be noted.
  mixer->playMusic(damaged);
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("noise.mp3")));

  open("none");
  mixer->playMusic(asset(kWater));
  mixer->setMusicVolume(1);
  mixer->playEffect(1, asset(kVoice), Repeat::Once);
  mixer->stopAllEffects();
}

}  // namespace

}  // namespace glimmer
