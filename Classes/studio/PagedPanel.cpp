/*
 * Shows one page of items by scale alone: items on the open page have their full size, and the
 * others are shrunk to zero. The arrows change the page and are greyed out at either end, and
 * sliding moves the whole layer with its items.
 */
#include "studio/PagedPanel.h"

#include "common/Buttons.h"
#include "platform/kit/Kit.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr int kMenuZ = 10;
constexpr float kSlideSeconds = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kBounceSeconds = 0.3f;
constexpr float kBounceScale = 1.1f;

void Button_Tap() { TapSound(); }

void setUsable(MenuItem& arrow, bool usable) {
  arrow.setEnabled(usable);
  arrow.setOpacity(usable ? kOpaque : kGreyedOut);
}

}  // namespace

PagedPanel::PagedPanel(const Layout& layout, InputLock lockInput)
    : layout_(layout), lockInput_(std::move(lockInput)), Panel_Menu(createMenu(*this, kMenuZ)) {}

MenuItem& PagedPanel::addItem(const std::string& picture, Vec2 position, std::function<void()> tapped) {
  MenuItem& item = Panel_Menu.addItem(picture, position, [tapped = std::move(tapped)](MenuItem&) { tapped(); });
  // Page is still 0, so with three to a page items 0 to 2 start at full size and item 3 at zero.
  item.setScale(onPage(Items.size()) ? layout_.itemScale : Vec2(0));
  Items.push_back(&item);
  return item;
}

void PagedPanel::addArrows(const Arrow& previous, const Arrow& next) {
  Prev_Arrow = &addArrow(previous, -1);
  Next_Arrow = &addArrow(next, +1);
  updateArrows();
}

MenuItem& PagedPanel::addArrow(const Arrow& arrow, int pages) {
  // Arrows go into the menu but not into Items, so a page turn never shrinks them.
  MenuItem& button =
      Panel_Menu.addItem(arrow.picture, arrow.position, [this, pages](MenuItem& tapped) { turnPage(tapped, pages); });
  button.setAnchor(arrow.anchor);
  return button;
}

void PagedPanel::turnPage(MenuItem& arrow, int pages) {
  lockInput_(layout_.pageTurnLock);
  Button_Tap();
  bounce(arrow);
  // The page is not checked here; updateArrows has already disabled an arrow that would lead too
  // far.
  openPage(Page + pages, kGrowSeconds);
}

void PagedPanel::openPage(int page, float seconds) {
  Page = page;
  for (size_t index = 0; index < Items.size(); ++index) {
    MenuItem& item = *Items[index];
    // Growth still running from an earlier turn would bring an item back after it has been hidden.
    item.stopActions();
    if (onPage(index)) {
      item.run(eased(backOut, scaleTo(seconds, layout_.itemScale)));
    } else {
      item.setScale(0);
    }
  }
  updateArrows();
  onPageOpened();
}

void PagedPanel::updateArrows() {
  setUsable(*Prev_Arrow, Page > 0);
  // With six items, two to a page, the last index is 5 and 5 / 2 = 2, so page 2 is the end.
  setUsable(*Next_Arrow, !onPage(Items.size() - 1));
}

void PagedPanel::bounce(Node& button, Vec2 scale) {
  button.run(sequence(scaleTo(0, scale * kBounceScale), eased(backOut, scaleTo(kBounceSeconds, scale))));
}

void PagedPanel::slideTo(Vec2 place) {
  // A slide the other way may still be running and would compete for the position.
  stopActions();
  run(moveTo(kSlideSeconds, place));
}

}  // namespace glimmer
