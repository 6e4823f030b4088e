#pragma once

#include <jni.h>

#include <memory>
#include <string>
#include <type_traits>

namespace glimmer {

struct LocalRefReleaser {
  JNIEnv* env;
  void operator()(jobject reference) const { env->DeleteLocalRef(reference); }
};

/// Owns a local reference, which Java would otherwise keep until the native method returns.
template <class Reference>
using LocalRef = std::unique_ptr<std::remove_pointer_t<Reference>, LocalRefReleaser>;

/// Takes over what a JNI function returned, and drops the exception if it threw one instead.
template <class Reference>
LocalRef<Reference> adopt(JNIEnv& env, Reference reference) {
  env.ExceptionClear();
  return {reference, {&env}};
}

/// `text` is plain ASCII, as all the game's messages to Java are.
LocalRef<jstring> toJava(JNIEnv& env, const std::string& text);

/// In UTF-8; empty for a null or ill-formed string.
std::string fromJava(JNIEnv& env, jstring text);

}  // namespace glimmer
