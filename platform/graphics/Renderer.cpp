/*
 * Gathers draw calls as triangles in batches of one style, and sends them to GL together at the
 * end of a render. Batches keep the order of the calls, since later pictures lie on earlier ones.
 * A solid picture that fills the surface limits the batches beneath it to its hole, the only part
 * through which they show. surface_, coverage_, batches_ and vertices_ belong to the render in
 * progress, so drawings must not nest.
 */
#include "platform/graphics/Renderer.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <cstddef>
#include <glm/common.hpp>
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

// Looking up the picture is half the work of drawing it, and a veil of one colour needs none.
constexpr const char* kFlatShader = R"(#version 300 es
precision highp float;
uniform vec4 u_colour;
flat in vec4 v_tint;
out vec4 colour;
void main() { colour = u_colour * v_tint; })";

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
  // The weights for each channel add up to 1, so greys stay as they are. At a third of a turn,
  // same is 0, toNext is 0.5 + 0.5 = 1 and toLast is 0: red becomes green.
  const float same = (1 + 2 * std::cos(angle)) / 3;
  const float toNext = (1 - std::cos(angle)) / 3 + std::sin(angle) * std::numbers::inv_sqrt3_v<float>;
  const float toLast = 1 - same - toNext;
  return {{same, toNext, toLast}, {toLast, same, toNext}, {toNext, toLast, same}};
}

bool solid(const Paint& paint) { return paint.tint.a == 1 && paint.blend == Blend::Over; }

void describeAttribute(GLuint location, GLint floats, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the buffer as a pointer.
  glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

}  // namespace

Transform Surface::toPixels() const {
  const Vec2 scale = Vec2(pixels) / points;
  // Off-screen rows count down from the top: with 100 points over 200 pixels, a point at height 30
  // lands on row 200 - 30 * 2 = 140.
  return isWindow() ? placement(corner, 0, scale) : placement({0, pixels.y}, 0, scale * Vec2(1, -1));
}

Renderer::Renderer()
    : plainProgram_("plain_program", kVertexShader, kPlainShader),
      flatProgram_("flat_program", kVertexShader, kFlatShader),
      hueProgram_("hue_program", kVertexShader, kHueShader) {
  glDisable(GL_DITHER);
  // Must stay bound: flush fills the bound array buffer without binding one itself.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  describeAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
  describeAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, coordinates));
  describeAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, tint));
}

Coverage Renderer::render(const Surface& surface, const Drawing& drawing, const Coverage& before) {
  surface_ = surface;
  coverage_ = before;
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(surface.corner.x, surface.corner.y, surface.pixels.x, surface.pixels.y);
  drawing(*this);
  flush();
  return coverage_;
}

