/*
 * Carries out the game's requests to its host with SDL, GLib and the gallery folder. Of the calls
 * that reach perform, only the share and gallery methods have an effect.
 */
#include "desktop/DesktopHost.h"

#include <SDL.h>
#include <glib.h>

#include <array>
#include <cstdlib>

#include "desktop/Gallery.h"
#include "platform/bridge/demoClass.h"
#include "platform/core/Files.h"
#include "platform/core/Handle.h"
#include "platform/core/Log.h"

namespace glimmer {

namespace {

/// Leaves the viewer running on its own, with nothing to say on this program's streams.
void openOnDesktop(const std::filesystem::path& picture) {
  std::string opener = "xdg-open";
  std::string path = picture;
  // GLib wants mutable strings and a null at the end, so both strings are locals that outlive the
  // call.
  std::array<char*, 3> command{opener.data(), path.data(), nullptr};
  const auto flags =
      static_cast<GSpawnFlags>(G_SPAWN_SEARCH_PATH | G_SPAWN_STDOUT_TO_DEV_NULL | G_SPAWN_STDERR_TO_DEV_NULL);
  GError* failure = nullptr;
  if (g_spawn_async(nullptr, command.data(), nullptr, flags, nullptr, nullptr, nullptr, &failure) == FALSE) {
    // The handle frees the error once the line is logged.
    logError("cannot open {}: {}", path, Handle<GError, g_error_free>(failure)->message);
  }
}

}  // namespace

void DesktopHost::perform(const HostCall& call) {
  const bool sharing = call.method == demoClass::kShareMethod;
  if (!sharing && call.method != demoClass::kGalleryMethod) return;
  const auto copy = addToGallery(files().writablePath(call.argument.value_or("")), galleryFolder_);
  // Sharing opens the saved copy, so a copy that failed opens nothing.
  if (copy && sharing) openOnDesktop(*copy);
}

void DesktopHost::showMessageBox(const std::string& title, const std::string& text) {
  // Before the window exists there is no parent, and SDL then shows the box on its own.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), SDL_GL_GetCurrentWindow()) !=
      0) {
    logError("cannot show the message \"{}\": {}", text, SDL_GetError());
  }
}

std::string DesktopHost::languageCode() const {
  // The first variable that is set and not empty decides. "de_AT.UTF-8" gives "de", and so does
  // the list "de:en"; a value without any of the separators is kept whole.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || *value == '\0') continue;
    const std::string locale = value;
    return locale.substr(0, locale.find_first_of("_-.@:"));
  }
  return "";
}

}  // namespace glimmer
