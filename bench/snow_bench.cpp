// The snowfall's costs: a frame of the runtime moving the flakes; drawing them with the
// software renderer at the stage's size and at a full-HD window's, bare and over a background,
// beside an empty stage drawn the same way as the reference; and a slideshow's change of picture.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/sdl_image_loader.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/effects/snow_effect.hpp"
#include "runtime/runtime.hpp"
#include "runtime/scene_renderer.hpp"

namespace qs {
namespace {

ClipClass emptyRoot() {
  ClipClass root;
  root.name = "Root";
  return root;
}

// Every address gives the same opaque stage-sized picture.
class OnePicture : public ImageLoader {
 public:
  std::optional<Image> load(const std::string&) override {
    Image img(800, 480);
    for (std::size_t i = 0; i < img.rgba.size(); ++i) img.rgba[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i / 7);
    return img;
  }
  [[nodiscard]] std::string error() const override { return {}; }
};

enum class Scene { Empty, Snow, SnowOverBackground };

// A stage holding nothing but, when asked, the default snowfall of 1024 flakes, with or
// without a background image faded in under it.
struct SnowStage {
  explicit SnowStage(Scene scene) {
    library.addClass(emptyRoot());
    runtime.setImageLoader(&images);
    root = runtime.start("Root");
    if (scene == Scene::Empty) return;
    snow = std::make_shared<SnowEffect>(runtime);
    snow->setComponentInspectorSetting(false);
    root->addChild(snow);
    if (scene == Scene::SnowOverBackground) {
      snow->load({{"street.png", "", "", ""}});
      for (int i = 0; i < 90; ++i) nextFrame();
    }
  }
  void nextFrame() {
    const auto target = runtime.frameCount() + 1;
    while (runtime.frameCount() < target) runtime.advance(1);
  }

  Library library;
  OnePicture images;
  SdlRasterizer rasterizer;
  Runtime runtime{library, &rasterizer};
  Clip* root = nullptr;
  std::shared_ptr<SnowEffect> snow;
};

void SnowFrameUpdate(benchmark::State& state) {
  SnowStage stage(Scene::Snow);
  for (auto _ : state) stage.nextFrame();
  state.counters["flakes"] = SnowEffect::kLayers * stage.snow->numOfFlakes();
}
BENCHMARK(SnowFrameUpdate)->Unit(benchmark::kMicrosecond);

void Render(benchmark::State& state, Scene scene) {
  SnowStage stage(scene);
  OffscreenGraphics canvas(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  SceneRenderer renderer(stage.runtime, canvas.graphics(), stage.rasterizer);
  renderer.render();  // uploads the flake pictures once
  for (auto _ : state) {
    state.PauseTiming();
    stage.nextFrame();
    state.ResumeTiming();
    renderer.render();
  }
}

void SnowRender(benchmark::State& state) { Render(state, Scene::Snow); }
void SnowOverBackgroundRender(benchmark::State& state) { Render(state, Scene::SnowOverBackground); }
void EmptyStageRender(benchmark::State& state) { Render(state, Scene::Empty); }
BENCHMARK(SnowRender)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(SnowOverBackgroundRender)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyStageRender)->Args({800, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

// What the slideshow spends on the frame that brings a new picture, besides reading it: the
// shown one copied under it, the new one fitted.
void NextBackground(benchmark::State& state) {
  SnowStage stage(Scene::SnowOverBackground);
  for (auto _ : state) stage.snow->load();
}
BENCHMARK(NextBackground)->Unit(benchmark::kMillisecond);

// And reading one of the title page's street pictures from its file.
void StreetPictureLoad(benchmark::State& state) {
  SdlImageLoader images;
  const std::string file = std::string(QS_DEFAULT_ASSETS) + "/pictures/title/street_night.svg";
  for (auto _ : state) {
    auto image = images.load(file);
    if (!image) state.SkipWithError(images.error().c_str());
    benchmark::DoNotOptimize(image);
  }
}
BENCHMARK(StreetPictureLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qs
