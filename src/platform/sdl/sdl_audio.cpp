/*
 * Plays named sounds on SDL_mixer channels and hands out a rising id for each play. A name leads
 * to a file, then to a chunk kept until destruction, then to a free channel, whose table entry
 * records the id. Later calls find the channel again through that table. Only the player that
 * opened the device touches the mixer.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <stdexcept>

#include "platform/sound_files.hpp"
#include "runtime/log.hpp"

namespace qs {

namespace {

// Enough for the music, a burst of overlapping effects and some to spare.
constexpr int kChannels = 16;
// At 22050 frames a second, 1024 frames last about 46 ms.
constexpr int kChunkFrames = 1024;
// The sounds are made at this rate, so they load without resampling.
constexpr int kRate = 22050;

// The mixer is one per process: a second player would share its channels and halt the
// first one's sounds.
bool deviceHeld = false;

}  // namespace

SdlAudio::SdlAudio(const std::filesystem::path& soundsFolder) : files_(soundFiles(soundsFolder)) {
  if (deviceHeld) {
    logWarning("sound: the device is in use by another player; this one stays silent");
    return;
  }
  try {
    libraries_.emplace(SDL_INIT_AUDIO);
  } catch (const std::runtime_error& e) {
    logWarning(std::string("sound: no audio, the game plays silently: ") + e.what());
    return;
  }
  if (Mix_OpenAudio(kRate, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    logWarning(std::string("sound: cannot open the device, the game plays silently: ") +
               Mix_GetError());
    libraries_.reset();
    return;
  }
  // Sized by the count the mixer really gave, since channel numbers index it. Zero marks a channel
  // not yet used; real ids start at 1.
  channelPlays_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0);
  open_ = true;
  deviceHeld = true;
}

SdlAudio::~SdlAudio() {
  // A silent player must not close the device or clear the flag that another one holds.
  if (!open_) return;
  Mix_HaltChannel(-1);
  // Channels are halted before their chunks go, and the mixer closes last. Null entries are
  // harmless to free.
  for (const auto& entry : chunks_) Mix_FreeChunk(entry.second);
  Mix_CloseAudio();
  deviceHeld = false;
}

SoundId SdlAudio::play(const std::string& name, int loops) {
  if (!open_) return 0;
  Mix_Chunk* sound = chunk(name);
  if (sound == nullptr) return 0;
  // The count is of repeats after the first play: 0 sounds once, while -1 repeats without end.
  // With every channel busy the call fails and the play is dropped.
  const int channel = Mix_PlayChannel(-1, sound, loops >= kForever ? -1 : loops);
  if (channel < 0) {
    warnOnce(name, Mix_GetError());
    return 0;
  }
  // Overwrites the id of the play that had this channel, which from then on is found nowhere.
  channelPlays_[channel] = ++lastId_;
  return lastId_;
}

void SdlAudio::stop(SoundId id) {
  const int channel = channelOf(id);
  if (channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::stopAll() {
  if (open_) Mix_HaltChannel(-1);
}

bool SdlAudio::playing(SoundId id) const { return channelOf(id) >= 0; }

// Id 0, from a play that failed, can match an unused channel, but that one is not sounding, so the
// answer is -1. Without a device the table is empty and the mixer is not asked.
int SdlAudio::channelOf(SoundId id) const {
  const auto found = std::find(channelPlays_.begin(), channelPlays_.end(), id);
  if (found == channelPlays_.end()) return -1;
  const auto channel = static_cast<int>(found - channelPlays_.begin());
  return Mix_Playing(channel) != 0 ? channel : -1;
}

Mix_Chunk* SdlAudio::chunk(const std::string& name) {
  if (const auto found = chunks_.find(name); found != chunks_.end()) return found->second;
  const auto file = files_.find(name);
  Mix_Chunk* loaded = file == files_.end() ? nullptr : Mix_LoadWAV(file->second.string().c_str());
  if (file == files_.end()) warnOnce(name, "the sounds folder has no such sound");
  else if (loaded == nullptr) warnOnce(name, "cannot read " + file->second.string() + ": " + Mix_GetError());
  chunks_.emplace(name, loaded);
  return loaded;
}

// Counted by name alone: a second failure of the same sound stays unlogged even when its reason
// differs.
void SdlAudio::warnOnce(const std::string& name, const std::string& reason) {
  if (warned_.insert(name).second) logWarning("sound '" + name + "' cannot play: " + reason);
}

}  // namespace qs
