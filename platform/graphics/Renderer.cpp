#include "platform/graphics/Renderer.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <glm/geometric.hpp>
#include <numbers>

namespace glimmer {

namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_coordinates;
layout(location = 2) in vec4 a_tint;
out vec2 v_coordinates;
flat out vec4 v_tint;
void main() {
  gl_Position = vec4(a_position, 0.0, 1.0);
  v_coordinates = a_coordinates;
  v_tint = a_tint;
})";

constexpr const char* kPlainShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_picture;
in vec2 v_coordinates;
flat in vec4 v_tint;
out vec4 colour;
void main() { colour = texture(u_picture, v_coordinates) * v_tint; })";

// A turned colour can leave the range that its alpha allows, which would show as a bright fringe.
constexpr const char* kHueShader = R"(#version 300 es
precision highp float;
uniform sampler2D u_picture;
uniform mat3 u_hue;
in vec2 v_coordinates;
flat in vec4 v_tint;
out vec4 colour;
void main() {
  vec4 texel = texture(u_picture, v_coordinates);
  colour = vec4(clamp(u_hue * texel.rgb, 0.0, texel.a), texel.a) * v_tint;
})";

/// Below this many pixels per picture pixel, plain filtering skips pixels and the picture turns grainy.
constexpr float kMuchReduced = 0.45f;

/// The rotation of colour space about the grey axis; a positive angle turns red toward green.
glm::mat3 hueMatrix(float angle) {
  const float same = (1 + 2 * std::cos(angle)) / 3;
  const float toNext = (1 - std::cos(angle)) / 3 + std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
  const float toLast = 1 - same - toNext;
  return {{same, toNext, toLast}, {toLast, same, toNext}, {toNext, toLast, same}};
}

void describeAttribute(GLuint location, GLint floats, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

Renderer::Renderer()
    : plainProgram_("plain_program", kVertexShader, kPlainShader),
      hueProgram_("hue_program", kVertexShader, kHueShader) {
  glDisable(GL_DITHER);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  describeAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
  describeAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, coordinates));
  describeAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, tint));
}

Rect Renderer::render(const Surface& surface, const Drawing& drawing) {
  surface_ = surface;
  touched_ = {};
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(surface.corner.x, surface.corner.y, surface.pixels.x, surface.pixels.y);
  drawing(*this);
  flush();
  return touched_;
}

void Renderer::clear(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glClearColor(0, 0, 0, surface.isWindow() ? 1 : 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw(const Texture& texture, const Transform& transform, const Paint& paint) {
  const Rect& part = texture.paintedArea();
  draw(texture, part, {{part.origin.x, texture.size().y - part.farCorner().y}, part.size}, transform, paint);
}

void Renderer::draw(const Texture& texture, const Rect& part, const Rect& target, const Transform& transform,
                    const Paint& paint) {
  const Rect bounds = transformed(transform, target);
  if (paint.tint == glm::vec4(0) || !bounds.intersects({{0, 0}, surface_.points})) return;
  touched_ = touched_.united(bounds);

  const Vec2 pixelsPerPoint = Vec2(surface_.pixels) / surface_.points;
  const Vec2 zoom =
      Vec2(glm::length(Vec2(transform[0]) * pixelsPerPoint), glm::length(Vec2(transform[1]) * pixelsPerPoint)) *
      target.size / part.size;
  const Batch batch{.texture = &texture,
                    .muchReduced = std::max(zoom.x, zoom.y) < kMuchReduced,
                    .covers = texture.opaque() && paint.tint.a == 1 && paint.blend == Blend::Over,
                    .blend = paint.blend,
                    .hue = paint.hue};
  if (batch != batch_) flush();
  batch_ = batch;

  // Off-screen surfaces are drawn upside down, which puts their top row first like a picture's.
  const Vec2 direction{1, surface_.isWindow() ? 1 : -1};
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 point = transformed(transform, target.origin + target.size * corner);
    vertices_.push_back({(point / surface_.points * 2.0f - 1.0f) * direction,
                         texture.coordinatesOf(part.origin + part.size * Vec2(corner.x, 1 - corner.y)), paint.tint});
  }
}

void Renderer::flush() {
  if (vertices_.empty()) return;
  batch_.texture->bind(batch_.muchReduced);
  if (batch_.hue == 0) {
    plainProgram_.use();
  } else {
    hueProgram_.use();
    const glm::mat3 matrix = hueMatrix(batch_.hue);
    glUniformMatrix3fv(hueProgram_.uniform("u_hue"), 1, GL_FALSE, &matrix[0][0]);
  }
  (batch_.covers ? glDisable : glEnable)(GL_BLEND);
  glBlendFunc(batch_.blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const auto count = static_cast<GLsizei>(vertices_.size());
  glBufferData(GL_ARRAY_BUFFER, count * static_cast<GLsizeiptr>(sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, count);
  vertices_.clear();
}

}  // namespace glimmer
