#pragma once

#include "platform/scene/Layer.h"

namespace glimmer {

/// The language popup. It keeps `isMultiLanguagePopupOpen`, which is therefore never set without a popup.
class LanguageSelection : public Layer {
 public:
  static bool offers(int languageId);

  LanguageSelection();
  ~LanguageSelection() override;

  /// Removes the popup and brings back the promotions that it put away.
  void close();

 private:
  void Button_TouchMethod(Node& button, int languageId);
  void navigate();

  bool open_ = true;
};

}  // namespace glimmer
