/*
 * Checks the pacing of frames against invented times, then the main loop with SDL events, some
 * posted from a second thread, and an application that writes down what happens to it.
 */
#include "desktop/MainLoop.h"

#include <thread>

#include "PlatformTest.h"

namespace glimmer {

namespace {

TEST(FrameClockTest, SixtyFramesPassInASecondOnAnyDisplay) {
  for (const int refreshRate : {24, 30, 60, 75, 144}) {
    const FrameClock::Clock::time_point start;
    FrameClock clock(start);
    int frames = 0;
    for (int refresh = 0; refresh <= 10 * refreshRate; ++refresh) {
      // At 24 Hz a refresh must yield 2 or 3 frames, at 144 Hz often none. Each time is computed
      // from the start, so rounding does not add up.
      frames += clock.takeDueFrames(start + std::chrono::nanoseconds(1s) * refresh / refreshRate);
    }
    EXPECT_NEAR(frames, 600, 1) << refreshRate;
  }
}

TEST(FrameClockTest, AStallIsCaughtUpOnlyALittleAndOnlyOnce) {
  const FrameClock::Clock::time_point start;
  FrameClock clock(start);
  // An hour holds 216000 frames, of which 5 are played; the rest are dropped, as the 0 after 1 ms
  // shows. By 17 ms one more frame of 16.7 ms is due.
  EXPECT_EQ(clock.takeDueFrames(start + 1h), 5);
  EXPECT_EQ(clock.takeDueFrames(start + 1h + 1ms), 0);
  EXPECT_EQ(clock.takeDueFrames(start + 1h + 17ms), 1);
}

void post(Uint32 type, Uint8 windowChange = 0) {
  SDL_Event event{};
  event.type = type;
  event.window.event = windowChange;
  SDL_PushEvent(&event);
}

struct Diary : Application {
  ViewAttributes viewAttributes() const override { return {}; }
  void launch() override {}
  void enterBackground() override { entries.emplace_back("background"); }
  void enterForeground() override { entries.emplace_back("foreground"); }

  std::vector<std::string> entries;
};

using MainLoopTest = PlatformTest;

TEST_F(MainLoopTest, AMinimisedWindowPlaysNoFrameUntilItIsRestoredAndClosingEndsTheLoop) {
  Diary diary;
  stage().run(instantly([&](Node&) {
    diary.entries.emplace_back("frame");
    post(SDL_QUIT);
  }));
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  post(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  const std::jthread player([] {
    // A loop that played on while minimised would write down its frame within this pause, ahead of
    // the foreground entry.
    std::this_thread::sleep_for(100ms);
    post(SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN);
    post(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  });
  MainLoop(Game::window(), game.engine(), diary).run();
  EXPECT_THAT(diary.entries, ElementsAre("background", "foreground", "frame"));
}

}  // namespace

}  // namespace glimmer
