/*
 * Tests what the game keeps on disk and how it carries on when files are damaged, missing or
 * cannot be written. Most tests put a file in the data folder, start the platform again so that it
 * reads the folder afresh, and then compare the settings and the errors noted. Taking the errors
 * also empties the list, so each check sees only what happened since the one before. The last
 * tests do the same for pictures, particles and sounds, down to a game with an empty asset folder.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "PlatformTest.h"
#include "platform/kit/Kit.h"

namespace glimmer {

namespace {

using testing::UnorderedElementsAre;

/// While it lives, every write fails after its first few bytes.
class FullDisk {
 public:
  // Only the soft limit is lowered, to 8 bytes. The hard limit stays, since without it the
  // destructor could not raise the soft one again. The limit holds for the whole process, so an
  // instance should live no longer than the writes under test.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &usual_);
    const rlimit small{8, usual_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
  }
  ~FullDisk() {
    // The limit goes back first, so that no write can meet the default signal action while files
    // are still capped.
    setrlimit(RLIMIT_FSIZE, &usual_);
    std::signal(SIGXFSZ, usualHandler_);
  }

 private:
  rlimit usual_{};
  // By default this signal kills a process that writes past the limit; ignored, it lets the write
  // return an error. As a member initialiser it runs before the constructor's body sets the limit.
  void (*usualHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class StorageTest : public PlatformTest {
 protected:
  void restart() { start(Game::assetFolder()); }
};

TEST_F(StorageTest, SettingsOfEveryTypeOutlastTheRunAndAllElseReadsAsNothing) {
  settings().store({{"flag", true}, {"count", -7}, {"ratio", 1.0f}, {"name", "\"naïve\"\n"}});
  restart();
  EXPECT_TRUE(settings().get<bool>("flag"));
  EXPECT_EQ(settings().get<int>("count"), -7);
  EXPECT_EQ(settings().get<float>("ratio"), 1);
  EXPECT_EQ(settings().get<std::string>("name"), "\"naïve\"\n");
  // A value of another type reads as zero and is not converted.
  EXPECT_EQ(settings().get<int>("name"), 0);
  EXPECT_FALSE(settings().get<bool>("unset"));

  // The number is beyond the range of int and is clamped on reading. The list is of no type that
  // settings hold, but it must not spoil the count beside it.
  file("settings.json", R"({"count": 99999999999, "list": [1]})");
  restart();
  EXPECT_EQ(settings().get<int>("count"), INT_MAX);
}

TEST_F(StorageTest, EachDamagedSettingsFileIsSetAsideAndTheGameStartsWithDefaults) {
  // A file cut off in the middle, an empty one, and valid JSON that is not an object.
  const std::vector<std::string> damages{R"({"count": 7, "fl)", "", "[7]"};
  for (const std::string& damage : damages) {
    file("settings.json", damage);
    restart();
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("settings.json")));
    EXPECT_EQ(settings().get<int>("count"), 0);
    // Writes a good file again, from which the next round starts.
    settings().store({{"count", 1}});
  }
  std::vector<std::string> kept;
  for (const std::string& name : namesIn(game.dataFolder())) {
    if (name.starts_with("settings.json.")) kept.push_back(readFile(game.dataFolder() / name).value());
  }
  // All three contents must still be there, so a later damaged file may not replace the copy of an
  // earlier one.
  EXPECT_THAT(kept, testing::UnorderedElementsAreArray(damages));
}

TEST_F(StorageTest, APipeInPlaceOfTheSettingsOrOfAPictureIsSetAsideAndNeverWaitedFor) {
  const std::filesystem::path folder = game.dataFolder();
  // Opening a pipe for reading blocks until someone opens it for writing, so the type of the file
  // has to be looked at before it is read.
  ASSERT_EQ(mkfifo((folder / "settings.json").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);
  alarm(60);  // Waiting for a writer that never comes ends the test.
  restart();
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("settings.json is damaged")));
  EXPECT_TRUE(std::filesystem::is_fifo(folder / "settings.json.damaged"));
  settings().store({{"count", 1}});
  restart();
  EXPECT_EQ(settings().get<int>("count"), 1);

  EXPECT_FALSE(createSprite(stage(), (folder / "pipe.png").string(), kDesignCentre).hit(kDesignCentre));
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("pipe.png: it is not a regular file")));
  alarm(0);
}

TEST_F(StorageTest, AWriteThatFailsHalfwayIsReportedAndLeavesTheOldFileWhole) {
  settings().store({{"designs", 1}});
  const std::string path = picture("design.png", Image({2, 2}));
  bool anyWritten = false;
  {
    const FullDisk full;
    // The |= calls the right-hand side even when the flag is already true, so both writes are
    // tried whatever the first returns.
    anyWritten |= savePng(Image({9, 9}), path, PngAlpha::Straight);
    anyWritten |= settings().commit({{"designs", 2}});
    settings().store({{"language", 10}});
  }
  EXPECT_FALSE(anyWritten);
  EXPECT_THAT(game.takeErrors(),
              ElementsAre(HasSubstr("design.png"), HasSubstr("settings.json"), HasSubstr("settings.json")));
  // No half-written temporary file may be left behind.
  EXPECT_THAT(namesIn(game.dataFolder()), UnorderedElementsAre("design.png", "settings.json", FolderLock::kFileName));
  EXPECT_EQ(game.savedPicture("design.png").width(), 2);
  EXPECT_THAT(readFile(game.dataFolder() / "settings.json").value(), HasSubstr("\"designs\": 1"));

  // What was stored meanwhile reaches the disk with the next write, even one that changes nothing.
  settings().store({{"language", 10}});
  restart();
  // A failed commit drops its values, so designs is still 1, whereas a failed store keeps them in
  // memory, and so language arrives with the later write.
  EXPECT_EQ(settings().get<int>("designs"), 1);
  EXPECT_EQ(settings().get<int>("language"), 10);
}

TEST_F(StorageTest, AMissingOrDamagedAssetIsNamedAndTheGameGoesOnWithoutIt) {
  const std::string whole = readFile(block({64, 64})).value();
  // One picture does not exist and the other is cut to half its bytes. Neither may leave a sprite
  // that can be hit.
  for (const std::string& name : {std::string("absent.png"), file("cut.png", whole.substr(0, whole.size() / 2))}) {
    EXPECT_FALSE(createSprite(stage(), name, kDesignCentre).hit(kDesignCentre));
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(name)));
  }
  for (const std::string& name : {std::string("absent.plist"), file("cut.plist", "<plist><dict><key>")}) {
    AddParticle(stage(), name, kDesignCentre);
    EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr(name)));
  }
  EXPECT_EQ(audio().play("absent.mp3"), 0u);
  EXPECT_THAT(game.takeErrors(), ElementsAre(HasSubstr("absent.mp3")));
  game.wait(1s);
  // After a second of running, neither the sprites nor the particles may have painted anything.
  EXPECT_TRUE(Game::screen().paintedArea().empty());
}

TEST_F(StorageTest, EverySceneOpensAndDrawsWithNoAssetsAtAll) {
  const TempFolder empty;
  game.startPlatform(empty.path());
  game.delegate.launch();
  game.wait(1s);
  for (const Destination destination :
       {Destination::Splash, Destination::Title, Destination::Hub, Destination::NecklaceDesign, Destination::Spa,
        Destination::ShoeDesign, Destination::Studio, Destination::Photo, Destination::DressUp}) {
    game.open(destination);
    game.wait(3s);
    game.drag({100, 100}, {kDesignCentre});
    // The picture is thrown away: it is taken small just to make the scene draw.
    Game::screen({48, 80});
    // The list was emptied in the round before, so each scene has to report missing assets of its
    // own.
    EXPECT_THAT(game.takeErrors(), Contains(HasSubstr("is missing")));
  }
}

}  // namespace

}  // namespace glimmer
