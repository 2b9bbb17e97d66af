// quarvel-icon: renders the game's SVG icon as a square PNG, for desktops that want pixels.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "platform/sdl/png_file.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"

// Exits with 0 once the PNG is written, 1 when rendering or writing fails, and 2 for bad
// arguments.
int main(int argc, char** argv) {
  int side = 0;
  // A SIDE that does not start with a number reads as 0, and a wrong argument count leaves 0, so
  // both end in the usage text.
  if (argc == 4) side = std::atoi(argv[2]);
  if (side <= 0) {
    std::cerr << "usage: quarvel-icon ICON.svg SIDE OUT.png\n";
    return 2;
  }
  std::ifstream in(argv[1]);
  std::stringstream svg;
  svg << in.rdbuf();
  try {
    qs::SdlRasterizer rasterizer;
    const auto image = rasterizer.rasterizeSvg(svg.str(), side, side);
    std::string error;
    if (!image) error = rasterizer.error();
    else if (qs::writePng(*image, argv[3], &error)) return 0;
    std::cerr << "quarvel-icon: " << argv[1] << ": " << error << '\n';
  } catch (const std::exception& e) {
    std::cerr << "quarvel-icon: " << e.what() << '\n';
  }
  return 1;
}
