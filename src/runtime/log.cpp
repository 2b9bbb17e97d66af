#include "runtime/log.hpp"

#include <cstdio>

namespace qs {
namespace {

LogLevel g_threshold = LogLevel::Warning;
LogSink g_sink;

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

}  // namespace

void logMessage(LogLevel level, std::string_view message) {
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  if (level < g_threshold) return;
  std::fprintf(stderr, "quarvel %s: %.*s\n", levelName(level), static_cast<int>(message.size()),
               message.data());
}

void setLogThreshold(LogLevel level) { g_threshold = level; }
void setLogSink(LogSink sink) { g_sink = std::move(sink); }

}  // namespace qs
