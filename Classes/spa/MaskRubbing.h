#pragma once

#include <vector>

#include "platform/scene/RenderTexture.h"

namespace glimmer {

/// The three face masks and how they get onto her face. A mask is there from the start, under a snapshot of the
/// room and the girl; rubbing erases the snapshot, and unseen dots on her face count how much has been covered.
class MaskRubbing {
 public:
  struct Mask {
    Sprite& sprite;
    /// Only such a mask can be washed off.
    bool beingApplied = false;
  };

  /// The snapshot shows `behindMasks`.
  MaskRubbing(Node& stage, NodeList behindMasks);

  /// Goes on with the mask in progress if there is one, else starts afresh.
  void begin(Mask& mask, Vec2 strokeStart);
  /// Erases from the last stroke's end to this point, with the brush `brushOffset` beside the line.
  void Draw_Render(Vec2 currentStrokePoint, Vec2 brushOffset);
  /// Counts the first dot near the point that has not been counted, and returns whether there was one.
  bool countDotAt(Vec2 point);
  int coveredDotCount() const;

  /// Shows the whole mask. It stays until it is taken off.
  void complete();
  bool isComplete() const { return maskApplied; }
  /// Makes the mask a shade fainter. One that is unfinished cannot be gone on with afterwards.
  void thin(Mask& mask);
  /// Takes off whatever mask she wears, finished or not.
  void takeOff();

  Mask blueMask;
  Mask yellowMask;
  Mask sprayMask;

 private:
  struct Dot {
    Rect box;
    bool covered = false;
  };

  void reset();
  void clear();

  NodeList behindMasks_;
  RenderTexture& coverTexture;
  Sprite eraseBrush{"White_Dot.png"};
  Sprite& eraseDummy;
  std::vector<Dot> coverageDots;
  Vec2 previousStrokePoint{0, 0};
  bool coverStale_ = true;
  bool maskApplied = false;
};

}  // namespace glimmer
