/*
 * Tests when node timers fire, to the exact frame. An Alarm is a node that writes down the frame
 * number at each callback, and the fixture raises that number after every frame. The lists can
 * therefore be compared with times in seconds at sixty frames each. The tests cover rescheduling,
 * callbacks that change their own timer, and nodes removed while timers run.
 */
#include "PlatformTest.h"

namespace glimmer {

namespace {

/// Notes the frames in which its callbacks fire.
struct Alarm : Node {
  void ring() {
    // Noted before onRing runs, so that a hook sees the current ring in the list.
    rings.push_back(*frame);
    if (onRing) onRing();
  }
  void buzz() { buzzes.push_back(*frame); }

  const int* frame = nullptr;
  std::vector<int> rings;
  std::vector<int> buzzes;
  std::function<void()> onRing;
};

class TimerTest : public PlatformTest {
 protected:
  Alarm& newAlarm() {
    // Setting the same hook again for a second alarm replaces it, so the number still rises by one
    // a frame.
    game.afterEachFrame = [this] { ++frame_; };
    Alarm& alarm = add<Alarm>();
    alarm.frame = &frame_;
    return alarm;
  }

 private:
  // Starts at 1 and rises after a frame, so callbacks in the first step note 1.
  int frame_ = 1;
};

TEST_F(TimerTest, ThereIsOneTimerForEachNodeAndCallbackAndAPendingCallKeepsItsTime) {
  Alarm& alarm = newAlarm();
  Alarm& other = newAlarm();
  alarm.scheduleOnce(&Alarm::ring, 1);
  // The call pending for 1 s wins: neither the shorter delay nor the repeating timer below changes
  // it, and it rings once, at frame 60.
  alarm.scheduleOnce(&Alarm::ring, 0.1f);
  alarm.schedule(&Alarm::ring, 0.2f);
  alarm.scheduleOnce(&Alarm::buzz, 0);
  other.scheduleOnce(&Alarm::ring, 0.1f);
  other.unschedule(&Alarm::ring);
  // After unschedule nothing is pending, so the new delay counts: 0.5 s is frame 30.
  other.scheduleOnce(&Alarm::ring, 0.5f);
  EXPECT_THAT(alarm.buzzes, IsEmpty());
  game.wait(3s);
  EXPECT_THAT(alarm.rings, ElementsAre(60));
  EXPECT_THAT(alarm.buzzes, ElementsAre(1));
  EXPECT_THAT(other.rings, ElementsAre(30));
}

TEST_F(TimerTest, ARepeatingTimerTakesTheNewIntervalWhichForASingleCallIsEveryFrame) {
  Alarm& alarm = newAlarm();
  alarm.schedule(&Alarm::ring, 0.1f);
  game.step(12);
  alarm.schedule(&Alarm::ring, 0.5f);
  game.step(30);
  // The 5 is not used. The repeating timer goes on with an interval of zero, hence frames 43 and
  // 44 after 12 + 30 = 42.
  alarm.scheduleOnce(&Alarm::ring, 5);
  game.step(2);
  EXPECT_THAT(alarm.rings, ElementsAre(6, 12, 42, 43, 44));
}

TEST_F(TimerTest, ACallbackMayScheduleItselfAnewOrStopItself) {
  Alarm& again = newAlarm();
  // A delay of zero set inside the callback means the next frame; firing again in the same one
  // would never end.
  again.onRing = [&] { again.scheduleOnce(&Alarm::ring, 0); };
  again.scheduleOnce(&Alarm::ring, 0);
  Alarm& once = newAlarm();
  once.onRing = [&] { once.unschedule(&Alarm::ring); };
  once.schedule(&Alarm::ring);
  game.step(3);
  EXPECT_THAT(again.rings, ElementsAre(1, 2, 3));
  EXPECT_THAT(once.rings, ElementsAre(1));
}

TEST_F(TimerTest, ARemovedNodeLastsOutItsCallbackButNoTimerOfItsFiresAgain) {
  Alarm& remover = newAlarm();
  Alarm& neighbour = newAlarm();
  int rings = 0;
  remover.onRing = [&] {
    // The node is detached twice from within its own callback and read afterwards, so it must stay
    // alive until the callback returns.
    remover.removeFromParent();
    remover.removeFromParent();
    neighbour.removeFromParent();
    rings += static_cast<int>(remover.rings.size());
  };
  neighbour.onRing = [] { ADD_FAILURE() << "it was removed earlier in the frame"; };
  // The remover is scheduled first so that it fires first. The neighbour, due in the same frame,
  // must then be skipped.
  remover.schedule(&Alarm::ring);
  neighbour.schedule(&Alarm::ring);
  game.step(3);
  EXPECT_EQ(rings, 1);
  EXPECT_THAT(game.nodes<Alarm>(), IsEmpty());
}

}  // namespace

}  // namespace glimmer
