#pragma once

#include <vector>

#include "platform/kit/HintAnimation.h"
#include "spa/Treatment.h"

namespace glimmer {

/// The two removers and the tweezers, which clear eight blemishes each.
class Grooming : public Treatment {
 public:
  Grooming(Salon& sharedSalon, ToolHand& toolHand);

  void pickUp(SpaTool tool, Vec2 finger) override;
  void drag(SpaTool tool, Vec2 finger) override;
  void putDown(SpaTool tool) override;

 private:
  void removePimplesUnder(SpaTool remover);
  void pluckHairs();
  SpaFace::Blemishes& blemishesFor(SpaTool tool) const;
  /// A pimple's mark can be taken only when the pimple has gone.
  bool removable(SpaTool remover, size_t pimple) const;

  Sprite& removerDummy;
  // One of each for every pimple.
  std::vector<const Sprite*> removerTargets;
  std::vector<HintAnimation*> roundHints;
};

}  // namespace glimmer
