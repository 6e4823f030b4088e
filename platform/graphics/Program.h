#pragma once

#include "platform/graphics/GlObject.h"

namespace glimmer {

/// A linked pair of shaders.
class Program {
 public:
  /// A shader that does not build is logged under `name`, and the program then draws nothing.
  Program(const char* name, const char* vertexSource, const char* fragmentSource);

  void use() const;
  int uniform(const char* name) const;

 private:
  GlObject object_{GlObject::Kind::Program};
};

}  // namespace glimmer
