#pragma once

#include <string>

namespace qs {

// Library sounds by name.
class Audio {
 public:
  virtual ~Audio() = default;
  // Plays a sound once, or `loops` more times after the first.
  virtual void play(const std::string& name, int loops) = 0;
  virtual void stopAll() = 0;
};

}  // namespace qs
