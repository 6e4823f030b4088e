#pragma once

#include "common/ParticleSetup.h"
#include "common/SceneLayer.h"
#include "platform/scene/Skeleton.h"
#include "platform/scene/Sprite.h"
#include "shell/LanguageSelection.h"

namespace glimmer {

/// The title: the logo, the animated girl, the sound switches, language, share and play.
class MainScreen : public SceneLayer {
 public:
  MainScreen();

 private:
  void Create_PlayArea();
  void createGirl();
  void createLogo();
  Sprite& createButton(const std::string& picture, Vec2 position, float entranceDelay);
  void showSwitches();

  void Start_Vocal();
  void Idleanimation();
  void ShowPopup();
  void ShowMoreApp();
  void ReplaceScene();

  void onTouchesBegan(const Touch& touch) override;
  void onKeyReleased(Key key) override;
  void share();
  void switchEffects();
  void switchMusic();
  void openLanguagePopup();
  void play();
  void answerLogoTap();
  void wink();
  void playMood(const std::string& animation);

  /// Also the cool-down that the logo, the girl and the back key share.
  Sprite* Bg_Sprite = nullptr;
  Sprite* Title_Bg = nullptr;
  Sprite* Second_Bg = nullptr;
  Sprite* Main_Title = nullptr;
  Sprite* Title_Name = nullptr;
  Sprite* Vocal_Button = nullptr;
  Sprite* Multi_Button = nullptr;
  Sprite* Play_Button = nullptr;
  Sprite* Sound_Button = nullptr;
  Sprite* Share_Button = nullptr;
  Skeleton* Girl = nullptr;
  ParticleSetup* Particle_Layer = nullptr;
  /// Valid only while `isMultiLanguagePopupOpen`.
  LanguageSelection* Language_Popup = nullptr;
};

}  // namespace glimmer
