#pragma once

#include <string>

#include "runtime/audio.hpp"

namespace qs::game {

// The game's sounds: effects unless they are switched off, and at most one music loop.
class SoundDesk {
 public:
  static constexpr const char* kMusic = "bgSound";
  static constexpr int kMusicLoops = 2147483647;

  explicit SoundDesk(Audio& audio) : audio_(audio) {}

  // Plays an effect once, unless effects are off.
  void playSound(const std::string& name, bool effectsOff) {
    if (!effectsOff) audio_.play(name, 0);
  }
  // Starts the music from its start, replacing a loop that plays.
  void startMusic() {
    audio_.stop(music_);
    music_ = audio_.play(kMusic, kMusicLoops);
  }
  void stopAllSounds() {
    audio_.stopAll();
    music_ = 0;
  }

 private:
  Audio& audio_;
  SoundId music_ = 0;
};

}  // namespace qs::game
