#pragma once

#include <algorithm>
#include <set>

namespace glimmer {

enum class Step {
  blueMaskApplied,
  blueMaskWashed,
  firstTowelDone,
  yellowMaskApplied,
  yellowMaskWashed,
  secondTowelDone,
  cucumbersRemoved,
  pimpleDotsRemoved,
  eyebrowsShaped,
  sprayDone,
  glowSpongeDone,
  shinerSpongeDone,
  rightPatchDone,
  leftPatchDone,

  // Celebrated like the others, but only on the way to one of them.
  cucumbersPlaced,
  pimplesDone,
};

/// The steps that this visit has finished. Nothing takes one back.
class Progress {
 public:
  /// Returns whether it is the first time.
  bool finish(Step step) { return done_.insert(step).second; }
  bool done(Step step) const { return done_.contains(step); }

  bool complete() const {
    return std::ranges::count_if(done_, [](Step step) { return step <= Step::leftPatchDone; }) == kRequiredSteps;
  }

 private:
  static constexpr int kRequiredSteps = static_cast<int>(Step::leftPatchDone) + 1;

  std::set<Step> done_;
};

}  // namespace glimmer
