#pragma once

#include <string>
#include <vector>

#include "runtime/log.hpp"

namespace qs::test {

// Collects what the program logs, at warning level and above unless told, while it lives.
class LogCapture {
 public:
  explicit LogCapture(LogLevel from = LogLevel::Warning) {
    setLogSink([this, from](LogLevel level, std::string_view message) {
      if (level >= from) lines.emplace_back(message);
    });
  }
  ~LogCapture() { setLogSink({}); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  [[nodiscard]] bool mentions(const std::string& text) const {
    for (const auto& l : lines)
      if (l.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> lines;
};

}  // namespace qs::test
