#pragma once

#include <functional>

#include "platform/scene/Control.h"
#include "platform/scene/Sprite.h"

namespace glimmer {

/// An image button of a Menu.
class MenuItem : public Sprite {
 public:
  using Callback = std::function<void(MenuItem&)>;

  MenuItem(const std::string& picture, Callback callback) : Sprite(picture), callback_(std::move(callback)) {}

  void setEnabled(bool enabled) { enabled_ = enabled; }

 private:
  friend class Menu;

  bool usable() const { return enabled_ && showing(); }

  Callback callback_;
  bool enabled_ = true;
};

/// Image buttons. A touch that begins on one fires the button that it ends on; the hindmost wins an overlap.
class Menu : public Control {
 public:
  MenuItem& addItem(const std::string& picture, Vec2 position, MenuItem::Callback callback);

 private:
  bool press(Vec2 point) override;
  void slide(Vec2 point) override;
  void lift() override;
  MenuItem* firstUsableItem(const std::function<bool(const MenuItem&)>& matches);

  /// Only ever compared: the item may have been removed since.
  const MenuItem* underFinger_ = nullptr;
};

/// Adds an empty menu at the origin of `parent`.
inline Menu& createMenu(Node& parent, int zOrder = 0) { return parent.addChild(std::make_unique<Menu>(), zOrder); }

}  // namespace glimmer
