#pragma once

#include "platform/graphics/Text.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// One line of text in a system font.
class Label : public Sprite {
 public:
  Label(const std::string& text, const TextStyle& style) : text_(text) {
    setTexture(std::make_shared<Texture>(renderText(text, style)));
  }

  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

}  // namespace glimmer
