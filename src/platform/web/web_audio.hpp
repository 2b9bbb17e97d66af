#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>

#include "runtime/audio.hpp"

namespace qs {

// Plays the sounds of a folder through the browser's own audio: each sound is decoded once by
// the browser, ahead, and played by its audio thread, so a long frame on the page's thread never
// leaves a gap. The browser lets a page sound only after the player touched it: the first touch
// (or key) unlocks it, and sounds started before then begin at that touch. A play asked for while
// its sound is still being decoded starts when the sound is ready; a sound the browser cannot
// decode stays silent, logged once.
class WebAudio : public Audio {
 public:
  explicit WebAudio(const std::filesystem::path& soundsFolder);

  SoundId play(const std::string& name, int loops) override;
  void stop(SoundId id) override;
  void stopAll() override;

 private:
  std::unordered_set<std::string> known_;
  std::unordered_set<std::string> warned_;
  SoundId lastId_ = 0;
};

}  // namespace qs
