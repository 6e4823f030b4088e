/*
 * Looks a method up once on construction, then calls it with texts converted to Java strings.
 */
#include "java/StaticMethod.h"

#include <vector>

#include "platform/core/Log.h"

namespace glimmer {

StaticMethod::StaticMethod(JNIEnv& env, const std::string& className, const std::string& name,
                           const std::string& signature)
    : env_(env),
      name_(name),
      returnsObject_(signature.ends_with(';')),
      owner_(adopt(env, env.FindClass(className.c_str()))),
      id_(owner_ ? env.GetStaticMethodID(owner_.get(), name.c_str(), signature.c_str()) : nullptr) {
  // A failed lookup leaves an exception pending, which would upset the next JNI call.
  env.ExceptionClear();
}

LocalRef<jobject> StaticMethod::call(std::initializer_list<std::string> texts) const {
  if (!exists()) return {};
  // Owns the references that `arguments` only points to, so it must outlive the call.
  std::vector<LocalRef<jstring>> strings;
  std::vector<jvalue> arguments;
  for (const std::string& text : texts) arguments.push_back({.l = strings.emplace_back(toJava(env_, text)).get()});

  jobject result = nullptr;
  if (returnsObject_) {
    result = env_.CallStaticObjectMethodA(owner_.get(), id_, arguments.data());
  } else {
    env_.CallStaticVoidMethodA(owner_.get(), id_, arguments.data());
  }
  // Has to come before `adopt`, which clears the exception.
  if (env_.ExceptionCheck() == JNI_TRUE) logError("the Java method {} threw an exception", name_);
  return adopt(env_, result);
}

}  // namespace glimmer
