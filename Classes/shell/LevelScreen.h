#pragma once

#include <array>

#include "common/ParticleSetup.h"
#include "common/SceneLayer.h"
#include "platform/scene/Sprite.h"
#include "shell/LanguageSelection.h"

namespace glimmer {

/// The hub: a garden with a place for each of the six activities.
class LevelScreen : public SceneLayer {
 public:
  LevelScreen();

 private:
  void Create_PlayArea();
  void createBoard(int level);
  Sprite& createButton(const std::string& picture, float y);
  void RandomBtnEffcet();
  void Cloud_move();
  static void Take_Photo();
  void DisplayAdd();

  void onTouchesBegan(const Touch& touch) override;
  void onKeyReleased(Key key) override;
  void BoardTapAction();
  void Open_Level();
  void goHome();
  void openLanguagePopup();

  static constexpr int kLevelCount = 6;

  /// Level n is element n - 1.
  std::array<Sprite*, kLevelCount> Level_Picture{};
  Sprite* Home_Button = nullptr;
  Sprite* Multi_Button = nullptr;
  ParticleSetup* Particle_Layer = nullptr;
  /// Valid only while `isMultiLanguagePopupOpen`.
  LanguageSelection* Language_Popup = nullptr;
};

}  // namespace glimmer
