/*
 * Checks that soundFiles maps each file stem to one path, passing over files of other kinds.
 */
#include "platform/sound_files.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.hpp"

namespace qs {
namespace {

TEST(SoundFiles, NamesEachSoundOnceAndPrefersTheCompressedFile) {
  test::TempFolder folder;
  // "music" exists in both formats and must map to the .ogg; "wav" is a bare name without an
  // extension and is left out.
  for (const char* file : {"music.wav", "music.ogg", "click.wav", "chime.ogg", "notes.txt", "wav"})
    std::ofstream(folder.path() / file) << "x";
  const auto files = soundFiles(folder.path());
  const std::map<std::string, std::filesystem::path> expected{
      {"music", folder.path() / "music.ogg"}, {"click", folder.path() / "click.wav"}, {"chime", folder.path() / "chime.ogg"}};
  EXPECT_EQ(files, expected);
  EXPECT_TRUE(soundFiles(folder.path() / "missing").empty());
}

}  // namespace
}  // namespace qs
