#pragma once

#include <filesystem>

#include "platform/bridge/Host.h"

namespace glimmer {

/// Stands in for the Java side. Pictures go to a gallery folder; advertisements, promotions and analytics go nowhere.
class DesktopHost : public Host {
 public:
  explicit DesktopHost(std::filesystem::path galleryFolder) : galleryFolder_(std::move(galleryFolder)) {}

  void showMessageBox(const std::string& title, const std::string& text) override;
  std::string languageCode() const override;

 private:
  void perform(const HostCall& call) override;

  std::filesystem::path galleryFolder_;
};

}  // namespace glimmer
