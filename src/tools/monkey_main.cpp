// quarvel-monkey: plays seeded random input against the real library, headless, and stops at
// the first broken invariant with its seed and event number.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>

#include <unistd.h>

#include "harness/harness.hpp"
#include "harness/monkey.hpp"
#include "runtime/log.hpp"

namespace {

int usage() {
  std::cerr << "usage: quarvel-monkey [--assets DIR] [--store DIR] [--seed N] [--seeds K] [--events N] [--finish-every N]\n"
               "  plays K seeds from N (default 1 seed from 1), N events each (default 10000); every N events\n"
               "  the automatic player must finish the game saved so far in a new process\n";
  return 2;
}

// Rejects trailing characters, negative numbers and values out of range, so "10k" is refused
// rather than read as 10.
bool parseCount(const char* text, long long& out) {
  try {
    std::size_t used = 0;
    out = std::stoll(text, &used);
    return used == std::string(text).size() && out >= 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Plays the seeds one after another, each with its own store and harness, and adds up their
// counts. Exits with 0 when every seed passed, 1 at the first failure and 2 for bad arguments.
int main(int argc, char** argv) {
  qs::Harness::Options options;
  long long seed = 1, seeds = 1, events = 10'000, finishEvery = 0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option here takes a value, so a last argument standing alone is an error.
    if (i + 1 >= argc) return usage();
    const char* v = argv[++i];
    // In the chain below, a number that does not parse and an option that is not known both come
    // out true and lead to the usage text.
    if (arg == "--assets") options.assets = v;
    else if (arg == "--store") options.store = v;
    else if (arg == "--seed" ? !parseCount(v, seed)
             : arg == "--seeds" ? !parseCount(v, seeds)
             : arg == "--events" ? !parseCount(v, events)
             : arg == "--finish-every" ? !parseCount(v, finishEvery)
                                 : true)
      return usage();
  }
  // This is the parent folder; options.store is pointed at a subfolder of it for each seed.
  const std::filesystem::path stores =
      options.store.empty() ? std::filesystem::temp_directory_path() / ("quarvel-monkey-" + std::to_string(::getpid())) : options.store;
  // Random play says a great deal that is not wrong; only a broken invariant matters here.
  qs::setLogThreshold(qs::LogLevel::Error);
  // Every seed and every finisher plays the library as loaded once here.
  for (const auto& p : options.shareContent()) std::cerr << "library: " << p << '\n';

  long long played = 0, finished = 0;
  const auto started = std::chrono::steady_clock::now();
  // The upper end is not played: --seed 5 --seeds 3 gives 5, 6 and 7.
  for (long long s = seed; s < seed + seeds; ++s) {
    options.store = stores / ("seed-" + std::to_string(s));
    // Clears what an earlier run may have left, since a saved game found there could change how
    // the seed plays. It must come before the harness is built on that folder.
    std::filesystem::remove_all(options.store);
    qs::Harness harness(options);
    const qs::MonkeyRun run = qs::playMonkey(harness, static_cast<std::uint64_t>(s), static_cast<long>(events), static_cast<long>(finishEvery));
    played += run.events;
    finished += run.finishes;
    // The final state is shown as a hash of its dump in hex; std::dec then puts the stream back
    // for the decimal counts printed later.
    std::cout << "seed " << s << ": " << run.events << " events, state " << std::hex
              << std::hash<std::string>{}(run.finalState.dump()) << std::dec << '\n';
    // Returning here skips the removal below, so the failing seed's store stays on disk, and later
    // seeds are not played.
    if (!run.failure.empty()) {
      std::cout << "FAILED " << run.failure << '\n';
      return 1;
    }
    std::filesystem::remove_all(options.store);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << played << " events over " << seeds << " seeds in " << seconds << " s, every invariant held";
  if (finishEvery > 0) std::cout << ", " << finished << " saved games finished by the automatic player";
  std::cout << '\n';
  if (options.store == stores) std::filesystem::remove_all(stores);
  return 0;
}
