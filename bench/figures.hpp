#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace qs::bench {

// One measured figure, printed as `name: value unit`, with its ratio to a reference when there
// is one: `, ratio R vs REFERENCE`.
struct Figure {
  std::string name;
  double value = 0;
  std::string unit;
  struct Ratio {
    double to = 0;
    std::string reference;
  };
  std::vector<Ratio> ratios;
};

inline void print(const Figure& f) {
  std::printf("%s: %.3g %s", f.name.c_str(), f.value, f.unit.c_str());
  for (const auto& r : f.ratios) std::printf(", ratio %.2f vs %s", r.to > 0 ? f.value / r.to : 0.0, r.reference.c_str());
  std::printf("\n");
  std::fflush(stdout);
}

inline void notAvailable(const std::string& name, const std::string& why) {
  std::printf("%s: reference not available (%s)\n", name.c_str(), why.c_str());
  std::fflush(stdout);
}

inline double nowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// Other processes share the machine: the median of several timed batches is what holds.
inline double medianOfBatches(int batches, const std::function<double()>& batchMs) {
  std::vector<double> runs;
  for (int i = 0; i < batches; ++i) runs.push_back(batchMs());
  return median(runs);
}

// The figure groups; each prints its lines as it goes.
void frameCostFigures(bool quick);
void tourFigures(bool quick);
void walkthroughFigures();
void interruptionFigures(bool quick);
void startupFigures(const char* self);
void windowFigures(const char* self);

}  // namespace qs::bench
