#pragma once

#include <jni.h>

#include "platform/bridge/Host.h"

namespace glimmer {

/// Carries the game's calls to the app's Java classes, which NativeGame.java lists. It serves the thread of `env`.
class JavaHost : public Host {
 public:
  explicit JavaHost(JNIEnv& env) : env_(env) {}

  void showMessageBox(const std::string& title, const std::string& text) override;
  std::string languageCode() const override;

 private:
  void perform(const HostCall& call) override;

  JNIEnv& env_;
};

}  // namespace glimmer
