/*
 * Declares the scene that owns the salon and knows which tool is in which finger. It implements
 * ToolHand privately, so treatments reach it only through the reference it gives them. Members are
 * initialised in the order of declaration, before the constructor body adds the treatments that
 * refer to salon_.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <vector>

#include "common/LoadingOverlay.h"
#include "common/Navigation.h"
#include "common/SceneLayer.h"
#include "spa/ToolPrompts.h"
#include "spa/Treatment.h"

namespace glimmer {

/// The spa. It hands each touch to the tray, the buttons or the treatment of the tool in hand.
class Spa_View : public SceneLayer, private ToolHand {
 public:
  Spa_View();

 private:
  template <class T>
  void addTreatment(std::initializer_list<SpaTool> tools);
  Sprite& createButton(const std::string& picture, Vec2 position);
  void Start_Vocal();
  void viewDone();

  void onTouchesBegan(const Touch& touch) override;
  void onTouchesMoved(const Touch& touch) override;
  void onTouchesEnded(const Touch& touch) override;
  void onTouchLost(const Touch& touch) override;
  void onKeyReleased(Key key) override;

  void touchTray(int finger);
  void touchButtons();
  void resetAllInNextPrev();
  // Both parts are needed, as toolFinger_ keeps its old value after the tool is gone.
  bool holdsTool(const Touch& touch) const { return currentTool != SpaTool::None && touch.id == toolFinger_; }

  void toolBegan(SpaTool tool) override;
  void toolEnd() override;
  void letGo() override { currentTool = SpaTool::None; }
  void lockInput(float seconds) override;
  void ShowOnShare() override { setButtonsVisible(true); }
  void HideOnShare() { setButtonsVisible(false); }
  void setButtonsVisible(bool visible);

  void leaveBy(Sprite& button, Destination destination);
  void navigate();

  Salon salon_{*this};
  ToolPrompts prompts_;
  std::vector<Treatment*> treatments_;
  // Holds the tools that can be picked up; creams, plates and bottles have no entry.
  std::map<SpaTool, Treatment*> treatmentOf_;
  Sprite& nextButton = createButton("Common_Setting_next.png", {704, 960});
  Sprite& menuButton = createButton("menu.png", {68, 960});
  LoadingOverlay& loadingLayer = LoadingOverlay::Create_Loading(*this);

  SpaTool currentTool = SpaTool::None;
  int toolFinger_ = 0;
  // Serves only to number the diagnostic lines in onTouchesEnded.
  int touchEndCount = 0;
  Destination navigationTarget = Destination::Hub;
};

}  // namespace glimmer
