#pragma once

#include <cstdint>

namespace qs {

// Keeps SDL and its image loader alive for as long as it lives. Guards nest: each one brings up
// the SDL subsystems named by its flags (SDL_INIT_* values; 0 for none), and the last one to go
// shuts the libraries down. Throws std::runtime_error when SDL refuses to start.
class SdlLibraries {
 public:
  explicit SdlLibraries(std::uint32_t sdlInitFlags = 0);
  ~SdlLibraries();
  SdlLibraries(const SdlLibraries&) = delete;
  SdlLibraries& operator=(const SdlLibraries&) = delete;

 private:
  std::uint32_t flags_;
};

}  // namespace qs
