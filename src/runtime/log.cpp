#include "runtime/log.hpp"

#include <array>
#include <cstdio>
#include <fstream>

namespace qs {
namespace {

LogLevel g_threshold = LogLevel::Warning;
LogSink g_sink;
std::ofstream g_file;

constexpr std::array<std::pair<LogLevel, std::string_view>, 4> kLevelNames{{
    {LogLevel::Debug, "debug"},
    {LogLevel::Info, "info"},
    {LogLevel::Warning, "warning"},
    {LogLevel::Error, "error"},
}};

std::string_view levelName(LogLevel level) {
  for (const auto& [l, name] : kLevelNames)
    if (l == level) return name;
  return "?";
}

}  // namespace

void logMessage(LogLevel level, std::string_view message) {
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  if (level < g_threshold) return;
  const std::string_view name = levelName(level);
  std::fprintf(stderr, "quarvel %.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(message.size()), message.data());
  // Flushed line by line: the file is most wanted after a crash.
  if (g_file.is_open()) g_file << "quarvel " << name << ": " << message << std::endl;
}

void setLogThreshold(LogLevel level) { g_threshold = level; }

std::optional<LogLevel> logLevelNamed(std::string_view name) {
  for (const auto& [level, n] : kLevelNames)
    if (n == name) return level;
  return std::nullopt;
}

bool setLogFile(const std::filesystem::path& file) {
  g_file.close();
  if (file.empty()) return true;
  g_file.open(file, std::ios::out | std::ios::trunc);
  return g_file.is_open();
}

void setLogSink(LogSink sink) { g_sink = std::move(sink); }

}  // namespace qs
