#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qs {

enum class LogLevel { Debug, Info, Warning, Error };

// One log for the whole program. Warnings and errors reach stderr by default; tests may
// install a sink to read what was said.
void logMessage(LogLevel level, std::string_view message);
void setLogThreshold(LogLevel level);
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);  // an empty sink restores stderr

inline void logDebug(std::string_view m) { logMessage(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { logMessage(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { logMessage(LogLevel::Warning, m); }
inline void logError(std::string_view m) { logMessage(LogLevel::Error, m); }

}  // namespace qs
