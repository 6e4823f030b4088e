#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Action.h"

namespace glimmer {

/// Names one running of an action; 0 names none.
using ActionId = unsigned;

/// What one node has under way: its running actions and its timers.
class Schedule {
 public:
  using Callback = void (Node::*)();

  /// An action or a timer. Shared with the frame that advances it, so that it may cancel itself.
  class Task {
   public:
    virtual ~Task() = default;
    /// Does nothing once the task is over.
    virtual void advanceOneFrame() = 0;
  };
  using Tasks = std::vector<std::shared_ptr<Task>>;

  explicit Schedule(Node& node) : node_(node) {}
  ~Schedule() { stopActions(); }
  Schedule(const Schedule&) = delete;
  Schedule& operator=(const Schedule&) = delete;

  ActionId run(ActionPtr action);
  void stopAction(ActionId id);
  void stopActions();
  int actionCount() const { return static_cast<int>(actions_.size()); }
  bool runs(ActionId id) const;

  /// A callback that has a timer keeps it, and only its interval changes; that of a single call counts as 0.
  void startTimer(Callback callback, float seconds, bool repeats);
  void stopTimer(Callback callback);
  void stopTimers();

  void collect(Tasks& actions, Tasks& timers) const;

 private:
  class RunningAction;
  class Timer;

  Node& node_;
  std::vector<std::shared_ptr<RunningAction>> actions_;
  std::vector<std::shared_ptr<Timer>> timers_;
  ActionId lastId_ = 0;
};

}  // namespace glimmer
