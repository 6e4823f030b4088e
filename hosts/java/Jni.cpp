#include "java/Jni.h"

#include <glib.h>

#include <vector>

#include "platform/core/Handle.h"

namespace glimmer {

LocalRef<jstring> toJava(JNIEnv& env, const std::string& text) { return adopt(env, env.NewStringUTF(text.c_str())); }

// JNI's own UTF-8 is a dialect: it would misspell a folder that has an emoji in its name.
std::string fromJava(JNIEnv& env, jstring text) {
  const jsize length = text ? env.GetStringLength(text) : 0;
  if (length == 0) return "";
  std::vector<jchar> units(length);
  env.GetStringRegion(text, 0, length, units.data());
  const Handle<char, g_free> utf8(g_utf16_to_utf8(units.data(), length, nullptr, nullptr, nullptr));
  return utf8 ? utf8.get() : "";
}

}  // namespace glimmer
