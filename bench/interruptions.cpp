// The interruption run on a few moments of the walkthrough: how many pending moments, each
// tried with every interruption and the automatic player after it, it explores per second.
#include <sstream>

#include "drawn_game.hpp"
#include "figures.hpp"
#include "harness/interruptions.hpp"
#include "runtime/log.hpp"

namespace qs::bench {

void interruptionFigures(bool quick) {
  const std::string path = std::string(QS_DEFAULT_ASSETS) + "/../tests/scripts/walkthrough.txt";
  std::vector<std::string> problems;
  const std::optional<Script> script = Script::read(path, problems);
  if (!script || !problems.empty()) return notAvailable("interruptions", problems.front());
  ScratchFolder folder("interruptions");
  // Moments spread over the last chains, where a finish is short, so the figure is the
  // exploring itself more than one long game.
  const InterruptionSample sample{.first = 900, .every = 60, .most = quick ? 2 : 5, .controlsEach = 3};
  // The game's warnings on an interrupted play are not this figure's business.
  setLogThreshold(LogLevel::Error);
  std::ostringstream out;
  const double start = nowMs();
  const InterruptionRun run = runInterruptions(*script, Harness::Options{.store = folder.path()}, sample, out);
  const double seconds = (nowMs() - start) / 1000;
  print({"interruptions.explored-moments-per-second", static_cast<double>(run.explored) / seconds, "moments/s", {}});
  print({"interruptions.interruptions-per-second", static_cast<double>(run.interruptions) / seconds, "interruptions/s", {}});
  if (!run.failures.empty()) print({"interruptions.failed", static_cast<double>(run.failures.size()), "interruptions", {}});
}

}  // namespace qs::bench
