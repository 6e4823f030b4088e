#pragma once

#include <cassert>

namespace glimmer {

/// Base of the platform's one-of-a-kind objects. The Engine or the host owns each; while it lives, `current` finds it.
template <class T>
class Service {
 public:
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  static T& current() {
    assert(instance_ != nullptr);
    return static_cast<T&>(*instance_);
  }

 protected:
  Service() {
    assert(instance_ == nullptr);
    instance_ = this;
  }
  ~Service() { instance_ = nullptr; }

 private:
  static inline Service* instance_ = nullptr;
};

}  // namespace glimmer
