/*
 * Checks the three answers to a claim on a data folder: a held lock, a lock that is not held
 * because locking failed, and nothing at all when the folder is already taken. The rival copy is a
 * forked child process, which tells the test through a pipe when it has made its claim. What the
 * player is told is read from the recording host, and what is logged from a list that the log sink
 * fills.
 */
#include "desktop/DataFolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "GameTest.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

class DataFolderTest : public testing::Test {
 protected:
  DataFolderTest() {
    setLogSink([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override { setLogSink(standardErrorLog(false)); }

  std::map<std::string, std::string> contents() const {
    std::map<std::string, std::string> found;
    for (const std::string& name : namesIn(folder.path())) found[name] = readFile(folder.path() / name).value();
    return found;
  }

  /// Another program that takes the folder and holds it until it is killed.
  pid_t startOtherCopy() {
    std::array<int, 2> pipe{};
    EXPECT_EQ(::pipe(pipe.data()), 0);
    const pid_t child = fork();
    if (child == 0) {
      const auto lock = claimDataFolder(folder.path(), host);
      const char held = lock && lock->held() ? 'y' : 'n';
      if (write(pipe[1], &held, 1) != 1) std::_Exit(1);
      // The child must stay here: returning would run the rest of the test twice, and exiting
      // would give up the folder.
      for (;;) pause();
    }
    // With the parent's writing end closed, read() returns 0 if the child ends early instead of
    // waiting for ever.
    close(pipe[1]);
    char held = 0;
    EXPECT_EQ(read(pipe[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    close(pipe[0]);
    return child;
  }

  TempFolder folder;
  RecordingHost host;
  std::vector<std::string> errors;
};

TEST_F(DataFolderTest, ASecondCopySaysWhyAndLeavesTheFolderAsItIsUntilTheFirstEndsHoweverItEnds) {
  const pid_t first = startOtherCopy();
  ASSERT_TRUE(writeFile(folder.path() / "settings.json", "{}"));
  const auto before = contents();

  EXPECT_FALSE(claimDataFolder(folder.path(), host));
  EXPECT_THAT(host.calls, ElementsAre(HasSubstr("already running")));
  EXPECT_THAT(errors, ElementsAre(HasSubstr("already running on " + folder.path().string())));
  EXPECT_EQ(contents(), before);

  kill(first, SIGKILL);
  // Waiting for the child makes sure that it is gone, and its hold on the folder with it, before
  // the next claim.
  ASSERT_EQ(waitpid(first, nullptr, 0), first);
  const auto next = claimDataFolder(folder.path(), host);
  ASSERT_TRUE(next);
  EXPECT_TRUE(next->held());
  // Within one program too, the folder is had only once.
  EXPECT_FALSE(claimDataFolder(folder.path(), host));
}

TEST_F(DataFolderTest, AFolderThatCannotBeLockedIsNamedAndStillGiven) {
  // A folder in the lock file's place cannot be opened for writing as a file.
  std::filesystem::create_directory(folder.path() / FolderLock::kFileName);
  const auto lock = claimDataFolder(folder.path(), host);
  ASSERT_TRUE(lock);
  EXPECT_FALSE(lock->held());
  EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot lock")));
  EXPECT_THAT(host.calls, IsEmpty());
}

TEST_F(DataFolderTest, AFolderThatIsNotThereIsMadeAndHeld) {
  const auto lock = claimDataFolder(folder.path() / "new/data", host);
  ASSERT_TRUE(lock);
  EXPECT_TRUE(lock->held());
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "new/data" / FolderLock::kFileName));
}

}  // namespace

}  // namespace glimmer
