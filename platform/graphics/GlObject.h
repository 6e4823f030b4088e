#pragma once

namespace glimmer {

/// Owns one named object of the current GL context.
class GlObject {
 public:
  enum class Kind { Texture, Framebuffer, Buffer, Program };

  explicit GlObject(Kind kind);
  ~GlObject();
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  unsigned name() const { return name_; }

 private:
  Kind kind_;
  unsigned name_ = 0;
};

}  // namespace glimmer
