#include "common/SceneLayer.h"

#include "platform/bridge/GoogleAnalytics.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Log.h"
#include "platform/scene/Input.h"

namespace glimmer {

SceneLayer::SceneLayer(LockScope lockScope)
    : lockScope_(lockScope),
      touchListener_(listen(TouchListener{
          .began =
              [began = handlerFor(&SceneLayer::onTouchesBegan)](const Touch& touch) {
                began(touch);
                return true;
              },
          .moved = handlerFor(&SceneLayer::onTouchesMoved),
          .ended = handlerFor(&SceneLayer::onTouchesEnded),
          .lost = handlerFor(&SceneLayer::onTouchLost),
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
  const auto unlock = whole ? &SceneLayer::Touch_Enable : &SceneLayer::EnableTouch;
  whole ? Touch_Disable() : DisableTouch();
  unschedule(unlock);
  scheduleOnce(unlock, seconds);
}

void SceneLayer::EnabledKeyBack() { listenToKeys(); }

void SceneLayer::logTouchPoint() const { logDiagnostic("Vec2(POSX*{:.0f},POSY*{:.0f})", touchPoint.x, touchPoint.y); }

TouchListener::Handler SceneLayer::handlerFor(void (SceneLayer::*member)(const Touch&)) {
  return [this, member](const Touch& touch) {
    touchPoint = toLocal(touch.location);
    (this->*member)(touch);
  };
}

KeyListener& SceneLayer::listenToKeys() {
  return listen(KeyListener{[this](Key key) { onKeyReleased(key); }});
}

}  // namespace glimmer
