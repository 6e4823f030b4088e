/*
 * Keeps a node's actions and timers as shared tasks that advance one frame at a time. `collect`
 * appends shared pointers to the caller's lists, so a task that is removed while such a list is
 * being worked through stays alive. Removing a task also cancels it, which clears its owner, and a
 * task without an owner returns at once when it is advanced.
 */
#include "platform/scene/Schedule.h"

#include <algorithm>
#include <utility>

#include "platform/core/Frame.h"
#include "platform/scene/Node.h"

namespace glimmer {

class Schedule::RunningAction : public Task {
 public:
  RunningAction(Schedule& owner, ActionId id, ActionPtr action) : id(id), owner_(&owner), action_(std::move(action)) {}

  void advanceOneFrame() override {
    if (!owner_) return;
    // An action starts with its first frame, not in `run`. One that is cancelled before that gets
    // neither `start` nor `stop`.
    if (!std::exchange(started_, true)) action_->start(owner_->node_);
    elapsed_ += kFrameSeconds;
    const bool over = reached(elapsed_, action_->duration());
    // The last step passes the exact duration, even if the clock has run past it, so the action
    // ends in its final state.
    action_->apply(owner_->node_, over ? action_->duration() : elapsed_);
    // `apply` may have led to this action being stopped, so the owner is checked again.
    if (over && owner_) owner_->stopAction(id);
  }

  void cancel() {
    owner_ = nullptr;
    if (started_) action_->stop();
  }

  const ActionId id;

 private:
  Schedule* owner_;
  ActionPtr action_;
  double elapsed_ = 0;
  bool started_ = false;
};

class Schedule::Timer : public Task {
 public:
  Timer(Schedule& owner, Callback callback, float delay, bool repeats)
      : callback(callback), owner_(&owner), due_(delay), repeats_(repeats) {}

  void advanceOneFrame() override {
    if (!owner_) return;
    elapsed_ += kFrameSeconds;
    if (!reached(elapsed_, due_)) return;
    // Time beyond the due moment is dropped, and the next interval counts from this firing.
    elapsed_ = 0;
    // Taken now because `stopTimer` clears `owner_` before the callback is called.
    Node& node = owner_->node_;
    // Gone before it fires, so that the callback can schedule itself anew.
    if (!repeats_) owner_->stopTimer(callback);
    (node.*callback)();
  }

  void setInterval(float interval) {
    // The time already counted stays: a timer 0.4 seconds into its interval that is set to 0.3
    // fires in the next frame.
    if (repeats_) due_ = interval;
  }

  void cancel() { owner_ = nullptr; }

  const Callback callback;

 private:
  Schedule* owner_;
  double due_;
  double elapsed_ = 0;
  bool repeats_;
};

ActionId Schedule::run(ActionPtr action) {
  // Counting up before use makes the first id 1 and leaves 0 free to name none.
  actions_.push_back(std::make_shared<RunningAction>(*this, ++lastId_, std::move(action)));
  return lastId_;
}

void Schedule::stopAction(ActionId id) {
  const auto found = std::ranges::find(actions_, id, &RunningAction::id);
  if (found == actions_.end()) return;
  (*found)->cancel();
  actions_.erase(found);
}

bool Schedule::runs(ActionId id) const { return std::ranges::find(actions_, id, &RunningAction::id) != actions_.end(); }

void Schedule::stopActions() {
  // The member is emptied first, so an action's `stop` that calls back into this schedule can't
  // disturb the loop.
  for (const auto& action : std::exchange(actions_, {})) action->cancel();
}

void Schedule::startTimer(Callback callback, float seconds, bool repeats) {
  const auto found = std::ranges::find(timers_, callback, &Timer::callback);
  if (found == timers_.end()) {
    timers_.push_back(std::make_shared<Timer>(*this, callback, seconds, repeats));
  } else {
    (*found)->setInterval(repeats ? seconds : 0);
  }
}

void Schedule::stopTimer(Callback callback) {
  const auto found = std::ranges::find(timers_, callback, &Timer::callback);
  if (found == timers_.end()) return;
  (*found)->cancel();
  timers_.erase(found);
}

void Schedule::stopTimers() {
  for (const auto& timer : std::exchange(timers_, {})) timer->cancel();
}

void Schedule::collect(Tasks& actions, Tasks& timers) const {
  actions.insert(actions.end(), actions_.begin(), actions_.end());
  timers.insert(timers.end(), timers_.begin(), timers_.end());
}

}  // namespace glimmer
