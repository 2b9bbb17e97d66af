// A group drawn as one while it zooms and fades: one picture of its parts, made once.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "drawn_stage.hpp"
#include "runtime_test_support.hpp"

namespace qs {
namespace {

PictureAsset square(std::string name, const char* fill) {
  return {std::move(name),
          std::string("<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40' viewBox='0 0 40 40'><rect "
                      "width='40' height='40' fill='") +
              fill + "'/></svg>",
          Rect{0, 0, 40, 40}};
}

// A red square under a blue one that covers its right half, in a group at (100, 100).
Library overlappingSquares() {
  Library lib;
  lib.addPicture(square("red", "#ff0000"));
  lib.addPicture(square("blue", "#0000ff"));
  lib.addClass(test::clipClass("Group", 1, {test::pictureChild("r", "red", 0, 0), test::pictureChild("b", "blue", 20, 0)}));
  lib.addClass(test::clipClass("Root", 1, {test::clipChild("g", "Group", 1, 1, 100, 100)}));
  return lib;
}

const std::uint8_t* pixel(const Image& image, int x, int y) {
  return &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
}

// Faded as one, the red part does not show through the blue one above it; faded part by part
// it does. Either way the red part alone fades alike.
TEST(DrawnAsOne, AFadedGroupDoesNotShowItsPartsThroughEachOther) {
  const struct {
    bool asOne;
    int redThroughBlue;
  } cases[] = {{false, 64}, {true, 0}};
  for (const auto& c : cases) {
    const Library lib = overlappingSquares();
    test::DrawnStage stage(lib, 800, 480);
    DisplayObject& group = *stage.rt.root()->child("g");
    group.drawnAsOne = c.asOne;
    group.alpha = 0.5;
    stage.renderer.render();
    const Image shown = stage.shown();
    SCOPED_TRACE(c.asOne ? "as one" : "part by part");
    EXPECT_NEAR(pixel(shown, 130, 120)[0], c.redThroughBlue, 2);
    EXPECT_NEAR(pixel(shown, 130, 120)[2], 128, 2);
    EXPECT_NEAR(pixel(shown, 110, 120)[0], 128, 2);
    EXPECT_EQ(stage.renderer.counters().groupsComposed, c.asOne ? 1u : 0u);
  }
}

// A zoom makes the group's picture once and resizes it; at rest the group is drawn part by part
// again, pixel for pixel as a group never drawn as one.
TEST(DrawnAsOne, AZoomComposesOnceAndEndsAsIfNeverComposed) {
  const Library lib = overlappingSquares();
  Image plain;
  {
    test::DrawnStage stage(lib, 800, 480);
    stage.renderer.render();
    plain = stage.shown();
  }
  test::DrawnStage stage(lib, 800, 480);
  DisplayObject& group = *stage.rt.root()->child("g");
  group.drawnAsOne = true;
  for (const double step : {0.25, 0.5, 0.75}) {
    group.scaleX = group.scaleY = group.alpha = step;
    stage.renderer.render();
  }
  EXPECT_EQ(stage.renderer.counters().groupsComposed, 1u);
  EXPECT_NEAR(pixel(stage.shown(), 100 + 25, 100 + 10)[2], 191, 3) << "the blue part, at three quarters size";
  EXPECT_EQ(pixel(stage.shown(), 100 + 25, 100 + 10)[0], 0);
  group.scaleX = group.scaleY = group.alpha = 1;
  stage.renderer.render();
  EXPECT_EQ(stage.shown().rgba, plain.rgba);
  EXPECT_EQ(stage.renderer.textureBytes(), 2u * 40 * 40 * 4) << "the group's picture is let go at rest";
}

// Above an opaque picture covering the surface, a frame waits for the parts of what it draws as
// one, as for any picture it shows.
TEST(DrawnAsOne, AGroupOverACoverIsComposedOfAllItsParts) {
  Library lib = overlappingSquares();
  lib.addPicture(test::stagePicture("cover", "<rect width='800' height='480' fill='#000000'/>"));
  ClipClass root = *lib.findClass("Root");
  ChildDef cover = test::pictureChild("bg", "cover", 0, 0);
  cover.to = 1;
  root.children.insert(root.children.begin(), cover);
  lib.addClass(root);
  test::DrawnStage stage(lib, 800, 480);
  DisplayObject& group = *stage.rt.root()->child("g");
  group.visible = false;
  stage.renderer.render();
  group.visible = group.drawnAsOne = true;
  group.scaleX = group.scaleY = group.alpha = 0.5;
  stage.renderer.render();
  EXPECT_EQ(stage.renderer.counters().groupsComposed, 1u);
  EXPECT_NEAR(pixel(stage.shown(), 100 + 15, 100 + 10)[2], 128, 3) << "the blue part";
  EXPECT_EQ(pixel(stage.shown(), 100 + 15, 100 + 10)[0], 0);
}

// Rasterizes pictures wider than a frame of the zoom shows only once the test lets it.
class HeldRasterizer final : public Rasterizer {
 public:
  std::optional<Image> rasterizeSvg(std::string_view svg, int width, int height) override {
    while (width > kWidestPassed && !open_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return real_.rasterizeSvg(svg, width, height);
  }
  std::optional<Image> renderText(std::string_view text, const TextStyle& style) override {
    return real_.renderText(text, style);
  }
  [[nodiscard]] std::string error() const override { return real_.error(); }
  static constexpr int kWidestPassed = 20;
  std::atomic<bool> open_ = false;

 private:
  SdlRasterizer real_;
};

// A zoom whose parts are not made yet at their full size does not wait for them: it is drawn part
// by part at the sizes it shows until they are, and as one picture from then on.
TEST(DrawnAsOne, AZoomDoesNotWaitForItsPartsAtFullSize) {
  const Library lib = overlappingSquares();
  Runtime rt(lib, nullptr);
  OffscreenGraphics canvas(800, 480);
  HeldRasterizer rasterizer;
  SceneRenderer renderer(rt, canvas.graphics(), rasterizer, 2);
  rt.start("Root");
  DisplayObject& group = *rt.root()->child("g");
  group.drawnAsOne = true;
  group.scaleX = group.scaleY = group.alpha = 0.25;
  renderer.render();
  EXPECT_EQ(renderer.counters().groupsComposed, 0u);
  EXPECT_NEAR(pixel(canvas.graphics().readPixels(), 100 + 7, 100 + 5)[2], 64, 3) << "drawn part by part";
  rasterizer.open_ = true;
  for (int i = 0; i < 500 && renderer.counters().groupsComposed == 0; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    renderer.render();
  }
  EXPECT_EQ(renderer.counters().groupsComposed, 1u);
}

}  // namespace
}  // namespace qs
