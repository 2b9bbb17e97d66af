#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qs {

enum class LogLevel { Debug, Info, Warning, Error };

// One log for the whole program. Lines at the threshold and above (warnings and errors unless
// told) go to stderr and, once one is opened, to a log file; tests may install a sink to read
// everything that was said.
void logMessage(LogLevel level, std::string_view message);
void setLogThreshold(LogLevel level);
// "debug", "info", "warning" or "error", as a player would type it in an environment variable.
std::optional<LogLevel> logLevelNamed(std::string_view name);
// Starts the file afresh, so it tells of the latest run only; false when it cannot be written
// (the log then goes to stderr alone). An empty path closes the file.
bool setLogFile(const std::filesystem::path& file);
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);  // an empty sink restores stderr

inline void logDebug(std::string_view m) { logMessage(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { logMessage(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { logMessage(LogLevel::Warning, m); }
inline void logError(std::string_view m) { logMessage(LogLevel::Error, m); }

}  // namespace qs
