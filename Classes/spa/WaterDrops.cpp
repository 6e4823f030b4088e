/*
 * Each drop loops for good through a random pause, a trickle and a hide, while its state decides
 * whether that loop can be seen. Showing fades the hidden drops in, wiping removes the wet ones
 * that the cloth touches, and hiding resets them all.
 */
#include "spa/WaterDrops.h"

#include "platform/core/Random.h"
#include "platform/scene/Actions.h"

namespace glimmer {

namespace {

constexpr Vec2 kPlaces[]{{306, 670}, {351, 660}, {409, 670}, {366, 675}, {415, 665}, {369, 661},
                         {500, 629}, {321, 577}, {490, 433}, {384, 592}, {503, 569}, {404, 465},
                         {290, 442}, {348, 410}, {440, 421}, {346, 376}, {450, 426}, {425, 447}};

constexpr int kDropZ = 16;
constexpr float kShortestPause = 0.5f;
constexpr float kLongestPause = 1.5f;
constexpr float kTrickleSeconds = 2;
constexpr Vec2 kTrickleReach{0, 8};
constexpr float kFadeInSeconds = 1;

}  // namespace

WaterDrops::WaterDrops(Node& stage) {
  for (const Vec2 place : kPlaces) {
    Sprite& sprite = createSprite(stage, "phase4_Water_Drop_animation.png", place, kDropZ);
    // The drop at height 670 first trickles to 662, then jumps to 678, where each later trickle
    // starts.
    sprite.run(
        forever(sequence(delay(chance().between(kShortestPause, kLongestPause)), show(),
                         moveTo(kTrickleSeconds, place - kTrickleReach), moveTo(0, place + kTrickleReach), hide())));
    drops_.push_back({sprite});
  }
  Hide_Water_Drops();
}

void WaterDrops::Show_Water_Drops() {
  for (Drop& drop : drops_) {
    // Wet drops are passed over too, so a repeated call starts no second fade and keeps the id of
    // the first.
    if (drop.state != State::Hidden) continue;
    drop.state = State::Wet;
    drop.sprite.setVisible(true);
    drop.fadeIn = drop.sprite.run(fadeTo(kFadeInSeconds, kOpaque));
  }
}

void WaterDrops::Hide_Water_Drops() {
  for (Drop& drop : drops_) drop.vanish(State::Hidden);
}

void WaterDrops::wipe(const Rect& cloth) {
  for (Drop& drop : drops_) {
    if (drop.state == State::Wet && drop.sprite.boundingBox().intersects(cloth)) drop.vanish(State::Wiped);
  }
}

// A hidden drop does not count as wiped, so this is false until a shower has come.
bool WaterDrops::allWiped() const {
  return std::ranges::all_of(drops_, [](const Drop& drop) { return drop.state == State::Wiped; });
}

/// The trickle goes on and shows the sprite again and again, so it is the opacity that keeps a drop away.
void WaterDrops::Drop::vanish(State newState) {
  state = newState;
  // A fade still running would raise the opacity again.
  sprite.stopAction(fadeIn);
  sprite.setOpacity(0);
  sprite.setVisible(false);
}

}  // namespace glimmer