void Renderer::clear(const Surface& surface) {
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glClearColor(0, 0, 0, surface.isWindow() ? 1 : 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw(const Texture& texture, const Transform& transform, const Paint& paint) {
  // Parts count from the picture's top and points from its bottom: rows 10 to 30 of a picture 100
  // high start at point 100 - 30 = 70.
  const auto inPoints = [&](const Rect& part) {
    return Rect{{part.origin.x, texture.size().y - part.farCorner().y}, part.size};
  };
  // The smaller copies of a much reduced picture blur its hole outward.
  if (texture.hole() && solid(paint) && fillsSurface(texture.size(), transform) && !muchReduced(transform)) {
    hideAllOutside(transformed(transform, inPoints(*texture.hole())));
  }
  // Queued after the limits are set, so that the picture is not confined to its own hole.
  draw(texture, texture.paintedArea(), inPoints(texture.paintedArea()), transform, paint);
}

void Renderer::draw(const Texture& texture, const Rect& part, const Rect& target, const Transform& transform,
                    const Paint& paint) {
  const Rect bounds = transformed(transform, target);
  // A zero tint changes nothing with either blend. A picture without painted pixels also ends
  // here, as an empty target meets nothing, so the division by its size below is not reached.
  if (paint.tint == glm::vec4(0) || !bounds.intersects({{0, 0}, surface_.points})) return;
  coverage_.painted = coverage_.painted.united(bounds);
  // Erasing can open up what was opaque outside the hole.
  if (paint.blend == Blend::Erase && coverage_.hole) coverage_.hole = coverage_.hole->united(bounds);

  const Style style{.texture = &texture,
                    .muchReduced = muchReduced(transform, target.size / part.size),
                    .covers = texture.opaque() && solid(paint),
                    .blend = paint.blend,
                    .hue = paint.hue};
  // A batch with a limit lies beneath a covering picture, and whatever joined it now would be cut
  // to that picture's hole.
  if (batches_.empty() || batches_.back().style != style || batches_.back().seenWithin) batches_.push_back({style});

  // Off-screen surfaces are drawn upside down, which puts their top row first like a picture's.
  const Vec2 direction{1, surface_.isWindow() ? 1 : -1};
  for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
    const Vec2 point = transformed(transform, target.origin + target.size * corner);
    // Brings points to the range from -1 to 1: 192 on a surface 768 wide gives 192 / 768 * 2 - 1 =
    // -0.5. The texture's rows count down, hence its reversed y.
    vertices_.push_back({(point / surface_.points * 2.0f - 1.0f) * direction,
                         texture.coordinatesOf(part.origin + part.size * Vec2(corner.x, 1 - corner.y)), paint.tint});
    ++batches_.back().vertexCount;
  }
}

bool Renderer::muchReduced(const Transform& transform, Vec2 stretch) const {
  const Vec2 pixelsPerPoint = Vec2(surface_.pixels) / surface_.points;
  const Vec2 zoom =
      Vec2(glm::length(Vec2(transform[0]) * pixelsPerPoint), glm::length(Vec2(transform[1]) * pixelsPerPoint)) *
      stretch;
  // The larger scale decides, so a picture squeezed in one direction only does not count as much
  // reduced.
  return std::max(zoom.x, zoom.y) < kMuchReduced;
}

bool Renderer::fillsSurface(Vec2 size, const Transform& transform) const {
  const bool upright = transform[0].y == 0 && transform[1].x == 0;
  // A pixel is filled if its centre is.
  const Vec2 slack = surface_.points / Vec2(surface_.pixels) / 4.0f;
  // The bounds of a turned picture take in corners that it leaves bare, so it is refused. The
  // slack is a quarter of a pixel, less than the half between an edge and the nearest pixel
  // centre.
  const Rect bounds = transformed(transform, Rect{{0, 0}, size});
  return upright && bounds.contains(slack) && bounds.contains(surface_.points - slack);
}

void Renderer::hideAllOutside(const Rect& hole) {
  for (Batch& batch : batches_) {
    // The first limit stays unless the new one is empty; a batch cut to that alone may draw too
    // much but never too little.
    if (!batch.seenWithin || hole.empty()) batch.seenWithin = hole;
  }
  coverage_.hole = hole;
}

void Renderer::flush() {
  glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * static_cast<GLsizeiptr>(sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  int first = 0;
  for (const Batch& batch : batches_) {
    if (!batch.seenWithin || !batch.seenWithin->empty()) {
      use(batch.style);
      clipTo(batch.seenWithin);
      glDrawArrays(GL_TRIANGLES, first, batch.vertexCount);
    }
    // A hidden batch is not drawn, but its vertices are in the buffer and must be stepped over.
    first += batch.vertexCount;
  }
  // A scissor test left on would also cut the next clear.
  clipTo(std::nullopt);
  batches_.clear();
  vertices_.clear();
}

void Renderer::use(const Style& style) {
  style.texture->bind(style.muchReduced);
  // Hue is tested first, as the flat shader cannot turn a colour.
  if (style.hue != 0) {
    hueProgram_.use();
    const glm::mat3 matrix = hueMatrix(style.hue);
    glUniformMatrix3fv(hueProgram_.uniform("u_hue"), 1, GL_FALSE, &matrix[0][0]);
  } else if (const std::optional<Rgba>& sole = style.texture->soleColour()) {
    flatProgram_.use();
    const glm::vec4 colour = glm::vec4(sole->r, sole->g, sole->b, sole->a) / 255.0f;
    glUniform4fv(flatProgram_.uniform("u_colour"), 1, &colour[0]);
  } else {
    plainProgram_.use();
  }
  (style.covers ? glDisable : glEnable)(GL_BLEND);
  // At source alpha 0.25, Over gives source + 0.75 * surface, and Erase just 0.75 * surface.
  glBlendFunc(style.blend == Blend::Erase ? GL_ZERO : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::clipTo(const std::optional<Rect>& area) const {
  (area ? glEnable : glDisable)(GL_SCISSOR_TEST);
  if (!area) return;
  const Rect inPixels = transformed(surface_.toPixels(), *area);
  // Rounds outward, so that no pixel showing at the hole's edge is lost: 10.3 to 20.2 becomes 10
  // to 21, an extent of 11.
  const PixelSize low = glm::floor(inPixels.origin);
  const PixelSize extent = PixelSize(glm::ceil(inPixels.farCorner())) - low;
  glScissor(low.x, low.y, extent.x, extent.y);
}

}  // namespace glimmer
