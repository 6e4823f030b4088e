#pragma once

#include <fmt/core.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

namespace glimmer {

enum class LogLevel { Diagnostic, Error };

using LogSink = std::function<void(LogLevel, const std::string& line)>;

/// Writes errors, and diagnostics too if `verbose`, to standard error. A quiet one is in place from the start.
LogSink standardErrorLog(bool verbose, std::FILE* stream = stderr);

void setLogSink(LogSink sink);
void logLine(LogLevel level, const std::string& line);

template <class... Args>
void logDiagnostic(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Diagnostic, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace glimmer
