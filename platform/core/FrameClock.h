#pragma once

#include <algorithm>
#include <chrono>

#include "platform/core/Frame.h"

namespace glimmer {

/// Says how many game frames are due, so that sixty pass in a second on any display.
class FrameClock {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameClock(Clock::time_point now) : nextFrame_(now) {}

  /// After a stall the game catches up a little and lets the rest of the time go.
  int takeDueFrames(Clock::time_point now) {
    nextFrame_ = std::max(nextFrame_, now - (kMostCatchUp - 1) * kFrame);
    int due = 0;
    for (; nextFrame_ <= now; nextFrame_ += kFrame) ++due;
    return due;
  }

  Clock::time_point nextFrame() const { return nextFrame_; }

 private:
  static constexpr int kMostCatchUp = 5;
  static constexpr auto kFrame = std::chrono::round<Clock::duration>(std::chrono::duration<double>(kFrameSeconds));

  Clock::time_point nextFrame_;
};

}  // namespace glimmer
