/*
 * Opens the window with its OpenGL ES context, and works out which part of it the game fills. The
 * first size, the drawing and the pointer positions all rest on gameViewIn, so they agree on the
 * 3:5 view. In open, video, window and context are made in that order, and an early return
 * releases whatever has been made.
 */
#include "desktop/Window.h"

#include <algorithm>
#include <glm/common.hpp>
#include <string_view>

#include "platform/core/Log.h"

namespace glimmer {

namespace {

constexpr Vec2 kViewShape{3, 5};
// Caps only the default size; a requested size may be larger.
constexpr Vec2 kLargestFirstSize{768, 1280};
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;

PixelSize sizeThatFitsTheDisplay() {
  // These bounds stand if SDL cannot tell the display's own.
  SDL_Rect usable{0, 0, 1920, 1080};
  SDL_GetDisplayUsableBounds(0, &usable);
  const Vec2 room = glm::min(Vec2(usable.w, usable.h) * kShareOfDisplay, kLargestFirstSize);
  // Whole multiples of 3 by 5 keep the shape exact. A usable 1920 by 1080 leaves room for 768 by
  // 972, the view in it is 583.2 by 972, and the result is 582 by 970.
  return glm::floor(gameViewIn(room).size / kViewShape) * kViewShape;
}

/// Without a display SDL falls back on drivers that show nothing. They will do only for those who ask for them.
bool fellBackOnNoDisplay() {
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (!asked || *asked == '\0') && (driver == "offscreen" || driver == "dummy" || driver == "evdev");
}

// Must run before the window is created, because SDL chooses the window's pixel format by these
// attributes.
void askForContext(const ViewAttributes& attributes) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil);
}

}  // namespace

Rect gameViewIn(Vec2 area) {
  // The smaller scale makes both sides fit: 1000 by 1000 gives min(333.3, 200) = 200, so 600 by
  // 1000 in the middle.
  return Rect::around(area / 2.0f, kViewShape * std::min(area.x / kViewShape.x, area.y / kViewShape.y));
}

std::unique_ptr<Window> Window::open(const ViewAttributes& attributes, std::optional<PixelSize> size) {
  auto made = std::make_unique<Window>();
  // The driver may be asked for only once video has started, since its name is null until then.
  if (!made->video_.started || fellBackOnNoDisplay()) {
    logError("cannot open a window: {}", made->video_.started ? "there is no display" : SDL_GetError());
    return nullptr;
  }

  // The click that brings the window to the front is a touch like any other.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Keeps SDL from asking the X11 window manager to suspend compositing.
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  askForContext(attributes);
  const PixelSize first = size ? *size : sizeThatFitsTheDisplay();
  made->window_.reset(SDL_CreateWindow("Glimmerlane", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, first.x, first.y,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (made->window_) made->context_.reset(SDL_GL_CreateContext(made->window_.get()));
  // Covers a failed window too, as no context is tried without one.
  if (!made->context_) {
    logError("cannot open a window with OpenGL ES 3: {}", SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetSwapInterval(1);
  logDiagnostic("view {}: {} by {}", attributes.name, made->view().pixels.x, made->view().pixels.y);
  return made;
}

void Window::setIcon(const Image& icon) {
  Image copy = icon;
  // SDL wants mutable pixels and does not copy them here, so the copy must outlive the surface.
  // Each pixel has 32 bits, hence rows of four bytes times the width.
  const Handle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
      copy.pixels().data(), copy.width(), copy.height(), 32, copy.width() * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(window_.get(), surface.get());
}

Vec2 Window::size() const {
  PixelSize size{};
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return size;
}

Surface Window::view() const {
  PixelSize drawable{};
  SDL_GL_GetDrawableSize(window_.get(), &drawable.x, &drawable.y);
  const Rect view = gameViewIn(drawable);
  // The view can fall between pixels: a drawable of 1000 by 1001 gives a left edge of 199.7 and a
  // width of 600.6, rounded to 200 and 601.
  return {.corner = glm::round(view.origin), .pixels = glm::round(view.size)};
}

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace glimmer
