/*
 * Tracks the button under the finger through press and slide, then fires it on lift.
 */
#include "platform/scene/Menu.h"

namespace glimmer {

MenuItem& Menu::addItem(const std::string& picture, Vec2 position, MenuItem::Callback callback) {
  MenuItem& item = addChild(std::make_unique<MenuItem>(picture, std::move(callback)));
  item.setPosition(position);
  return item;
}

bool Menu::press(Vec2 point) {
  slide(point);
  return underFinger_ != nullptr;
}

void Menu::slide(Vec2 point) {
  underFinger_ = firstUsableItem([&](const MenuItem& item) { return item.hit(point); });
}

void Menu::lift() {
  // Searches again instead of following the pointer, so a button removed, hidden or disabled
  // meanwhile does not fire.
  MenuItem* item = firstUsableItem([&](const MenuItem& candidate) { return &candidate == underFinger_; });
  if (item && item->callback_) item->callback_(*item);
}

MenuItem* Menu::firstUsableItem(const std::function<bool(const MenuItem&)>& matches) {
  MenuItem* found = nullptr;
  forEachNode([&](Node& node) {
    auto* item = dynamic_cast<MenuItem*>(&node);
    // Only direct children qualify, as hit() takes points in the space of the item's parent.
    if (!found && item && item->parent() == this && item->usable() && matches(*item)) found = item;
  });
  return found;
}

}  // namespace glimmer
