#include "desktop/ConsoleLog.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/core/Log.h"

namespace glimmer {

namespace {

bool librariesAreMuted = false;

/// Xlib ends the program by itself when the display is lost or refuses a GL request, and its last words were muted.
void reportSuddenExit() {
  if (librariesAreMuted) logError("the display or its OpenGL driver has failed; --verbose shows more");
}

}  // namespace

ConsoleLog::ConsoleLog(bool verbose) {
  const Handle<std::FILE, std::fclose> nowhere(std::fopen("/dev/null", "w"));
  if (!verbose && nowhere) console_.reset(fdopen(dup(STDERR_FILENO), "w"));
  if (console_) {
    std::setvbuf(console_.get(), nullptr, _IONBF, 0);
    dup2(fileno(nowhere.get()), STDERR_FILENO);
  }
  setLogSink(standardErrorLog(verbose, console_ ? console_.get() : stderr));
  librariesAreMuted = console_ != nullptr;
  std::atexit(reportSuddenExit);
}

ConsoleLog::~ConsoleLog() {
  librariesAreMuted = false;
  setLogSink(standardErrorLog(false));
  if (console_) dup2(fileno(console_.get()), STDERR_FILENO);
}

}  // namespace glimmer
