/*
 * Passes touches and keys on to a scene's virtual handlers, and locks input for a set time. A
 * touch goes through `deliver`, which stores its place before the handler runs. A timed lock
 * schedules its own end, so the scene need not undo it.
 */
#include "common/SceneLayer.h"

#include "platform/bridge/GoogleAnalytics.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Input.h"

namespace glimmer {

SceneLayer::SceneLayer(LockScope lockScope)
    : lockScope_(lockScope),
      touchListener_(listen(TouchListener{
          .began =
              [this](const Touch& touch) {
                deliver(touch, &SceneLayer::onTouchesBegan);
                return true;
              },
          .moved = [this](const Touch& touch) { deliver(touch, &SceneLayer::onTouchesMoved); },
          .ended = [this](const Touch& touch) { deliver(touch, &SceneLayer::onTouchesEnded); },
          .lost = [this](const Touch& touch) { deliver(touch, &SceneLayer::onTouchLost); },
      })),
      keyListener_(listenToKeys()) {
  DisableKeyBack();
}

void SceneLayer::announce(const std::string& screenName) {
  GoogleAnalytics::sendScreen(screenName);
  demoClass::ZELPromotion_ShowHomeScreenPopup(false);
  demoClass::ZELPromotion_HideMoreButton();
}

void SceneLayer::Touch_Enable() { input().setEnabled(true); }

void SceneLayer::Touch_Disable() { input().setEnabled(false); }

void SceneLayer::Touch_Method(float seconds) {
  const bool whole = lockScope_ == LockScope::WholeInput;
  // Must undo exactly what is locked below. The same pointer also finds a pending unlocking in
  // order to cancel it.
  const auto unlock = whole ? &SceneLayer::Touch_Enable : &SceneLayer::EnableTouch;
  if (whole) {
    Touch_Disable();
  } else {
    DisableTouch();
  }
  // A lock of 4 seconds, followed at second 3 by one of 2, ends at second 5. With the old timer
  // left in place it would end at second 4.
  unschedule(unlock);
  scheduleOnce(unlock, seconds);
}

void SceneLayer::EnabledKeyBack() { listenToKeys(); }

// The parent test relies on the layer hanging directly under its scene, as `createScene` places
// it.
bool SceneLayer::leaving() const { return director().changingScene() && parent() == director().runningScene(); }

void SceneLayer::logTouchPoint() const { logDiagnostic("Vec2(POSX*{:.0f},POSY*{:.0f})", touchPoint.x, touchPoint.y); }

void SceneLayer::deliver(const Touch& touch, void (SceneLayer::*handler)(const Touch&)) {
  touchPoint = toLocal(touch.location);
  (this->*handler)(touch);
}

KeyListener& SceneLayer::listenToKeys() {
  return listen(KeyListener{[this](Key key) { onKeyReleased(key); }});
}

}  // namespace glimmer
