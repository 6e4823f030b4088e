#pragma once

#include <optional>

#include "platform/graphics/GlObject.h"
#include "platform/graphics/Image.h"

namespace glimmer {

/// How much of a picture has been painted.
struct Coverage {
  /// All outside this is transparent.
  Rect painted{};
  /// Known only for a picture that is opaque from edge to edge, but for what lies within this.
  std::optional<Rect> hole{};
};

/// A picture ready to be drawn. Its areas are in the picture's columns and rows, counted from the top left.
class Texture {
 public:
  /// Keeps only the painted part of the image: transparent margins cost neither memory nor drawing time.
  explicit Texture(const Image& image);

  /// A picture that is stored whole, so that any part can be painted later. Its pixels start undefined.
  explicit Texture(PixelSize size);

  Vec2 size() const { return size_; }
  bool opaque() const { return hole() && hole()->empty(); }
  const std::optional<Rgba>& soleColour() const { return soleColour_; }
  unsigned glName() const { return object_.name(); }

  /// The part that is worth drawing.
  const Rect& paintedArea() const { return coverage_.painted; }
  const std::optional<Rect>& hole() const { return coverage_.hole; }

  /// Where a point of the picture lies in the stored pixels, from 0 to 1.
  Vec2 coordinatesOf(Vec2 point) const { return (point - stored_.origin) / stored_.size; }

  /// To be called when the pixels have changed.
  void repainted(const Coverage& coverage);

  /// Makes this the texture that is drawn with. A much reduced picture needs smaller copies of itself to be smooth.
  void bind(bool muchReduced = false) const;

 protected:
  struct NothingStored {};

  /// A transparent picture that takes no memory until `store` is called.
  Texture(PixelSize size, NothingStored) : size_(size) {}

  /// From now on the picture is `part`, with its top left at `corner`, and transparent all round it.
  void store(const Image& part, PixelSize corner);

 private:
  void allocate();
  /// Replaces all stored pixels with those of `image` from column and row `from` on.
  void upload(const Image& image, PixelSize from);
  Rect withMargin(const Rect& area) const;

  GlObject object_{GlObject::Kind::Texture};
  Vec2 size_;
  Coverage coverage_;
  Rect stored_;
  std::optional<Rgba> soleColour_;
  mutable bool hasSmallerCopies_ = false;
};

}  // namespace glimmer
