#pragma once

#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/scene_renderer.hpp"

namespace qs::test {

// A library's "Root" class started and drawn on an off-screen surface of its own. The runtime
// makes its hit masks with `hitRasterizer`; without one every picture covers its whole box.
struct DrawnStage {
  DrawnStage(const Library& library, int width, int height, int workers = 0, Rasterizer* hitRasterizer = nullptr)
      : rt(library, hitRasterizer), canvas(width, height), renderer(rt, canvas.graphics(), rasterizer, workers) {
    rt.start("Root");
  }
  Image shown() { return canvas.graphics().readPixels(); }

  Runtime rt;
  OffscreenGraphics canvas;
  SdlRasterizer rasterizer;
  SceneRenderer renderer;
};

}  // namespace qs::test
