#pragma once

#include <optional>
#include <string>

#include "platform/core/Service.h"

namespace glimmer {

enum class JavaClass { HostActivity, BaseActivity, AndroidJNI, Analytics };

/// A call of a static method of the app's Java side. Results are dropped.
struct HostCall {
  JavaClass owner;
  std::string method;
  std::optional<std::string> argument = std::nullopt;
  /// The method's result is the activity rather than void.
  bool returnsActivity = false;
};

/// The app around the game: Java on a device, a stand-alone program on the desktop.
class Host : public Service<Host> {
 public:
  virtual ~Host() = default;

  /// Logs the call and carries it out. A method that the host lacks does nothing.
  void call(const HostCall& call);

  virtual void showMessageBox(const std::string& title, const std::string& text) = 0;

  /// Such as "en". Empty, or no language's code at all, if the system names none.
  virtual std::string languageCode() const = 0;

 protected:
  virtual void perform(const HostCall& call) = 0;
};

inline Host& host() { return Host::current(); }

}  // namespace glimmer
