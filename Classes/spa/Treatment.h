#pragma once

#include "spa/Salon.h"
#include "spa/SpaTool.h"

namespace glimmer {

/// What a treatment may ask of the scene about the tool in hand.
class ToolHand {
 public:
  /// Takes the tool from the tray, and lets the girl say what it is for.
  virtual void toolBegan(SpaTool tool) = 0;
  /// Sends the tool in hand home, and locks input while it flies.
  virtual void toolEnd() = 0;
  /// Empties the hand, and leaves the tool where it is.
  virtual void letGo() = 0;

  /// An unlocking that is still pending keeps its time.
  virtual void lockInput(float seconds) = 0;
  /// Shows the menu and next buttons, which hide while a tool is in use.
  virtual void ShowOnShare() = 0;

 protected:
  ~ToolHand() = default;
};

/// What one family of tools does to her face. `finger` is always the touch that holds the tool.
class Treatment : public Node {
 public:
  Treatment(Salon& sharedSalon, ToolHand& toolHand) : salon(sharedSalon), hand(toolHand) {}

  virtual void pickUp(SpaTool tool, Vec2 /*finger*/) { hand.toolBegan(tool); }
  /// The in-hand sprite has followed the finger already.
  virtual void drag(SpaTool tool, Vec2 finger) = 0;
  /// The tool is sent home, whether its work is done or the finger has lifted.
  virtual void putDown(SpaTool) {}
  /// The page is turned: unfinished work is thrown away.
  virtual void discard() {}

 protected:
  void startShower(SpaTool shower, Vec2 finger) {
    salon.loopToolSound("Shower.mp3");
    hand.toolBegan(shower);
    salon.showerJet.turnOn(salon.tray.inHand(shower), finger);
  }

  Salon& salon;
  ToolHand& hand;
};

}  // namespace glimmer
