/*
 * Builds a small content folder holding whole and damaged pictures, sounds and a font, loads it as
 * a Library and checks what undecodableContent says of each file. Whole files must not be
 * mentioned; a damaged one must have a line that starts with its path and gives the expected
 * reason.
 */
#include "platform/sdl/content_decoding.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;

// The circle of radius 5 around the origin just fills the view box, which runs from -5 to 5.
constexpr const char* kDot =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="-5 -5 10 10"><circle r="5"/></svg>)";

// A sound of one second of silence at the game's rate, whole; `cut` drops that many bytes.
std::string wave(std::size_t cut = 0) {
  // Two bytes a sample make 44100 bytes of data. The header takes 44 more, and its size field
  // leaves out the first 8, hence 36 + data. RIFF numbers are little-endian, so the low byte goes
  // first.
  const std::uint32_t samples = 22050, data = samples * 2;
  auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
  auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
  std::string w = "RIFF" + u32(36 + data) + "WAVEfmt " + u32(16) + u16(1) + u16(1) + u32(samples) + u32(samples * 2) +
                  u16(2) + u16(16) + "data" + u32(data) + std::string(data, '\0');
  // The bytes go from the end, so the header still promises the full length.
  return w.substr(0, w.size() - cut);
}

TEST(ContentDecoding, NamesEveryFileThatDoesNotDecodeWhole) {
  test::TempFolder folder;
  auto write = [&](const std::string& name, const std::string& bytes) {
    fs::create_directories((folder.path() / name).parent_path());
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  };
  write("library.json", R"({"stage": {"width": 800, "height": 480}, "frameRate": 30})");
  // Gives the font a text that uses it, so there is a line to set.
  write("library/text.json", R"({"classes": {"T": {"children": [{"name": "t", "text": {"font": "Broken"}}]}}})");
  write("fonts/Broken.ttf", "not a font, only its name");
  write("pictures/good.svg", kDot);
  write("sounds/good.wav", wave());
  // The 90 characters kept of kDot end inside the circle's tag.
  const struct {
    const char* file;
    std::string bytes;  // empty: already written above
    const char* said;   // empty: decodes whole, nothing said
  } cases[] = {
      {"pictures/good.svg", "", ""},
      {"sounds/good.wav", "", ""},
      {"pictures/cut.svg", std::string(kDot).substr(0, 90), "cut short"},
      {"pictures/empty.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"></svg>)", "draws nothing"},
      {"pictures/clear.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><rect width="10" height="10" fill="url(#none)"/></svg>)svg",
       "draws nothing"},
      {"fonts/Broken.ttf", "", "cannot set a line"},
      {"sounds/cut.wav", wave(1000), "not a whole sound"},
      {"sounds/noise.wav", "RIFF and then nothing a sound has", "not a whole sound"},
  };
  // All files must be in place before the library is loaded.
  for (const auto& c : cases)
    if (!c.bytes.empty()) write(c.file, c.bytes);
  std::vector<std::string> loading;
  const Library library = Library::load(folder.path(), loading);
  const std::vector<std::string> problems = undecodableContent(library);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = (folder.path() / c.file).string();
    // The colon keeps a path from matching a longer one that begins the same way.
    const auto it = std::find_if(problems.begin(), problems.end(), [&](const std::string& p) { return p.starts_with(path + ":"); });
    if (*c.said == '\0') {
      // The message is built only on failure, when the iterator does point at a problem.
      EXPECT_EQ(it, problems.end()) << *it;
    } else {
      ASSERT_NE(it, problems.end());
      EXPECT_NE(it->find(c.said), std::string::npos) << *it;
    }
  }
}

}  // namespace
}  // namespace qs
