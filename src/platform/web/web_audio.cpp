#include "platform/web/web_audio.hpp"

#include <emscripten.h>

#include "platform/sound_files.hpp"
#include "runtime/log.hpp"

namespace qs {
namespace {

// clang-format off
EM_JS(void, startAudioJs, (), {
  const Context = self.AudioContext || self.webkitAudioContext;
  if (!Context) { console.warn("sound: this browser has no Web Audio, the game plays silently"); return; }
  const audio = { context: new Context(), sounds: {}, waiting: {}, plays: new Map() };
  Module.qsAudio = audio;
  // The events a browser counts as the player's own gesture. A phone may suspend the sound
  // again (a call, the page hidden), so every later gesture wakes it too.
  const unlock = () => { if (audio.context.state !== "running") audio.context.resume().catch(() => {}); };
  ["touchend", "pointerup", "mousedown", "keydown"].forEach((type) => window.addEventListener(type, unlock, true));
  audio.start = (id, sound, loops) => {
    const source = audio.context.createBufferSource();
    source.buffer = sound;
    source.connect(audio.context.destination);
    // loops: how many more times after the first, or -1 for ever.
    if (loops !== 0) {
      source.loop = true;
      if (loops > 0) source.stop(audio.context.currentTime + sound.duration * (loops + 1));
    }
    source.onended = () => audio.plays.delete(id);
    source.start();
    audio.plays.set(id, source);
  };
});

EM_JS(void, decodeSoundJs, (const char* nameText, const char* fileText), {
  const audio = Module.qsAudio;
  if (!audio) return;
  const name = UTF8ToString(nameText);
  const file = UTF8ToString(fileText);
  audio.waiting[name] = [];
  const bytes = FS.readFile(file);
  const ready = (sound) => {
    audio.sounds[name] = sound;
    if (sound) audio.waiting[name].forEach((play) => audio.start(play.id, sound, play.loops));
    delete audio.waiting[name];
  };
  // Older browsers take callbacks only; newer ones also return a promise.
  const decoded = audio.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length),
    ready, (error) => { console.warn("sound '" + name + "' cannot play: the browser cannot decode " + file + ": " + error); ready(null); });
  if (decoded && decoded.catch) decoded.catch(() => {});
});

// 1: started or waiting for its sound; 0: this sound cannot play.
EM_JS(int, playJs, (double id, const char* nameText, int loops), {
  const audio = Module.qsAudio;
  if (!audio) return 0;
  const name = UTF8ToString(nameText);
  if (audio.waiting[name]) { audio.waiting[name].push({ id: id, loops: loops }); return 1; }
  const sound = audio.sounds[name];
  if (!sound) return 0;
  audio.start(id, sound, loops);
  return 1;
});

EM_JS(void, stopJs, (double id), {
  const audio = Module.qsAudio;
  if (!audio) return;
  Object.keys(audio.waiting).forEach((name) => { audio.waiting[name] = audio.waiting[name].filter((play) => play.id !== id); });
  const source = audio.plays.get(id);
  if (source) { audio.plays.delete(id); source.stop(); }
});

EM_JS(void, stopAllJs, (), {
  const audio = Module.qsAudio;
  if (!audio) return;
  Object.keys(audio.waiting).forEach((name) => { audio.waiting[name] = []; });
  audio.plays.forEach((source) => source.stop());
  audio.plays.clear();
});
// clang-format on

}  // namespace

WebAudio::WebAudio(const std::filesystem::path& soundsFolder) {
  startAudioJs();
  for (const auto& [name, file] : soundFiles(soundsFolder)) {
    known_.insert(name);
    decodeSoundJs(name.c_str(), file.string().c_str());
  }
}

SoundId WebAudio::play(const std::string& name, int loops) {
  if (!known_.contains(name)) {
    if (warned_.insert(name).second) logWarning("sound '" + name + "' cannot play: the sounds folder has no such sound");
    return 0;
  }
  // Ids stay far below 2^53, so the page's numbers carry them exactly.
  const SoundId id = ++lastId_;
  return playJs(static_cast<double>(id), name.c_str(), loops >= kForever ? -1 : loops) != 0 ? id : 0;
}

void WebAudio::stop(SoundId id) { stopJs(static_cast<double>(id)); }

void WebAudio::stopAll() { stopAllJs(); }

}  // namespace qs
