#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "harness/harness.hpp"
#include "harness/script.hpp"

namespace qs {

// Which pending moments of the walk are tried, and with how many of the control taps.
struct InterruptionSample {
  long first = 0;          // the first moment, counted from 0
  long every = 1;          // then each n-th moment
  long most = -1;          // at most this many moments; -1: all
  int controlsEach = -1;   // control taps tried at one moment; -1: every control that can be hit
  // Instead of the pending moments, the state after each command, handed on uninterrupted and
  // as its saved game in a new process.
  bool steps = false;
};

struct InterruptionRun {
  long points = 0;          // states the walk passed through: after each command and each frame
  long moments = 0;         // moments where something was pending (or steps, with `steps`)
  long explored = 0;        // moments tried
  long interruptions = 0;   // interruptions applied, each followed by the automatic player
  std::vector<std::string> failures;  // each a script that reproduces its failure
};

// Walks the script and, at the moments where a timer, a tween or a frame sequence is pending
// (just after it starts, halfway, and on its last frame), forks the process and in the copy
// interrupts the game in each way a phone does, then lets the automatic player finish it.
// A failure is written as the script that reaches the moment, the interruption and `finish`.
InterruptionRun runInterruptions(const Script& walk, Harness::Options options, const InterruptionSample& sample,
                                 std::ostream& out);

}  // namespace qs
