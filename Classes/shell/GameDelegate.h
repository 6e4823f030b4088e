#pragma once

#include "platform/Application.h"

namespace glimmer {

/// The game's entry: it prepares what every scene takes for granted and follows the app's life cycle.
class GameDelegate : public Application {
 public:
  ViewAttributes viewAttributes() const override;
  void launch() override;
  void enterBackground() override;
  void enterForeground() override;
};

}  // namespace glimmer
