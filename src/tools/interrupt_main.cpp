// quarvel-interrupt: walks a play script and, at every moment where something is pending,
// interrupts a forked copy of the game as a phone does and lets the automatic player finish it.
#include <chrono>
#include <filesystem>
#include <iostream>
#include <string>

#include <unistd.h>

#include "harness/interruptions.hpp"
#include "runtime/log.hpp"

namespace {

int usage() {
  std::cerr << "usage: quarvel-interrupt [--assets DIR] [--store DIR] [--first N] [--every K] [--most N]\n"
               "                         [--controls K] [--steps] SCRIPT\n"
               "  tries moments N, N+K, ... (at most N of them), each with every interruption and K control taps;\n"
               "  --steps tries the state after each command instead, as it is and as its saved game\n";
  return 2;
}

// Accepts a whole non-negative number only. stol throws on text without digits or out of range,
// and comparing the used length refuses trailing characters, so "12x" stops after 2 of 3 and
// fails. out may be changed even when the result is false.
bool parseCount(const std::string& text, long& out) {
  try {
    std::size_t used = 0;
    out = std::stol(text, &used);
    return used == text.size() && out >= 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

// Exits with 0 when no interruption failed, 1 when the script has problems or some interruption
// failed, and 2 for bad arguments or a script that could not be read.
int main(int argc, char** argv) {
  qs::Harness::Options options;
  qs::InterruptionSample sample;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The first argument without a leading dash is the script; a second one falls through to the
    // option checks and ends in the usage text.
    if (arg[0] != '-' && scriptPath.empty()) {
      scriptPath = arg;
      continue;
    }
    if (arg == "--steps") {
      sample.steps = true;
      continue;
    }
    if (i + 1 >= argc) return usage();
    const std::string v = argv[++i];
    // Folders are taken as they stand, while other values must parse as a count before the
    // option's name is even looked at. An --every of 0 is raised to 1.
    long n = 0;
    if (arg == "--assets") options.assets = v;
    else if (arg == "--store") options.store = v;
    else if (!parseCount(v, n)) return usage();
    else if (arg == "--first") sample.first = n;
    else if (arg == "--every") sample.every = std::max(1L, n);
    else if (arg == "--most") sample.most = n;
    else if (arg == "--controls") sample.controlsEach = static_cast<int>(n);
    else return usage();
  }
  if (scriptPath.empty()) return usage();
  std::vector<std::string> problems;
  const std::optional<qs::Script> script = qs::Script::read(scriptPath, problems);
  // The prefix shows which case it is: the script's path when it was read but has faults, the
  // tool's name when there is no script at all.
  for (const auto& p : problems) std::cerr << (script ? scriptPath + ": " : "quarvel-interrupt: ") << p << '\n';
  if (!script) return 2;
  if (!problems.empty()) return 1;
  // The process id in the default folder keeps runs going on at the same time apart.
  if (options.store.empty())
    options.store = std::filesystem::temp_directory_path() / ("quarvel-interrupt-" + std::to_string(::getpid()));
  qs::setLogThreshold(qs::LogLevel::Error);
  // Both walks and every forked copy play the library as loaded once here.
  for (const auto& p : options.shareContent()) std::cerr << "library: " << p << '\n';

  // Timing starts here, so reading the script and loading the library are not counted.
  const auto started = std::chrono::steady_clock::now();
  const qs::InterruptionRun run = qs::runInterruptions(*script, options, sample, std::cout);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << run.points << " states walked, " << run.moments << " pending moments, " << run.explored
            << " explored with " << run.interruptions << " interruptions in " << seconds << " s: "
            << run.failures.size() << " failed\n";
  return run.failures.empty() ? 0 : 1;
}
