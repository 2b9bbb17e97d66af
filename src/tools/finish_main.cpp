// quarvel-finish: plays the game on to its final page from a saved game (or from the start),
// headless, and says what it did, or which goal it could not reach and why.
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "harness/finisher.hpp"
#include "harness/harness.hpp"
#include "runtime/log.hpp"

namespace {

int usage() {
  std::cerr << "usage: quarvel-finish [--assets DIR] [--store DIR] [--quiet]\n"
               "  continues the saved game in DIR (a new game when it holds none) and plays it to the end\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  qs::Harness::Options options;
  bool quiet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--quiet") {
      quiet = true;
    } else if ((arg == "--assets" || arg == "--store") && i + 1 < argc) {
      (arg == "--assets" ? options.assets : options.store) = argv[++i];
    } else {
      return usage();
    }
  }
  const bool scratch = options.store.empty();
  if (scratch) options.store = std::filesystem::temp_directory_path() / ("quarvel-finish-" + std::to_string(::getpid()));
  qs::setLogThreshold(qs::LogLevel::Error);

  qs::FinishResult result;
  {
    qs::Harness harness(options);
    qs::FinishOptions finish;
    if (!quiet) finish.log = &std::cout;
    result = qs::finishGame(harness, finish);
    const double seconds = harness.runtime().nowMs() / 1000;
    if (result.finished)
      std::cout << "finished: the final page after " << result.actions << " actions, " << seconds
                << " s of game time\n";
  }
  if (scratch) std::filesystem::remove_all(options.store);
  if (result.finished) return 0;
  std::cout << "STUCK: could not reach " << result.goal << ": " << result.why << '\n' << result.dump.dump(2) << '\n';
  return 1;
}
