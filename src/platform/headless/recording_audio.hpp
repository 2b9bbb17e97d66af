#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "runtime/audio.hpp"

namespace qs {

// Plays nothing and remembers what it was asked, for tests and headless runs. Effects count
// as over at once; a looping sound plays until it is stopped.
class RecordingAudio : public Audio {
 public:
  struct Played {
    SoundId id;
    std::string name;
    int loops;
    bool stopped = false;
  };

  SoundId play(const std::string& name, int loops) override {
    played.push_back({++lastId_, name, loops});
    return lastId_;
  }
  void stop(SoundId id) override {
    for (Played& p : played)
      if (p.id == id) p.stopped = true;
  }
  void stopAll() override {
    ++stopAlls;
    for (Played& p : played) p.stopped = true;
  }

  // Looping sounds still playing.
  [[nodiscard]] int loopsPlaying() const {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [](const Played& p) { return p.loops > 0 && !p.stopped; }));
  }
  [[nodiscard]] int count(const std::string& name) const {
    return static_cast<int>(std::count_if(played.begin(), played.end(), [&](const Played& p) { return p.name == name; }));
  }

  std::vector<Played> played;
  int stopAlls = 0;

 private:
  SoundId lastId_ = 0;
};

}  // namespace qs
