#pragma once

#include <fstream>
#include <string>

namespace qs::bench {

// A field of /proc/self/status in MB (VmRSS: now; VmHWM: the peak so far).
inline double statusMb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string key;
  double kb = 0;
  while (status >> key) {
    if (key == field + ":") {
      status >> kb;
      return kb / 1024;
    }
    status.ignore(4096, '\n');
  }
  return 0;
}

// Starts the peak over from the present size, so a figure's peak is its own.
inline void resetPeakRss() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace qs::bench
