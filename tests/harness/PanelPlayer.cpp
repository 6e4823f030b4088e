/*
 * Works a panel that is paged with two arrows, whose pictures are given at construction. A tile is
 * searched for forwards to the last page and then backwards to the first, so it is found from
 * whichever page is open, and tapTile throws only after both ways have failed.
 */
#include "harness/PanelPlayer.h"

#include <stdexcept>

#include "common/Buttons.h"
#include "common/TilePanel.h"
#include "platform/scene/Slider.h"

namespace glimmer {

namespace {

constexpr const char* kThumb = "hue_slider_scroll_btn_sel.png";

}  // namespace

bool PanelPlayer::hasNextPage() const { return ready(game_.sprite(nextArrow_)); }

bool PanelPlayer::hasPreviousPage() const { return ready(game_.sprite(prevArrow_)); }

Sprite* PanelPlayer::tile(const std::string& picture) const {
  for (Sprite* sprite : game_.spritesInView(picture)) {
    if (dynamic_cast<TilePanel*>(sprite->parent())) return sprite;
  }
  return nullptr;
}

void PanelPlayer::tint(float place) {
  const Slider& slider = *game_.nodes<Slider>().at(0);
  // The place runs along the slider's own x axis, and toScreen turns that into the upright track.
  game_.drag(Game::centreOf(game_.sprite(kThumb)), {transformed(slider.toScreen(), slider.size() * Vec2(place, 0.5f))});
}

bool PanelPlayer::showsSlider() const { return game_.shows(kThumb); }

void PanelPlayer::openCategory(const std::string& button) {
  // The button of the open category rocks, so one that is not idle needs no tap.
  const bool rocking = !game_.sprite(button).idle();
  if (!rocking) tapAndWait(button, 1.55s);
}

void PanelPlayer::tapTile(const std::string& picture, Game::Seconds thenWait) {
  while (!tile(picture) && hasNextPage()) nextPage();
  while (!tile(picture) && hasPreviousPage()) previousPage();
  if (!tile(picture)) throw std::runtime_error(picture + " is on no page");
  game_.tap(Game::centreOf(*tile(picture)));
  game_.wait(thenWait);
}

void PanelPlayer::tapAndWait(const std::string& picture, Game::Seconds time) {
  game_.tapOn(picture);
  game_.wait(time);
}

}  // namespace glimmer
