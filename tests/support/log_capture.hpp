#pragma once

#include <string>
#include <vector>

#include "runtime/log.hpp"

namespace qs::test {

// Collects what the program logs at warning level and above while it lives.
class LogCapture {
 public:
  LogCapture() {
    setLogSink([this](LogLevel level, std::string_view message) {
      if (level >= LogLevel::Warning) lines.emplace_back(message);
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
