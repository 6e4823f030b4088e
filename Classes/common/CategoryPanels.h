#pragma once

#include <functional>
#include <string>
#include <vector>

#include "common/TilePanel.h"

namespace glimmer {

/// A button and a panel of tiles for each category of items. One panel is in view, and its button rocks.
class CategoryPanels : public Layer {
 public:
  struct Setup {
    /// The buttons' pictures are this pattern with 1, 2 and so on.
    const char* buttonPattern;
    const char* arrowSound;
    /// Where the panels wait that are not in view.
    Vec2 parkingPlace;
    /// The scene must take no touch for this long: panels and tiles are on the move.
    std::function<void(float seconds)> lockInput;
    std::function<void()> categoryOpened;
  };

  /// Adds them, still without a category, in front of the scene's play area.
  static CategoryPanels& create(Node& scene, Setup setup);

  explicit CategoryPanels(Setup setup) : setup_(std::move(setup)) {}

  /// Categories count from 0 in the order added, and the first starts open. `prompt` is said when it is opened.
  TilePanel& add(Vec2 buttonPosition, std::string prompt, std::unique_ptr<TilePanel> panel);

  int openCategory() const { return openCategory_; }
  TilePanel& openPanel() const { return *categories_[openCategory_].panel; }

  /// Works the button or the arrow under a point of the screen.
  void press(Vec2 point);

 private:
  struct Category {
    Sprite* button;
    TilePanel* panel;
    std::string prompt;
  };

  void open(int index);
  void slide(TilePanel& panel, ActionPtr motion);

  Setup setup_;
  std::vector<Category> categories_;
  int openCategory_ = 0;
};

}  // namespace glimmer
