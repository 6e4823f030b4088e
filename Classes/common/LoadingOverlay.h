#pragma once

#include <string>

#include "platform/scene/Layer.h"

namespace glimmer {

/// The still picture that covers a scene while it leaves.
class LoadingOverlay : public Layer {
 public:
  /// Adds the overlay, parked, in front of everything in the scene.
  static LoadingOverlay& Create_Loading(Node& scene, const std::string& dotPicture = "Loading_dot_1.png");

  explicit LoadingOverlay(const std::string& dotPicture);

  /// Nothing hides it again.
  void Show_Loading() { setPosition({0, 0}); }
};

}  // namespace glimmer
