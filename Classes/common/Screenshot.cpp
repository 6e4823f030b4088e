/*
 * Renders a layer with its buttons hidden and writes the result as a PNG.
 */
#include "common/Screenshot.h"

#include "platform/bridge/demoClass.h"
#include "platform/core/Files.h"
#include "platform/graphics/Png.h"
#include "platform/graphics/TextureCache.h"
#include "platform/scene/RenderTexture.h"

namespace glimmer {

bool saveScreenshot(const Node& sceneLayer, const std::vector<Node*>& buttons) {
  textures().clear();
  for (Node* button : buttons) button->setVisible(false);
  const Image picture = renderToImage({&sceneLayer});
  // Shows every button passed in, even one that was hidden before, so callers pass just those on
  // show.
  for (Node* button : buttons) button->setVisible(true);
  return savePng(picture, files().writablePath(demoClass::kSharedPicture), PngAlpha::None);
}

}  // namespace glimmer
