#include "platform/scene/Menu.h"

namespace glimmer {

MenuItem& Menu::addItem(const std::string& picture, Vec2 position, MenuItem::Callback callback) {
  MenuItem& item = addChild(std::make_unique<MenuItem>(picture, std::move(callback)));
  item.setPosition(position);
  items_.push_back(&item);
  return item;
}

bool Menu::press(Vec2 point) {
  slide(point);
  return underFinger_ != nullptr;
}

void Menu::slide(Vec2 point) {
  const auto found =
      std::ranges::find_if(items_, [&](const MenuItem* item) { return item->usable() && item->hit(point); });
  underFinger_ = found == items_.end() ? nullptr : *found;
}

void Menu::lift() {
  if (underFinger_ && underFinger_->usable() && underFinger_->callback_) underFinger_->callback_(*underFinger_);
}

}  // namespace glimmer
