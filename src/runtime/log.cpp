#include "runtime/log.hpp"

#include <array>
#include <cstdio>
#include <fstream>
#include <string>

namespace qs {
namespace {

// A line longer than this is cut, saying how much was left out: one damaged file with
// thousands of odd keys must not make a line no one can read.
constexpr std::size_t kLongestLine = 2000;

LogLevel g_threshold = LogLevel::Warning;
LogSink g_sink;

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

void write(std::ofstream& file, LogLevel level, std::string_view message) {
  const std::string_view name = levelName(level);
  std::fprintf(stderr, "quarvel %.*s: %.*s\n", static_cast<int>(name.size()), name.data(),
               static_cast<int>(message.size()), message.data());
  // Flushed line by line: the file is most wanted after a crash.
  if (file.is_open()) file << "quarvel " << name << ": " << message << std::endl;
}

// The file, and the line last written with how often it came again since: a fault met in a
// loop is told once, with its count, when something else is said or the log closes.
struct Output {
  std::ofstream file;
  std::string last;
  LogLevel lastLevel = LogLevel::Debug;
  long repeats = 0;

  void tellRepeats() {
    if (repeats == 0) return;
    write(file, lastLevel, "(the line above came " + std::to_string(repeats) + " more times)");
    repeats = 0;
  }
  void say(LogLevel level, std::string_view message) {
    std::string line(message.substr(0, kLongestLine));
    if (message.size() > kLongestLine) line += "... (" + std::to_string(message.size() - kLongestLine) + " more characters)";
    if (level == lastLevel && line == last) {
      ++repeats;
      return;
    }
    tellRepeats();
    write(file, level, line);
    last = std::move(line);
    lastLevel = level;
  }
  ~Output() { tellRepeats(); }
};

Output& output() {
  static Output out;
  return out;
}

}  // namespace

void logMessage(LogLevel level, std::string_view message) {
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  if (level < g_threshold) return;
  output().say(level, message);
}

void setLogThreshold(LogLevel level) { g_threshold = level; }

std::optional<LogLevel> logLevelNamed(std::string_view name) {
  for (const auto& [level, n] : kLevelNames)
    if (n == name) return level;
  return std::nullopt;
}

bool setLogFile(const std::filesystem::path& file) {
  Output& out = output();
  out.tellRepeats();
  out.last.clear();
  out.file.close();
  if (file.empty()) return true;
  out.file.open(file, std::ios::out | std::ios::trunc);
  return out.file.is_open();
}

void setLogSink(LogSink sink) { g_sink = std::move(sink); }

}  // namespace qs
