/*
 * Feeds stored input files, byte for byte, to the fuzz entry points as ordinary parameterised
 * tests. Each Target ties a folder name to a function, and the single test body walks that folder
 * under corpus and then under found. There is no result to compare: an input passes when its entry
 * returns.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "fuzz/fuzz_entries.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;

struct Target {
  const char* name;
  void (*entry)(std::string_view);
};

void PrintTo(const Target& t, std::ostream* os) { *os << t.name; }

class FuzzReplay : public ::testing::TestWithParam<Target> {};

// The seed corpus and every input the fuzzers found go back through the same entries, so a
// fixed crash stays fixed without clang in CI.
TEST_P(FuzzReplay, EveryKeptInputReadsWithoutCrashing) {
  int inputs = 0;
  for (const char* kind : {"corpus", "found"}) {
    const fs::path folder = fs::path(QS_FUZZ_DIR) / kind / GetParam().name;
    // A target may lack one of the two folders, so a missing one is skipped; the count below
    // catches a target whose folders hold no input at all.
    if (!fs::exists(folder)) continue;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (!entry.is_regular_file() || entry.path().filename() == ".keep") continue;
      SCOPED_TRACE(entry.path().string());
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      GetParam().entry(bytes);
      ++inputs;
    }
  }
  EXPECT_GT(inputs, 0) << "no seed corpus for " << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzReplay,
                         ::testing::Values(Target{"saved_record", &fuzz::savedRecord}, Target{"library_file", &fuzz::libraryFile},
                                           Target{"play_script", &fuzz::playScript}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace qs
