#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "platform/Application.h"
#include "platform/core/Handle.h"
#include "platform/graphics/Renderer.h"

namespace glimmer {

/// The largest 3:5 rectangle in the middle of an area: the shape in which the game looks right.
Rect gameViewIn(Vec2 area);

/// A window with a current OpenGL ES 3 context.
class Window {
 public:
  /// Without a size it is 3:5 and fits the display. Null, after an error line, if there is no display or no GL.
  [[nodiscard]] static std::unique_ptr<Window> open(const ViewAttributes& attributes, std::optional<PixelSize> size);

  void setIcon(const Image& icon);

  /// In the units of pointer events, which on a dense display are larger than pixels.
  Vec2 size() const;
  /// The pixels that the game fills.
  Surface view() const;

  void present();

 private:
  struct Video {
    Video() = default;
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  };

  Video video_;
  Handle<SDL_Window, SDL_DestroyWindow> window_;
  Handle<void, SDL_GL_DeleteContext> context_;
};

}  // namespace glimmer
