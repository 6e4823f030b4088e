/*
 * Turns the game's calls into lookups of static Java methods by class name, method name and JNI
 * signature. The signature is built from the call's own fields, so they must match the Java
 * declaration exactly, or the lookup finds nothing and the call is skipped.
 */
#include "java/JavaHost.h"

#include <map>

#include "java/StaticMethod.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

constexpr const char* kStringType = "Ljava/lang/String;";
constexpr const char* kAnalyticsLogTag = "GoogleAnalyticsJni";

// A new JavaClass value needs an entry here, or `at` throws.
std::string nameOf(JavaClass owner) {
  static const std::map<JavaClass, const char*> kNames{{JavaClass::HostActivity, "glimmerlane/HostActivity"},
                                                       {JavaClass::BaseActivity, "glimmerlane/BaseActivity"},
                                                       {JavaClass::AndroidJNI, "glimmerlane/AndroidJNI"},
                                                       {JavaClass::Analytics, "glimmerlane/Analytics"}};
  return kNames.at(owner);
}

// An argument and an activity result give "(Ljava/lang/String;)Lglimmerlane/HostActivity;";
// neither gives "()V".
std::string signatureOf(const HostCall& call) {
  const std::string result = call.returnsActivity ? fmt::format("L{};", nameOf(JavaClass::HostActivity)) : "V";
  return fmt::format("({}){}", call.argument ? kStringType : "", result);
}

}  // namespace

void JavaHost::perform(const HostCall& call) {
  const StaticMethod method(env_, nameOf(call.owner), call.method, signatureOf(call));
  if (call.owner == JavaClass::Analytics) {
    logDiagnostic("{}: called", kAnalyticsLogTag);
    if (!method.exists()) logDiagnostic("{}: Failed to find static method of {}", kAnalyticsLogTag, call.method);
  }
  // Tests for presence, not content: an empty text is still passed, as the signature has declared
  // it.
  if (call.argument) {
    method.call({*call.argument});
  } else {
    method.call();
  }
}

void JavaHost::showMessageBox(const std::string& title, const std::string& text) {
  StaticMethod(env_, nameOf(JavaClass::BaseActivity), "showMessageBox", fmt::format("({0}{0})V", kStringType))
      .call({title, text});
}

std::string JavaHost::languageCode() const {
  const StaticMethod query(env_, nameOf(JavaClass::BaseActivity), "languageCode", fmt::format("(){}", kStringType));
  // The temporary reference lives until the text is copied. A null result becomes an empty string.
  return fromJava(env_, static_cast<jstring>(query.call().get()));
}

}  // namespace glimmer
