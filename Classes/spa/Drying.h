#pragma once

#include "spa/Treatment.h"

namespace glimmer {

/// The two towels, which wipe the shower's drops away.
class Drying : public Treatment {
 public:
  using Treatment::Treatment;

  void drag(SpaTool tool, Vec2 finger) override;
  void discard() override;

 private:
  void Towel_Tool(Vec2 finger);
  void finish(SpaTool tool);
};

}  // namespace glimmer
