/*
 * Measures whether a screen at rest is redrawn from work already done. Each case continues a game
 * at a view, opens a spot if asked, and renders once to fill the renderer's caches; it then
 * advances the clock and renders again frame by frame. The renderer's counters are compared with
 * the texts that changed on stage, so no new pictures are allowed and new text layouts only as far
 * as texts changed.
 */
#include <map>
#include <memory>
#include <ostream>

#include "game/scenes/scene_fixture.hpp"
#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/scene_renderer.hpp"
#include "runtime/text_field.hpp"

namespace qs::test {
namespace {

// At 1000/30 ms a frame this makes one second of game time.
constexpr int kStillFrames = 30;

// Every text on stage by its path: the clock's digits change while the screen stands still.
void collectTexts(DisplayObject& o, std::map<std::string, std::string>& out) {
  if (auto* text = o.as<TextField>()) out[text->path()] = text->text();
  if (auto* container = o.as<Container>())
    for (const auto& c : container->children()) collectTexts(*c, out);
}

// Counts texts that are new or differ, not those that vanished: from {a: 1, b: 2} to {a: 1, b: 3,
// c: 4} gives 2.
std::uint64_t changedTexts(const std::map<std::string, std::string>& before, const std::map<std::string, std::string>& after) {
  std::uint64_t changed = 0;
  for (const auto& [path, text] : after)
    if (auto it = before.find(path); it == before.end() || it->second != text) ++changed;
  return changed;
}

struct StillCase {
  int view;
  int openSpot;  // 0 for none
};

void PrintTo(const StillCase& c, std::ostream* os) { *os << "view " << c.view << " spot " << c.openSpot; }

class StillScreen : public SceneFixture, public ::testing::WithParamInterface<StillCase> {
 protected:
  // Draws the first frame, then more frames with nothing changing on screen but the clock:
  // what they rasterize anew, and what they lay out anew beyond the texts that changed.
  struct Again {
    std::uint64_t picturesRasterized, textsLaidOut, textsChanged;
  };
  Again drawnAgain() {
    OffscreenGraphics canvas(1600, 960);
    SdlRasterizer rasterizer;
    SceneRenderer renderer(harness->runtime(), canvas.graphics(), rasterizer);
    renderer.render();
    // A copy, taken after the first render, because the counters keep growing; subtracting it
    // leaves only the work of the later frames.
    const SceneRenderer::Counters first = renderer.counters();
    std::uint64_t changed = 0;
    std::map<std::string, std::string> texts;
    collectTexts(harness->main(), texts);
    for (int i = 0; i < kStillFrames; ++i) {
      harness->advance(1000.0 / 30);
      std::map<std::string, std::string> now;
      collectTexts(harness->main(), now);
      changed += changedTexts(texts, now);
      // Each frame is compared with the one before, not with the first, so a text that changes
      // twice counts twice and may be laid out twice.
      texts = std::move(now);
      renderer.render();
    }
    return {renderer.counters().picturesRasterized - first.picturesRasterized,
            renderer.counters().textsLaidOut - first.textsLaidOut, changed};
  }
};

TEST_P(StillScreen, DrawsFromWhatItRasterizedForItsFirstFrame) {
  continueWith({{"lastFrame", GetParam().view}, {"array", std::vector<int>{1, 2, 3, 4, 5, 6}}});
  if (GetParam().openSpot) open(GetParam().openSpot);
  const Again again = drawnAgain();
  EXPECT_EQ(again.picturesRasterized, 0u);
  EXPECT_LE(again.textsLaidOut, again.textsChanged);
}

INSTANTIATE_TEST_SUITE_P(Views, StillScreen,
                         ::testing::Values(StillCase{4, 0}, StillCase{4, 2}, StillCase{9, 0}, StillCase{13, 0}),
                         [](const auto& p) {
                           // GoogleTest accepts only letters, digits and underscores in these
                           // names, and they must be unique; view 4 with spot 2 becomes
                           // View4Spot2.
                           return "View" + std::to_string(p.param.view) + "Spot" + std::to_string(p.param.openSpot);
                         });

}  // namespace
}  // namespace qs::test
