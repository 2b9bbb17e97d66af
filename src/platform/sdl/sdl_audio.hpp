#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/sdl/sdl_init.hpp"
#include "runtime/audio.hpp"

struct Mix_Chunk;

namespace qs {

// Plays the sounds of a folder (see soundFiles) through the one sound device. Each sound is read
// on its first play and kept. Without a device (or while another SdlAudio holds it) nothing sounds and
// every play returns 0; the game goes on silently.
class SdlAudio : public Audio {
 public:
  explicit SdlAudio(const std::filesystem::path& soundsFolder);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  SoundId play(const std::string& name, int loops) override;
  void stop(SoundId id) override;
  void stopAll() override;

  // Whether that play is still sounding: false once it ended, was stopped or lost its channel.
  [[nodiscard]] bool playing(SoundId id) const;

 private:
  // The channel that play sounds on, or -1.
  [[nodiscard]] int channelOf(SoundId id) const;
  Mix_Chunk* chunk(const std::string& name);
  void warnOnce(const std::string& name, const std::string& reason);

  std::optional<SdlLibraries> libraries_;
  std::map<std::string, std::filesystem::path> files_;
  bool open_ = false;
  // Which play each channel was last given; a finished play's id stays until the channel is
  // reused, so a channel also has to be sounding for the id to count.
  std::vector<SoundId> channelPlays_;
  SoundId lastId_ = 0;
  // Null for a name that could not be read, so it is not read again.
  std::unordered_map<std::string, Mix_Chunk*> chunks_;
  std::unordered_set<std::string> warned_;
};

}  // namespace qs
