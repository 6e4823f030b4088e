/*
 * Makes and deletes a GL object with the calls that suit its kind. The context in which it was
 * made must be current again at destruction, since the bare name does not tell to which context it
 * belongs.
 */
#include "platform/graphics/GlObject.h"

#include <GLES3/gl3.h>

namespace glimmer {

GlObject::GlObject(Kind kind) : kind_(kind) {
  switch (kind_) {
    case Kind::Texture:
      glGenTextures(1, &name_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::Buffer:
      glGenBuffers(1, &name_);
      break;
    case Kind::Program:
      name_ = glCreateProgram();
      break;
  }
}

GlObject::~GlObject() {
  switch (kind_) {
    case Kind::Texture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::Buffer:
      glDeleteBuffers(1, &name_);
      break;
    case Kind::Program:
      glDeleteProgram(name_);
      break;
  }
}

}  // namespace glimmer
