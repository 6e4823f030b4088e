#pragma once

#include <map>

#include "platform/scene/Sprite.h"
#include "spa/SpaTool.h"

namespace glimmer {

/// The counter at the bottom of the spa: its pages of icons, its arrows, and each tool as it looks in the hand.
class ToolTray {
 public:
  enum class Arrow { Next, Previous };

  explicit ToolTray(Node& stage);

  Sprite& icon(SpaTool tool) const { return *toolIcons.at(tool); }
  /// Parked while the tool is not in use.
  Sprite& inHand(SpaTool tool) const { return *inHandSprites.at(tool); }

  /// The tool that a touch there would pick up, if any.
  SpaTool toolAt(Vec2 point) const;
  /// A tool that is not usable is greyed out.
  void setUsable(SpaTool tool, bool usable) const;

  void takeOut(SpaTool tool, Vec2 finger) const;
  void carry(SpaTool tool, Vec2 finger) const;
  void flyHome(SpaTool tool) const;
  /// After the time the tool is gone from wherever it is, and its icon is back.
  void putBack(SpaTool tool, float seconds) const;
  /// The tool is gone at once; its icon comes back with its page.
  void putAway(SpaTool tool) const;

  bool canTurnPage(Arrow arrow, Vec2 point) const;
  void turnPage(Arrow arrow);

 private:
  void createIcons(Node& stage);
  void createInHandSprites(Node& stage);
  void Next_Previous_Touch() const;
  Sprite& spriteOf(Arrow arrow) const { return arrow == Arrow::Next ? *nextArrow : *prevArrow; }

  std::map<SpaTool, Sprite*> toolIcons;
  std::map<SpaTool, Sprite*> inHandSprites;
  Sprite* nextArrow = nullptr;
  Sprite* prevArrow = nullptr;
  Sprite* jarAndCloths_ = nullptr;
  int currentPage = 1;
};

}  // namespace glimmer
