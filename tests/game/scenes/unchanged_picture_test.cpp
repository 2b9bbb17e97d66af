#include <ostream>
#include <string>

#include "game/scenes/scene_fixture.hpp"
#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/scene_renderer.hpp"

namespace qs::test {
namespace {

constexpr int kWidth = 960, kHeight = 576;
constexpr int kPlayedFrames = 90;

enum class Start { Title, FirstView, SavedView };

struct PictureCase {
  const char* name;
  Start start;                                // where the game stands when drawing starts
  const char* tap;                            // what the player then does, or null
  bool stillAtTheEnd;                         // whether the last frames may be skipped
  bool drawnInPart;                           // whether some frames change only a small part (the clock)
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class UnchangedPicture : public SceneFixture, public ::testing::WithParamInterface<PictureCase> {
 protected:
  void startAt(Start start) {
    switch (start) {
      case Start::Title: startAtTitle(); break;
      case Start::FirstView: startInMain(); break;
      case Start::SavedView: continueWith({{"lastFrame", 4}}); break;
    }
  }
};

// Drawn frame by frame as the window draws, skipping every frame that would show what the
// surface already shows and drawing a small change only where it is, the picture at the end is
// the very one a renderer drawing it afresh makes: nothing that changed was left out.
TEST_P(UnchangedPicture, AfterSkippedFramesIsTheOneDrawnAfresh) {
  const PictureCase& c = GetParam();
  startAt(c.start);
  SdlRasterizer rasterizer;
  OffscreenGraphics shownCanvas(kWidth, kHeight);
  SceneRenderer shown(harness->runtime(), shownCanvas.graphics(), rasterizer);
  shown.render();
  if (c.tap) {
    ASSERT_EQ(harness->tap(c.tap), "");
  }
  for (int i = 0; i < kPlayedFrames; ++i) {
    harness->advance(1000.0 / 30);
    shown.render();
  }
  if (c.stillAtTheEnd) {
    EXPECT_GT(shown.counters().framesSkipped, 0u) << "a still screen is not drawn again";
  }
  if (c.drawnInPart) {
    EXPECT_GT(shown.counters().framesDrawnInPart, 0u) << "the clock's tick is drawn where it is alone";
  }

  OffscreenGraphics afreshCanvas(kWidth, kHeight);
  SceneRenderer afresh(harness->runtime(), afreshCanvas.graphics(), rasterizer);
  ASSERT_TRUE(afresh.render());
  const Image a = shownCanvas.graphics().readPixels(), b = afreshCanvas.graphics().readPixels();
  ASSERT_EQ(a.rgba.size(), b.rgba.size());
  std::size_t differing = 0;
  for (std::size_t i = 0; i < a.rgba.size(); ++i) differing += a.rgba[i] != b.rgba[i];
  EXPECT_EQ(differing, 0u) << "bytes differ between the skipping renderer and a fresh one";
}

INSTANTIATE_TEST_SUITE_P(Screens, UnchangedPicture,
                         ::testing::Values(PictureCase{"title", Start::Title, nullptr, false, false},
                                           PictureCase{"still_view", Start::SavedView, nullptr, true, true},
                                           PictureCase{"open_close_up", Start::SavedView, "layer.m2", true, true},
                                           PictureCase{"finished_tween", Start::SavedView, "Right_btn", true, true},
                                           PictureCase{"paused_game", Start::FirstView, "walk_btn", true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace qs::test
