// The native methods of Screen.java.

#include <GLES3/gl3.h>
#include <jni.h>

#include "desktop/Window.h"

namespace glimmer {

extern "C" {

JNIEXPORT jboolean Java_glimmerlane_Screen_open(JNIEnv*, jclass, jint width, jint height) {
  // Kept until the process ends.
  static const Window* const window =
      Window::open({.name = "test", .red = 8, .green = 8, .blue = 8, .alpha = 8}, PixelSize(width, height)).release();
  return window ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT jint Java_glimmerlane_Screen_colourAt(JNIEnv*, jclass, jint x, jint y) {
  GLubyte pixel[4]{};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
  return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
}

}  // extern "C"

}  // namespace glimmer
