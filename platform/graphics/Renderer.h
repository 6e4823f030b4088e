#pragma once

#include <functional>
#include <glm/vec4.hpp>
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
  /// Multiplies each pixel. With alpha 0 the colour is added to what is there.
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
};

/// Draws pictures, gathering neighbours that are drawn alike into one batch.
class Renderer : public Service<Renderer> {
 public:
  using Drawing = std::function<void(Renderer&)>;

  Renderer();

  /// Carries out a drawing and returns the area, in points, that it touched. Drawings do not nest.
  Rect render(const Surface& surface, const Drawing& drawing);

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
  struct Batch {
    const Texture* texture = nullptr;
    bool muchReduced = false;
    bool covers = false;
    Blend blend = Blend::Over;
    float hue = 0;

    bool operator==(const Batch&) const = default;
  };

  void flush();

  Program plainProgram_;
  Program hueProgram_;
  GlObject vertexBuffer_{GlObject::Kind::Buffer};
  Surface surface_;
  Rect touched_;
  Batch batch_;
  std::vector<Vertex> vertices_;
};

inline Renderer& renderer() { return Renderer::current(); }

}  // namespace glimmer
