/*
 * Starts the game on the desktop: it reads the options, builds what the game needs one piece after
 * another, and runs the main loop until the window closes. Each step in play that fails ends the
 * run with a failure status. The pieces are destroyed in reverse order, so the engine goes before
 * the speaker and the window, and the log goes last.
 */
#include <cstdlib>
#include <random>
#include <utility>

#include "desktop/ConsoleLog.h"
#include "desktop/DataFolder.h"
#include "desktop/DesktopHost.h"
#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "platform/audio/MixerSpeaker.h"
#include "platform/core/Log.h"
#include "platform/graphics/Png.h"
#include "shell/GameDelegate.h"

namespace glimmer {
namespace {

namespace fs = std::filesystem;

/// Beside the program in a build folder, or under its prefix once installed.
std::optional<fs::path> findAssets() {
  std::error_code ignored;
  const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
  const fs::path beside = programFolder / "assets";
  // A program in prefix/bin finds prefix/share/glimmerlane/assets.
  const fs::path installed = programFolder.parent_path() / "share/glimmerlane/assets";
  for (const fs::path& folder : {beside, installed}) {
    if (!namesIn(folder).empty()) return folder;
  }
  logError("no assets folder at {} or {}", beside.string(), installed.string());
  return std::nullopt;
}

// When the handler runs, the locals are already gone, so ConsoleLog has restored standard error
// and the message goes there.
int play(const Options& options) try {
  const ConsoleLog log(options.verbose);
  const auto assets = findAssets();
  if (!assets) return EXIT_FAILURE;

  DesktopHost host(options.galleryFolder);
  // Claimed before the window opens, so a second copy ends without showing one.
  auto dataFolderLock = claimDataFolder(options.dataFolder, host);
  if (!dataFolderLock) return EXIT_FAILURE;

  GameDelegate game;
  const auto window = Window::open(game.viewAttributes(), options.size);
  if (!window) return EXIT_FAILURE;
  // The icon is optional: the game runs without it.
  if (const auto icon = loadPng(*assets / "Icon.png")) window->setIcon(*icon);

  MixerSpeaker speaker;
  Engine engine(*assets, options.dataFolder, std::move(*dataFolderLock), speaker, std::random_device()());
  game.launch();
  MainLoop(*window, engine, game).run();
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  logError("{}", fault.what());
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace glimmer

int main(int argc, char** argv) {
  const auto parsed = glimmer::parseOptions(argc, argv);
  const auto* options = std::get_if<glimmer::Options>(&parsed);
  // The variant holds the exit status whenever it holds no options, so the second pointer is not
  // null.
  return options ? glimmer::play(*options) : *std::get_if<int>(&parsed);
}
