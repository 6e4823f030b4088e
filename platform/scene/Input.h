#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/core/Service.h"
#include "platform/scene/Node.h"

namespace glimmer {

/// Hands the host's touches and keys to the listeners of the running scene. Points are those of the design area.
class Input : public Service<Input> {
 public:
  /// The one switch for all touches, menus and keys. Events that come while it is off are dropped.
  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

  /// The scene that hears events, or null for none, whatever the switch says.
  void serve(Node* scene) { scene_ = scene; }

  void touchBegan(int finger, Vec2 location);
  void touchMoved(int finger, Vec2 location);
  void touchEnded(int finger, Vec2 location);
  void keyReleased(Key key);

 private:
  struct Contact {
    Touch touch;
    std::vector<std::weak_ptr<TouchListener>> takers;
  };

  template <class Listener>
  std::vector<std::weak_ptr<Listener>> frontToBack(std::vector<std::shared_ptr<Listener>> Node::*listeners) const;
  bool hears(const auto& listener) const { return enabled_ && scene_ && listener && listener->enabled; }

  Node* scene_ = nullptr;
  bool enabled_ = true;
  std::map<int, Contact> contacts_;
};

inline Input& input() { return Input::current(); }

}  // namespace glimmer
