#pragma once

#include <vector>

#include "platform/scene/Sprite.h"

namespace glimmer {

/// The stamp that strokes are made of: the bright pixels of a picture, at some scale.
class Brush {
 public:
  /// What one column of the stamp paints. Rows count down in the picture and up on the canvas.
  struct Run {
    int firstRow = -1;
    int count = 0;
  };

  explicit Brush(const std::string& picture);

  /// The factor is absolute: it does not build on the last one.
  void setScale(float factor);

  Vec2 size() const { return sprite_.boundingBox().size; }
  /// A run for each column from the left. A very wide brush is clipped.
  const std::vector<Run>& footprint() const { return footprint_; }

 private:
  void Get_BrushData();

  Sprite sprite_;
  std::vector<Run> footprint_;
};

}  // namespace glimmer
