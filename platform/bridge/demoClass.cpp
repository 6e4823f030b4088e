/*
 * Wraps each Java method that the game calls in a static function, which sends one HostCall
 * through the current host.
 */
#include "platform/bridge/demoClass.h"

#include "platform/bridge/Host.h"

namespace glimmer {

namespace {

// The result is dropped, but its type is part of the signature by which JNI finds the method.
void callActivity(const char* method) {
  host().call({.owner = JavaClass::HostActivity, .method = method, .returnsActivity = true});
}

}  // namespace

void demoClass::ZELPromotion_HideMoreButton() { callActivity("hideMore"); }

void demoClass::ZELPromotion_ShowMoreButton() { callActivity("showMore"); }

// The flag selects one of two Java methods instead of being passed as an argument.
void demoClass::ZELPromotion_ShowHomeScreenPopup(bool shown) {
  callActivity(shown ? "mainScreenTrue" : "mainScreenFalse");
}

void demoClass::getInstance() { callActivity("getInstance"); }

void demoClass::My_LanguageCodeIs(int languageId) {
  // The id travels as decimal text, so 13 arrives as "13".
  host().call({JavaClass::HostActivity, "call_multilang", std::to_string(languageId)});
}

void demoClass::Open_Share_Sheet() { host().call({JavaClass::AndroidJNI, kShareMethod, kSharedPicture}); }

void demoClass::saveToGallry(const std::string& name) { host().call({JavaClass::AndroidJNI, kGalleryMethod, name}); }

void demoClass::ShowFullScreenAd() { host().call({JavaClass::BaseActivity, "showInterstitialAd"}); }

}  // namespace glimmer
