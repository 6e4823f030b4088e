/*
 * Passes log lines to one sink that the whole program shares and may replace. The sink is built on
 * first use, so logging works even while other static objects are being set up.
 */
#include "platform/core/Log.h"

namespace glimmer {

namespace {

LogSink& currentSink() {
  static LogSink sink = standardErrorLog(false);
  return sink;
}

}  // namespace

LogSink standardErrorLog(bool verbose, std::FILE* stream) {
  return [=](LogLevel level, const std::string& line) {
    const bool error = level == LogLevel::Error;
    if (error || verbose) std::fprintf(stream, "%s%s\n", error ? "error: " : "", line.c_str());
  };
}

void setLogSink(LogSink sink) { currentSink() = std::move(sink); }

void logLine(LogLevel level, const std::string& line) { currentSink()(level, line); }

}  // namespace glimmer
