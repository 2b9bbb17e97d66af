/*
 * Tries out the pictures, fonts and sounds of a library and gathers what fails as messages, each
 * led by the file's path. Pictures and fonts share one rasterizer, and must leave a visible pixel
 * as well as succeed; sounds are loaded from disk by SDL. A bad file adds its message and the walk
 * goes on, so one call can report many. An empty list means that no check failed.
 */
#include "platform/sdl/content_decoding.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "platform/sdl/sdl_init.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;

// Large enough that every part of a picture lands on some pixel, small enough to be quick.
constexpr double kLongestSide = 256;

// The SVG reader draws what it could parse of a cut file and says nothing of the rest.
bool endsWhole(std::string_view svg) {
  // Blanks after the closing tag do not count, so a file ending in a newline still passes.
  const std::size_t end = svg.find_last_not_of(" \t\r\n");
  return end != std::string_view::npos && svg.substr(0, end + 1).ends_with("</svg>");
}

// Steps through the alpha bytes alone, the fourth of each RGBA pixel: colour under zero alpha is
// invisible.
bool drawsSomething(const Image& image) {
  for (std::size_t i = 3; i < image.rgba.size(); i += 4)
    if (image.rgba[i] != 0) return true;
  return false;
}

void checkPictures(const Library& library, Rasterizer& rasterizer, std::vector<std::string>& problems) {
  for (const auto& [name, asset] : library.pictures()) {
    const std::string file = library.pictureFile(asset).string();
    if (!endsWhole(asset.svg)) {
      problems.push_back(file + ": the picture is cut short (it does not end with </svg>)");
      continue;
    }
    // The longer side becomes 256 and the other keeps the proportion: 512 x 128 is drawn at 256 x
    // 64. For 1000 x 1 the height rounds to 0, so it is raised to 1.
    const double scale = kLongestSide / std::max(asset.viewBox.width, asset.viewBox.height);
    const int w = std::max(1, static_cast<int>(std::lround(asset.viewBox.width * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(asset.viewBox.height * scale)));
    const std::optional<Image> image = rasterizer.rasterizeSvg(asset.svg, w, h);
    // The reason belongs to this thread's last call, so it is read before the next picture is
    // tried.
    if (!image) problems.push_back(file + ": cannot be drawn: " + rasterizer.error());
    else if (!drawsSomething(*image)) problems.push_back(file + ": draws nothing");
  }
}

void checkFonts(const Library& library, Rasterizer& rasterizer, std::vector<std::string>& problems) {
  // A set, so a font shared by many text children is tried once.
  std::set<std::string> files;
  for (const auto& [name, cls] : library.classes())
    for (const ChildDef& child : cls.children)
      if (child.kind == ChildDef::Kind::Text)
        if (auto file = library.fontFile(child.text.font)) files.insert(*file);
  for (const std::string& file : files) {
    TextStyle style;
    style.fontFile = file;
    const std::optional<Image> line = rasterizer.renderText("Quarvel 0123456789", style);
    if (!line) problems.push_back(file + ": the font cannot set a line: " + rasterizer.error());
    else if (!drawsSomething(*line)) problems.push_back(file + ": the font draws nothing");
  }
}

void checkSounds(const fs::path& folder, std::vector<std::string>& problems) {
  // Refuse what the mixer would play as noise or silence: a cut file, a false length.
  SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
  // Hints hold for the whole process and stay set after this returns; they must come before the
  // first load.
  SDL_SetHint(SDL_HINT_WAVE_FACT_CHUNK, "strict");
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().extension() != ".wav") continue;
    const std::string file = it->path().string();
    SDL_AudioSpec format{};
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!it->is_regular_file(ec) || !SDL_LoadWAV(file.c_str(), &format, &samples, &bytes)) {
      problems.push_back(file + ": not a whole sound: " + SDL_GetError());
      continue;
    }
    // The byte count outlives the samples, and a file that loads may still hold none.
    SDL_FreeWAV(samples);
    if (bytes == 0) problems.push_back(file + ": the sound is empty");
  }
}

}  // namespace

std::vector<std::string> undecodableContent(const Library& library) {
  std::vector<std::string> problems;
  SdlRasterizer rasterizer;
  checkPictures(library, rasterizer, problems);
  checkFonts(library, rasterizer, problems);
  checkSounds(library.assetsDir() / "sounds", problems);
  return problems;
}

}  // namespace qs
