#pragma once

#include <string>

namespace glimmer {

/// The drawing surface that an application asks for; depths are in bits.
struct ViewAttributes {
  std::string name;
  int red = 0;
  int green = 0;
  int blue = 0;
  int alpha = 0;
  int depth = 0;
  int stencil = 0;
};

/// What a host runs. The host makes the view and an Engine, launches the application, and then drives the frames.
class Application {
 public:
  virtual ~Application() = default;

  /// Asked before any view or Engine exists.
  virtual ViewAttributes viewAttributes() const = 0;

  virtual void launch() = 0;
  virtual void enterBackground() = 0;
  virtual void enterForeground() = 0;

  /// For hosts, whose systems may report one change several times: only a real change is passed on.
  void setInBackground(bool inBackground) {
    if (inBackground == inBackground_) return;
    inBackground_ = inBackground;
    if (inBackground) {
      enterBackground();
    } else {
      enterForeground();
    }
  }
  bool inBackground() const { return inBackground_; }

 private:
  bool inBackground_ = false;
};

}  // namespace glimmer
