/*
 * Reads the command line into Options that already hold their defaults, so the parser overwrites
 * only what the player names. Faults found by the checks are thrown inside parse, and parseOptions
 * turns them into an exit status.
 */
#include "desktop/Options.h"

#include <glib.h>

#include <CLI/CLI.hpp>
#include <regex>

#include "platform/core/Log.h"

namespace glimmer {

namespace fs = std::filesystem;

namespace {

constexpr int kUsageError = 2;
constexpr int kSmallestSide = 60;
constexpr int kLargestSide = 8192;

fs::path picturesFolder() {
  const char* named = g_get_user_special_dir(G_USER_DIRECTORY_PICTURES);
  // GLib gives null when the desktop has no pictures folder configured.
  return named ? named : fs::path(g_get_home_dir()) / "Pictures";
}

PixelSize parseSize(const std::string& text) {
  std::smatch sides;
  // The whole text must match, and five digits keep stoi from overflowing. "720x1200" passes;
  // "50x100" matches too, but its side below 60 leads to the same error as a malformed text.
  if (std::regex_match(text, sides, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
    const PixelSize size{std::stoi(sides[1]), std::stoi(sides[2])};
    if (std::min(size.x, size.y) >= kSmallestSide && std::max(size.x, size.y) <= kLargestSide) return size;
  }
  throw CLI::ValidationError(
      "--size", fmt::format("\"{}\" is not WxH with sides from {} to {}", text, kSmallestSide, kLargestSide));
}

// To the parser an empty answer means valid, and any other text is the error.
std::string notEmpty(const std::string& folder) { return folder.empty() ? "needs the name of a folder" : ""; }

}  // namespace

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
  Options options{.size = std::nullopt,
                  .dataFolder = fs::path(g_get_user_data_dir()) / "glimmerlane",
                  .galleryFolder = picturesFolder() / "Glimmerlane"};

  CLI::App parser("Glimmerlane, a makeover game. The mouse is a finger, and Escape goes back.", "glimmerlane");
  const auto addFolder = [&](const char* name, fs::path& folder, const char* purpose) {
    // The parser keeps a reference to the folder and writes to it during parse, while the default
    // in the help text is fixed here.
    parser.add_option(name, folder, fmt::format("{} (default {})", purpose, folder.string()))
        ->check(notEmpty)
        ->type_name("DIR");
  };
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = parseSize(text); },
          "Size of the window (default 3:5, fitted to the display)")
      ->type_name("WxH");
  addFolder("--data-dir", options.dataFolder, "Folder for settings and saved designs");
  addFolder("--gallery-dir", options.galleryFolder, "Folder for photos");
  parser.add_flag("--verbose", options.verbose, "Log sounds, host calls and diagnostics to standard error");

  try {
    parser.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return parser.exit(help);
  } catch (const CLI::ParseError& fault) {
    logError("{} (see --help)", fault.what());
    return kUsageError;
  }
  return options;
}

}  // namespace glimmer
