#pragma once

#include "java/Jni.h"

namespace glimmer {

/// A static Java method that the app may lack; calling it then does nothing. No exception is left pending.
class StaticMethod {
 public:
  StaticMethod(JNIEnv& env, const std::string& className, const std::string& name, const std::string& signature);

  bool exists() const { return id_ != nullptr; }

  /// Passes the texts as Java strings. The result is null if the method is void or missing, or if it throws.
  LocalRef<jobject> call(std::initializer_list<std::string> texts = {}) const;

 private:
  JNIEnv& env_;
  std::string name_;
  bool returnsObject_;
  LocalRef<jclass> owner_;
  jmethodID id_;
};

}  // namespace glimmer
