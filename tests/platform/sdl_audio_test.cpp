/*
 * Plays sounds through SdlAudio on SDL's dummy driver and follows them by the ids that play
 * returns, with 0 standing for a play that did not start. A captured log shows whether problems
 * are reported, and how often. The last part does without a player: it reads the headers of the
 * shipped WAV files with a small parser and checks their format and length.
 */
#include "platform/sdl/sdl_audio.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

// QS_DEFAULT_ASSETS must be defined by the build as a string literal with the path of the assets
// folder.
const std::filesystem::path kSounds = std::filesystem::path(QS_DEFAULT_ASSETS) / "sounds";

// The dummy driver mixes in real time without a sound card, so plays start and end as they
// would on a machine with speakers.
class SdlAudioTest : public ::testing::Test {
 protected:
  // Set before a test body creates its player, because SDL picks the driver when audio is opened.
  // The 1 replaces a value already in the environment.
  SdlAudioTest() { ::setenv("SDL_AUDIODRIVER", "dummy", 1); }
  test::LogCapture log;
};

TEST_F(SdlAudioTest, PlaysTheGamesSoundsUnderDistinctIds) {
  SdlAudio audio(kSounds);
  std::set<SoundId> ids;
  for (const char* name : {"button", "numtext", "object", "button"}) {
    const SoundId id = audio.play(name, 0);
    EXPECT_NE(id, 0u) << name;
    ids.insert(id);
  }
  const SoundId music = audio.play("bgSound", Audio::kForever);
  EXPECT_TRUE(audio.playing(music));
  ids.insert(music);
  // "button" is played twice and must get a new id each time: four effects and the music make
  // five.
  EXPECT_EQ(ids.size(), 5u);
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(SdlAudioTest, StopHaltsOnlyThePlayItNames) {
  SdlAudio audio(kSounds);
  const SoundId first = audio.play("bgSound", Audio::kForever);
  audio.stop(first);
  EXPECT_FALSE(audio.playing(first));

  // The freed channel goes to the next play; the old id must not reach it.
  const SoundId second = audio.play("bgSound", Audio::kForever);
  ASSERT_NE(second, 0u);
  // Three ids that name no running play: one already stopped, zero, and one not handed out yet.
  // None of them may halt the second play.
  for (const SoundId stale : {first, SoundId{0}, second + 1000}) audio.stop(stale);
  EXPECT_TRUE(audio.playing(second));

  const SoundId effect = audio.play("button", Audio::kForever);
  audio.stopAll();
  EXPECT_FALSE(audio.playing(second));
  EXPECT_FALSE(audio.playing(effect));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(SdlAudioTest, UnreadableSoundsReturnZeroAndWarnOncePerName) {
  test::TempFolder folder;
  std::ofstream(folder.path() / "broken.wav") << "not a sound at all";
  SdlAudio audio(folder.path());
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(audio.play("missing", 0), 0u);
    EXPECT_EQ(audio.play("broken", 0), 0u);
  }
  // Two rounds over two names make four failed plays but only two warnings, one for each name.
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.mentions("'missing'"));
  EXPECT_TRUE(log.mentions("'broken'"));
}

TEST_F(SdlAudioTest, WithoutADeviceEveryPlayIsSilent) {
  {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // The bad driver name matters only while the player is constructed, so the variable can be put
    // back right after.
    SdlAudio audio(kSounds);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_EQ(audio.play("button", 0), 0u);
    EXPECT_EQ(audio.play("bgSound", Audio::kForever), 0u);
    audio.stopAll();
    // The missing device is reported once, not again for each silent play.
    EXPECT_EQ(log.lines.size(), 1u);
  }
  log.lines.clear();

  // One mixer serves the process: a second player would halt the first one's channels.
  SdlAudio holder(kSounds);
  SdlAudio latecomer(kSounds);
  EXPECT_EQ(latecomer.play("button", 0), 0u);
  // The silent player's stopAll must not reach the channels of the player that holds the mixer.
  latecomer.stopAll();
  const SoundId music = holder.play("bgSound", Audio::kForever);
  EXPECT_TRUE(holder.playing(music));
  EXPECT_EQ(log.lines.size(), 1u);
}

// Starts at the highest byte and shifts it up: the bytes 44 AC 00 00 (hex) give 0xAC44, or 44100.
// A read past the end throws through at().
std::uint32_t littleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i)
    value = (value << 8) | bytes.at(at + static_cast<std::size_t>(i));
  return value;
}

std::string tag(const std::vector<unsigned char>& bytes, std::size_t at) {
  return at + 4 <= bytes.size() ? std::string(reinterpret_cast<const char*>(&bytes[at]), 4) : "";
}

// Fields stay zero when the file is not a RIFF/WAVE file or lacks the chunk, which the asset test
// then reports.
struct WavFormat {
  std::uint32_t encoding = 0, channels = 0, rate = 0, bits = 0, dataBytes = 0;
};

WavFormat readWavFormat(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<unsigned char> bytes(std::istreambuf_iterator<char>(in), {});
  WavFormat f;
  if (tag(bytes, 0) != "RIFF" || tag(bytes, 8) != "WAVE") return f;
  // The chunks begin after the 12 bytes of "RIFF", size and "WAVE". Each has an 8-byte header of
  // name and size, so the format fields start at offset 8.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string id = tag(bytes, at);
    const std::uint32_t size = littleEndian(bytes, at + 4, 4);
    if (id == "fmt ") {
      f.encoding = littleEndian(bytes, at + 8, 2);
      f.channels = littleEndian(bytes, at + 10, 2);
      f.rate = littleEndian(bytes, at + 12, 4);
      f.bits = littleEndian(bytes, at + 22, 2);
    } else if (id == "data") {
      f.dataBytes = size;
    }
    // Chunks are padded to an even length that the size field leaves out: a size of 5 advances by
    // 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return f;
}

// Whoever adds or remakes a sound gets told here if it is of a kind or size the game should
// not carry.
TEST(SdlAudioAssets, EveryShippedSoundIsShortPcm16) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
    if (entry.path().extension() != ".wav") continue;
    names.insert(entry.path().stem().string());
    const WavFormat f = readWavFormat(entry.path());
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(f.encoding, 1u) << "not plain PCM";
    EXPECT_TRUE(f.channels == 1 || f.channels == 2) << f.channels << " channels";
    EXPECT_EQ(f.bits, 16u);
    // An ASSERT, since the rate is a divisor below.
    ASSERT_GT(f.rate, 0u);
    EXPECT_GT(f.dataBytes, 0u);
    // 16-bit samples take 2 bytes per channel: 176400 bytes of stereo at 44100 Hz last one second.
    const double seconds = f.dataBytes / (f.channels * 2.0 * f.rate);
    EXPECT_LT(seconds, 30.0);
  }
  for (const char* needed : {"button", "numtext", "object", "bgSound"})
    EXPECT_TRUE(names.count(needed)) << needed;
}

}  // namespace
}  // namespace qs
