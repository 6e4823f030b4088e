#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Layer.h"
#include "platform/scene/Menu.h"

namespace glimmer {

/// Buttons on a sliding layer, shown a page at a time between two arrows: the tool bar and the side panels.
class PagedPanel : public Layer {
 public:
  /// Switches the whole input off for so many seconds.
  using InputLock = std::function<void(float seconds)>;

  void slideIn() { slideTo({0, 0}); }
  void slideOut() { slideTo(layout_.outOfView); }

 protected:
  struct Layout {
    int Page_Size;
    Vec2 itemScale;
    Vec2 outOfView;
    float pageTurnLock;
  };

  struct Arrow {
    const char* picture;
    Vec2 position;
    Vec2 anchor;
  };

  PagedPanel(const Layout& layout, InputLock lockInput);

  MenuItem& addItem(const std::string& picture, Vec2 position, std::function<void()> tapped);
  /// To be called once all items are there.
  void addArrows(const Arrow& previous, const Arrow& next);

  /// Stops all that the items do. Those of the page grow to their size in the time given; the others vanish.
  void openPage(int page, float seconds);
  virtual void onPageOpened() {}

  /// How a button answers a tap.
  static void bounce(Node& button, Vec2 scale = {1, 1});

  std::vector<MenuItem*> Items;

 private:
  MenuItem& addArrow(const Arrow& arrow, int pages);
  void turnPage(MenuItem& arrow, int pages);
  void updateArrows();
  bool onPage(size_t item) const { return static_cast<int>(item) / layout_.Page_Size == Page; }
  void slideTo(Vec2 place);

  Layout layout_;
  InputLock lockInput_;
  Menu& Panel_Menu;
  MenuItem* Prev_Arrow = nullptr;
  MenuItem* Next_Arrow = nullptr;
  int Page = 0;
};

}  // namespace glimmer
