#pragma once

#include <functional>
#include <set>

#include "common/CategoryPanels.h"
#include "common/ParticleSetup.h"
#include "common/VoiceSlot.h"
#include "dressup/Character.h"
#include "platform/scene/Slider.h"

namespace glimmer {

/// All that the girl is dressed with: the five side panels, the hue slider, and what she says to a pick.
/// Points are the screen's.
class Wardrobe : public Node {
 public:
  struct Hooks {
    std::function<void(float seconds)> lockInput;
    /// Called once, when an item of every category has been put on.
    std::function<void()> everyCategoryUsed;
  };

  /// Adds its panels and its slider to the scene.
  Wardrobe(Node& scene, Character& girl, ParticleSetup& particleLayer, Hooks hooks);

  /// Works the category button or the arrow under the point.
  void press(Vec2 point);
  /// Picks the item under the point, and tells whether there was one.
  bool pickAt(Vec2 point);

  /// From now on nothing of it shows or reacts.
  void putAway();

 private:
  void CreateSidePannel();
  Category openCategory() const { return static_cast<Category>(panels.openCategory() + 1); }
  void categoryOpened();
  void showSlider(bool shown);
  void valueChanged(float hue);

  void pickStockItem(int item);
  void pickDesign(int design);
  void putOnOrTakeOff(int item);
  void celebrate();
  void CheckPArticle();

  void randum_Appreciation();
  void holdCompliments(float seconds);
  void random_Enable() { complimentHold = false; }

  Character& girl;
  ParticleSetup& particleLayer;
  Hooks hooks;
  CategoryPanels& panels;
  Slider& hueSlider;
  VoiceSlot voice;
  std::set<Category> categoryUsed;
  bool complimentHold = false;
  bool lookFinished = false;
};

}  // namespace glimmer
