/*
 * A layer whose constructor already schedules its own departure.
 */
#pragma once

#include "platform/scene/Layer.h"

namespace glimmer {

class SplashActivity : public Layer {
 public:
  SplashActivity();

 private:
  void Navigate();
};

}  // namespace glimmer
