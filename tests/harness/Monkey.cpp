/*
 * Drives the game with random input and throws as soon as a check fails. haunt repeats visits
 * until its events are used up; a visit finds the scene, may hand it to a scripted player for a
 * while, then draws moves by weight until the stay is over, and returns to the hub. Each event
 * sent to the game is followed by endEvent, which counts it, usually steps a frame and checks. The
 * monkey's own choices come from one seeded generator, so adding or reordering a draw changes the
 * rest of a run.
 */
#include "harness/Monkey.h"

#include <fmt/ranges.h>

#include <glm/geometric.hpp>
#include <stdexcept>

#include "harness/DressUpPlayer.h"
#include "harness/NecklacePlayer.h"
#include "harness/PlayThrough.h"
#include "harness/SpaPlayer.h"
#include "harness/StudioPlayer.h"
#include "shell/AndroidJNI.h"

namespace glimmer {

namespace {

constexpr Rect kScreen{{0, 0}, kDesignSize};
/// Where tools do their work, in the spa and the studio alike.
constexpr Rect kWorkArea{{200, 120}, {440, 500}};
/// A finger that is down can leave the window.
constexpr Rect kBeyondScreen{{-600, -600}, {2000, 2200}};

/// How the names of the pictures that lead out of a scene begin.
constexpr std::string_view kWaysOut[]{
    "menu.png", "home.png",  "done.png", "Common_Setting_next",     "M_play",
    "LS_Level", "Language_", "next.png", "DP_Necklesh_thumb_1.png", "DP_Shoes_thumb_1.png"};

constexpr int kLongestStay = 1500;
constexpr int kMovesInPassing = 12;

/// The long tasks, whose later steps chance alone would hardly reach.
struct Task {
  Destination scene;
  int frames;
  void (*play)(Game&);
};

constexpr Task kTasks[]{
    {Destination::Spa, 5000,
     [](Game& game) {
       game.wait(1.3s);
       SpaPlayer(game).doEverything();
     }},
    {Destination::Studio, 2500, [](Game& game) { StudioPlayer(game).doWholeMakeover(); }},
    {Destination::NecklaceDesign, 2000, [](Game& game) { NecklacePlayer(game).design(); }},
    {Destination::DressUp, 1200,
     [](Game& game) {
       DressUpPlayer player(game);
       player.waitForStart();
       for (const Category category : {Category::Dress, Category::Hair, Category::Muffler}) player.pick(category, 1);
       player.finish();
     }},
};

Rect onScreen(const Node& node) { return transformed(node.toScreen(), Rect{{0, 0}, node.size()}); }

// Matched by beginning. The full name DP_Shoes_thumb_1.png in the list keeps the tile of item 10
// from counting as a way out.
bool isWayOut(const Sprite& sprite) {
  const std::string name = std::filesystem::path(sprite.picture()).filename();
  return std::ranges::any_of(kWaysOut, [&](std::string_view start) { return name.starts_with(start); });
}

}  // namespace

Monkey::Monkey(Game& game, std::uint32_t seed) : game_(game), way_(game), dice_(seed) {}

// A fault thrown while a scripted player is at work leaves the hook set; without this it would go
// on counting and could throw in a later step.
Monkey::~Monkey() { game_.afterEachFrame = nullptr; }

void Monkey::haunt(Destination scene, long events) {
  eventsLeft_ = events;
  game_.launch(dice_());
  try {
    while (eventsLeft_ > 0) visit(scene);
  } catch (const std::runtime_error& fault) {
    throw std::runtime_error(
        fmt::format("after {} events, in {}: {}", events - eventsLeft_, nameOf(way_.whereabouts()), fault.what()));
  }
}

void Monkey::visit(Destination scene) {
  if (oneIn(10)) {
    game_.launch(dice_());
    playInPassing();
  }
  if (scene == Destination::DressUp && oneIn(3)) PlayThrough(game_).makeDesigns();
  way_.goTo(scene);
  if (oneIn(2)) takeOverFromAPlayer(scene);

  // Zero opens the ways out at once, else they stay shut for up to 1499 events. The count runs on
  // below zero, and the stay is broken off at -1500: a draw of 900 lasts about 2400 events at
  // most.
  eventsBeforeLeaving_ = oneIn(3) ? 0 : below(kLongestStay);
  while (eventsLeft_ > 0 && eventsBeforeLeaving_ > -kLongestStay && way_.whereabouts() == scene) makeAMove();
  playInPassing();
  way_.goToHub();
  check();
}

/// Gives the splash, the fades and the first moments of a scene their share of events.
void Monkey::playInPassing() {
  for (int moves = below(kMovesInPassing); moves > 0; --moves) makeAMove();
  liftBoth();
}

/// A player begins the scene's task and is cut short at some frame, perhaps with a tool in hand.
void Monkey::takeOverFromAPlayer(Destination scene) {
  const auto task = std::ranges::find(kTasks, scene, &Task::scene);
  if (task == std::end(kTasks)) return;

  // Not derived from std::runtime_error, so haunt reports a fault of the player but does not take
  // the cut for one.
  struct CutShort {};
  // Thrown after a frame is finished, not in the middle of the engine's work: a draw of 2 lets two
  // frames pass and cuts at the third. A player who is done sooner is not cut.
  game_.afterEachFrame = [framesLeft = below(task->frames)]() mutable {
    if (framesLeft-- == 0) throw CutShort();
  };
  try {
    task->play(game_);
  } catch (const CutShort&) {
    // The player may have left its finger on the screen, so this one counts as down and a later
    // lift will end that touch.
    fingers_[0].down = true;
  }
  game_.afterEachFrame = nullptr;
}

void Monkey::makeAMove() {
  static constexpr std::pair<int, void (Monkey::*)()> kMovesInAHundred[]{
      {30, &Monkey::tap},           {8, &Monkey::tapAgain},  {5, &Monkey::tapWithBoth},
      {10, &Monkey::drag},          {4, &Monkey::scribble},  {8, &Monkey::holdOrLetGo},
      {28, &Monkey::wait},          {3, &Monkey::pressBack}, {1, &Monkey::visitBackground},
      {1, &Monkey::callFromTheApp}, {2, &Monkey::draw},
  };
  // The shares add up to 100, so every roll finds a move: 40 drops to 10, then 2, then -3, which
  // is tapWithBoth.
  int roll = below(100);
  for (const auto& [share, move] : kMovesInAHundred) {
    roll -= share;
    if (roll < 0) return (this->*move)();
  }
}

void Monkey::tap() {
  lastTap_ = aimToPress();
  tapAgain();
}

void Monkey::tapAgain() {
  Finger& finger = anyFinger();
  press(finger, lastTap_);
  lift(finger);
}

void Monkey::tapWithBoth() {
  for (Finger& finger : fingers_) press(finger, aimToPress());
  lift(anyFinger());
  liftBoth();
}

void Monkey::drag() {
  Finger& finger = anyFinger();
  if (!finger.down) press(finger, aimToPress());
  slide(finger, oneIn(10) ? pointIn(kBeyondScreen) : aim());
  if (!oneIn(4)) lift(finger);
}

void Monkey::scribble() {
  Finger& finger = anyFinger();
  if (!finger.down) press(finger, aimToPress());
  for (int strokes = below(12); strokes >= 0; --strokes) slide(finger, pointIn(kWorkArea));
  if (!oneIn(4)) lift(finger);
}

void Monkey::holdOrLetGo() {
  Finger& finger = anyFinger();
  finger.down ? lift(finger) : press(finger, aimToPress());
}

/// Mostly about as long as the scenes lock their input, so that events fall on both sides of an unlocking.
void Monkey::wait() {
  game_.step(below(oneIn(10) ? 300 : 70));
  check();
}

void Monkey::pressBack() {
  // The back key is a way out too, so it waits until the others are open.
  if (eventsBeforeLeaving_ > 0) return;
  input().keyReleased(Key::Back);
  endEvent();
}

void Monkey::visitBackground() {
  game_.delegate.enterBackground();
  endEvent();
  if (oneIn(2)) liftBoth();
  if (oneIn(2)) callFromTheApp();
  game_.delegate.enterForeground();
  endEvent();
}

void Monkey::callFromTheApp() {
  constexpr std::array kNotices{AndroidJNI::isAdColonyAdAvailable, AndroidJNI::AdColonyVideoShown,
                                AndroidJNI::saveShareCallback};
  oneIn(3) ? kNotices[below(kNotices.size())]() : AndroidJNI::ScaleMyView(std::to_string(80 + below(20)));
  endEvent();
}

void Monkey::draw() { Game::screen({96, 128}); }

void Monkey::press(Finger& finger, Vec2 place) {
  // Ends a touch still held, so that the game does not get two beginnings in a row for one finger.
  lift(finger);
  finger.down = true;
  input().touchBegan(finger.id, finger.place = place);
  endEvent();
}

void Monkey::slide(Finger& finger, Vec2 goal) {
  const Vec2 from = finger.place;
  // At least one move, so the finger reaches the goal and nothing is divided by zero. A distance
  // of 400 at a drawn pace of 100 makes five moves of 80 points.
  const int moves = 1 + static_cast<int>(glm::distance(from, goal)) / (30 + below(150));
  for (int done = 1; done <= moves; ++done) {
    finger.place = glm::mix(from, goal, static_cast<float>(done) / static_cast<float>(moves));
    input().touchMoved(finger.id, finger.place);
    endEvent();
  }
}

void Monkey::lift(Finger& finger) {
  if (!std::exchange(finger.down, false)) return;
  input().touchEnded(finger.id, finger.place);
  endEvent();
}

void Monkey::liftBoth() {
  for (Finger& finger : fingers_) lift(finger);
}

/// Now and then the next event comes in the same frame.
void Monkey::endEvent() {
  --eventsLeft_;
  --eventsBeforeLeaving_;
  if (!oneIn(4)) game_.step();
  check();
}

void Monkey::check() {
  if (const auto errors = game_.takeErrors(); !errors.empty()) throw std::runtime_error(errors.front());

  // The records would grow without end.
  game_.forget();
  // Loops are kept, as the test below needs them; other effects may be forgotten.
  std::erase_if(game_.speaker.playing, [](const auto& entry) { return entry.second.repeat != Repeat::Loop; });

  // The home button hides while a tool is in hand.
  const auto holdsTool = [this] { return std::ranges::any_of(fingers_, &Finger::down) && !game_.shows("menu.png"); };
  // One loop is allowed while a finger is down and the home button is hidden; two at once are a
  // fault in any case.
  if (const auto loops = game_.loopsPlaying(); !loops.empty() && (loops.size() > 1 || !holdsTool())) {
    throw std::runtime_error(fmt::format("{} outlives its tool", loops));
  }
}

/// Mostly at something that shows, sometimes at something hidden or at nothing.
Vec2 Monkey::aim() {
  const bool hiddenToo = oneIn(8);
  // The screen itself is always a target, so the draw below has something to choose from.
  std::vector<Rect> targets{kScreen};
  for (const Sprite* sprite : game_.nodes<Sprite>()) {
    if (!hiddenToo && (!sprite->showing() || sprite->opacity() == 0)) continue;
    if (const Rect box = onScreen(*sprite); box.intersects(kScreen)) targets.push_back(box);
  }
  const Rect target = targets[below(static_cast<int>(targets.size()))];
  const Vec2 point = pointIn(oneIn(2) ? target : Rect::around(target.origin + target.size / 2.0f, target.size / 4.0f));
  return glm::clamp(point, kScreen.origin, kScreen.farCorner());
}

Vec2 Monkey::aimToPress() {
  const Vec2 point = aim();
  const auto leadsOut = [&](const Sprite* sprite) { return onScreen(*sprite).contains(point) && isWayOut(*sprite); };
  // Aims anew until the point is off every way out, hidden ones included; once the stay is over,
  // the first point stands.
  return eventsBeforeLeaving_ > 0 && std::ranges::any_of(game_.nodes<Sprite>(), leadsOut) ? aimToPress() : point;
}

Vec2 Monkey::pointIn(const Rect& area) {
  std::uniform_real_distribution<float> fraction;
  // Braces fix the order of the two draws, x before y, so the same seed gives the same point.
  return area.origin + area.size * Vec2{fraction(dice_), fraction(dice_)};
}

}  // namespace glimmer
