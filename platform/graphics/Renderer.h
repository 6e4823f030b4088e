#pragma once

#include <functional>
#include <glm/vec4.hpp>
#include <optional>
#include <vector>

#include "platform/core/Service.h"
#include "platform/graphics/Program.h"
#include "platform/graphics/Texture.h"

namespace glimmer {

enum class Blend {
  /// Lays the picture over what is there.
  Over,
  /// Rubs out what is there by the picture's alpha.
  Erase,
};

struct Paint {
  /// Multiplies each pixel.
  glm::vec4 tint{1};
  Blend blend = Blend::Over;
  /// Radians by which colours are turned about the grey axis.
  float hue = 0;
};

/// A rectangle of a framebuffer's pixels, and the size in points that it shows.
struct Surface {
  unsigned framebuffer = 0;
  PixelSize corner{0, 0};
  PixelSize pixels{0, 0};
  Vec2 points = kDesignSize;

  bool isWindow() const { return framebuffer == 0; }
  /// From points to the framebuffer's columns and rows.
  Transform toPixels() const;
};

/// Draws pictures, gathering neighbours that are drawn alike into one batch. Filling pixels is what a frame
/// costs, so whatever ends up behind an opaque picture that fills the surface is not drawn at all.
class Renderer : public Service<Renderer> {
 public:
  using Drawing = std::function<void(Renderer&)>;

  Renderer();

  /// Carries out a drawing and returns the surface's coverage, in points, given what it was before.
  /// Drawings do not nest, and their textures must outlive them.
  Coverage render(const Surface& surface, const Drawing& drawing, const Coverage& before = {});

  /// Fills the whole framebuffer: a window with black, any other with transparency.
  static void clear(const Surface& surface);

  /// Draws a picture whose lower-left corner is the origin of `transform`.
  void draw(const Texture& texture, const Transform& transform, const Paint& paint);

  /// Draws part of a picture stretched over `target`. Beyond the picture's edges its outermost pixels repeat.
  void draw(const Texture& texture, const Rect& part, const Rect& target, const Transform& transform,
            const Paint& paint);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 coordinates;
    glm::vec4 tint;
  };

  /// What the quads of one batch have in common.
  struct Style {
    const Texture* texture = nullptr;
    bool muchReduced = false;
    bool covers = false;
    Blend blend = Blend::Over;
    float hue = 0;

    bool operator==(const Style&) const = default;
  };

  struct Batch {
    Style style;
    int vertexCount = 0;
    /// The only part of the surface in which it can still be seen, if the rest is hidden.
    std::optional<Rect> seenWithin{};
  };

  bool muchReduced(const Transform& transform, Vec2 stretch = {1, 1}) const;
  bool fillsSurface(Vec2 size, const Transform& transform) const;
  void hideAllOutside(const Rect& hole);
  void flush();
  void use(const Style& style);
  void clipTo(const std::optional<Rect>& area) const;

  Program plainProgram_;
  Program flatProgram_;
  Program hueProgram_;
  GlObject vertexBuffer_{GlObject::Kind::Buffer};
  Surface surface_;
  Coverage coverage_;
  std::vector<Batch> batches_;
  std::vector<Vertex> vertices_;
};

inline Renderer& renderer() { return Renderer::current(); }

}  // namespace glimmer
