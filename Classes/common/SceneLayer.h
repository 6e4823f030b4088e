#pragma once

#include <memory>
#include <string>

#include "platform/scene/Layer.h"

namespace glimmer {

/// A new scene whose only child is a new `T`. The layer's constructor is its set-up.
template <class T>
std::unique_ptr<Scene> createScene() {
  auto scene = std::make_unique<Scene>();
  scene->addChild(std::make_unique<T>());
  return scene;
}

/// The frame that every scene shares: its touch listener, its input locks and its back key.
class SceneLayer : public Layer {
 protected:
  /// What `Touch_Method` switches off.
  enum class LockScope { WholeInput, OwnTouches };

  explicit SceneLayer(LockScope lockScope = LockScope::WholeInput);

  /// Reports the screen view and puts the promotions away.
  static void announce(const std::string& screenName);

  // The scene takes every touch that no control in front of it claims. `touchPoint` is set before each call.
  virtual void onTouchesBegan(const Touch&) {}
  virtual void onTouchesMoved(const Touch&) {}
  virtual void onTouchesEnded(const Touch&) { logTouchPoint(); }
  /// Comes in place of the end of a touch that a lock swallowed. Once the scene is `leaving`, it is the end of
  /// every touch: what the touch holds is to be put down where it is, without a sound.
  virtual void onTouchLost(const Touch&) {}
  virtual void onKeyReleased(Key) {}

  /// The whole input: touches, menus, sliders and keys.
  void Touch_Enable();
  void Touch_Disable();

  /// This layer's touch listener alone.
  void EnableTouch() { touchListener_.enabled = true; }
  void DisableTouch() { touchListener_.enabled = false; }

  /// Locks input now and unlocks it after the time, in place of an unlocking that is still pending.
  void Touch_Method(float seconds);

  /// Adds a keyboard listener. Each listener delivers every key.
  void EnabledKeyBack();

  /// The layer's own keyboard listener, which starts switched off.
  void EnableKeyBack() { keyListener_.enabled = true; }
  void DisableKeyBack() { keyListener_.enabled = false; }

  /// Whether the game has begun to change from this scene to the next. The scene fades out as it is.
  bool leaving() const;

  /// The last touch, in this layer's space.
  Vec2 touchPoint{0, 0};

 private:
  void logTouchPoint() const;
  void deliver(const Touch& touch, void (SceneLayer::*handler)(const Touch&));
  KeyListener& listenToKeys();

  LockScope lockScope_;
  TouchListener& touchListener_;
  KeyListener& keyListener_;
};

}  // namespace glimmer
