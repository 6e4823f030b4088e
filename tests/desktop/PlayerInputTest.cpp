/*
 * Feeds PlayerInput with SDL mouse, finger and key events and checks which touches and keys the
 * stage's listeners hear. The helpers build an event, send() passes it to take() with the window
 * size, and nextFrame() calls deliver() and returns what the listeners wrote down. A test thus
 * compares a whole frame, order included. Expected places lie in a design area of 768 by 1024
 * whose y grows upwards.
 */
#include "desktop/PlayerInput.h"

#include "PlatformTest.h"

namespace glimmer {

namespace {

class PlayerInputTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    const auto note = [this](const char* event) {
      // Captures event by value because this lambda outlives the call to note() whose parameter it
      // is.
      return [=, this](const Touch& touch) {
        heard_.push_back(fmt::format("{} {:.0f},{:.0f}", event, touch.location.x, touch.location.y));
        return true;
      };
    };
    stage().listen(TouchListener{note("began"), note("moved"), note("ended")});
    stage().listen(KeyListener{[this](Key key) { heard_.emplace_back(key == Key::Back ? "back" : "other key"); }});
  }

  void button(Uint32 type, PixelSize point, Uint8 which = SDL_BUTTON_LEFT, Uint32 device = 0) {
    SDL_Event event{};
    event.button.which = device;
    event.button.button = which;
    event.button.x = point.x;
    event.button.y = point.y;
    send(type, event);
  }

  void motion(PixelSize point, Uint32 buttons = SDL_BUTTON_LMASK) {
    SDL_Event event{};
    event.motion.state = buttons;
    event.motion.x = point.x;
    event.motion.y = point.y;
    send(SDL_MOUSEMOTION, event);
  }

  void finger(Uint32 type, int id, Vec2 fractions, SDL_TouchID device = 1) {
    SDL_Event event{};
    event.tfinger.touchId = device;
    event.tfinger.fingerId = id;
    event.tfinger.x = fractions.x;
    event.tfinger.y = fractions.y;
    send(type, event);
  }

  void key(Uint32 type, SDL_Keycode code) {
    SDL_Event event{};
    event.key.keysym.sym = code;
    send(type, event);
  }

  std::vector<std::string> nextFrame() {
    player_.deliver();
    return std::exchange(heard_, {});
  }

  Vec2 window{300, 500};

 private:
  void send(Uint32 type, SDL_Event event) {
    event.type = type;
    player_.take(event, window);
  }

  PlayerInput player_;
  std::vector<std::string> heard_;
};

TEST_F(PlayerInputTest, TheLargestThreeByFiveViewShowsTheDesignAreaAndItsBordersTakeNoPress) {
  const struct {
    Vec2 window;
    PixelSize topLeft, bottomRight;
  } cases[]{
      {{300, 500}, {0, 0}, {300, 500}}, {{1000, 500}, {350, 0}, {650, 500}}, {{600, 1400}, {0, 200}, {600, 1200}}};
  for (const auto& [size, topLeft, bottomRight] : cases) {
    window = size;
    // Starts one pixel outside the corner, so the move and lift after it must stay silent too. In
    // the 1000 by 500 window the view begins at x 350: 349 is border, 350 gives 0.
    button(SDL_MOUSEBUTTONDOWN, topLeft - 1);
    motion(bottomRight);
    button(SDL_MOUSEBUTTONUP, bottomRight);
    button(SDL_MOUSEBUTTONDOWN, topLeft);
    button(SDL_MOUSEBUTTONUP, bottomRight);
    EXPECT_THAT(nextFrame(), ElementsAre("began 0,1024", "ended 768,0"));
  }
}

TEST_F(PlayerInputTest, AFrameGetsOneMoveForEachFingerAndLosesNoPressOrLift) {
  finger(SDL_FINGERDOWN, 1, {0, 0});
  finger(SDL_FINGERDOWN, 2, {1, 0});
  for (const float down : {0.25f, 0.5f}) {
    finger(SDL_FINGERMOTION, 1, {0, down});
    finger(SDL_FINGERMOTION, 2, {1, down});
  }
  finger(SDL_FINGERUP, 1, {0, 0.5f});
  // Finger 1 has already moved in this frame, so its second move waits for the next one, and the
  // lift waits behind it to keep their order.
  finger(SDL_FINGERDOWN, 1, {0.5f, 0});
  finger(SDL_FINGERMOTION, 1, {0.5f, 1});
  finger(SDL_FINGERUP, 1, {0.5f, 1});
  EXPECT_THAT(nextFrame(), ElementsAre("began 0,1024", "began 768,1024", "moved 0,512", "moved 768,512", "ended 0,512",
                                       "began 384,1024"));
  EXPECT_THAT(nextFrame(), ElementsAre("moved 384,0", "ended 384,0"));
}

TEST_F(PlayerInputTest, EchoesHoveringOtherButtonsAndOtherKeysNeverReachTheGame) {
  // SDL can also report a touch as a mouse press and a mouse press as a touch; these device ids
  // mark such doubles.
  button(SDL_MOUSEBUTTONDOWN, {9, 9}, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  finger(SDL_FINGERDOWN, 1, {0.5f, 0.5f}, SDL_MOUSE_TOUCHID);
  button(SDL_MOUSEBUTTONDOWN, {9, 9}, SDL_BUTTON_RIGHT);
  motion({9, 9}, 0);
  // Nine key events, with a second press before each release, must add up to a single "back".
  for (const SDL_Keycode code : {SDLK_SPACE, SDLK_BACKSPACE, SDLK_ESCAPE}) {
    key(SDL_KEYDOWN, code);
    key(SDL_KEYDOWN, code);
    key(SDL_KEYUP, code);
  }
  EXPECT_THAT(nextFrame(), ElementsAre("back"));
}

}  // namespace

}  // namespace glimmer
