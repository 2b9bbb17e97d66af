#pragma once

#include <cstdint>
#include <string>

namespace qs {

using SoundId = std::uint64_t;

// Library sounds by name. Sounds may overlap; each play can be stopped on its own.
class Audio {
 public:
  // Loops of this many or more never end by themselves.
  static constexpr int kForever = 1'000'000;

  virtual ~Audio() = default;
  // Plays a sound from its start, once and then `loops` more times; 0 when it cannot play
  // (the reason is logged once).
  virtual SoundId play(const std::string& name, int loops) = 0;
  virtual void stop(SoundId id) = 0;
  virtual void stopAll() = 0;
};

}  // namespace qs
