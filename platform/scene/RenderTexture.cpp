/*
 * Draws lists of nodes into an off-screen picture, which a sprite shows or `renderToImage` reads
 * back from a temporary one.
 */
#include "platform/scene/RenderTexture.h"

namespace glimmer {

void RenderTexture::drawNodes(const NodeList& nodes) {
  drawWith([&](Renderer& renderer) {
    for (const Node* node : nodes) node->render(renderer);
  });
}

Image renderToImage(const NodeList& nodes, PixelSize size) {
  RenderTexture sheet(size);
  sheet.drawNodes(nodes);
  return sheet.read();
}

}  // namespace glimmer
