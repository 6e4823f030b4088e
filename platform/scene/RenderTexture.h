#pragma once

#include <vector>

#include "platform/graphics/RenderTarget.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// Nodes in drawing order. Each is drawn with its own transform only, never through its parent's.
using NodeList = std::vector<const Node*>;

/// A sprite that shows a picture drawn at run time. It starts transparent.
class RenderTexture : public Sprite {
 public:
  explicit RenderTexture(PixelSize size) : target_(size) { setTexture(target_.texture()); }

  void clear() { target_.clear(); }
  /// Both draw over what the picture holds.
  void drawNodes(const NodeList& nodes);
  void drawWith(const Renderer::Drawing& drawing) { target_.draw(drawing); }

  Image read() const { return target_.read(); }

 private:
  RenderTarget target_;
};

/// The nodes on transparency, one pixel to a point.
Image renderToImage(const NodeList& nodes, PixelSize size = kDesignSize);

}  // namespace glimmer
