#pragma once

#include <string>
#include <vector>

#include "runtime/audio.hpp"

namespace qs {

// Plays nothing and remembers what it was asked, for tests and headless runs.
class RecordingAudio : public Audio {
 public:
  struct Played {
    std::string name;
    int loops;
  };
  void play(const std::string& name, int loops) override { played.push_back({name, loops}); }
  void stopAll() override { ++stops; }

  std::vector<Played> played;
  int stops = 0;
};

}  // namespace qs
