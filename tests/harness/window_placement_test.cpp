/*
 * Checks how the window's size and fullscreen state are chosen when the game opens, and that they
 * survive from one run to the next. openingPlacement reads a stored record, the display and the
 * stage, and the table covers a missing, usable, extreme or damaged record. The last test writes
 * with rememberPlacement and reads back through a second store.
 */
#include "harness/window_placement.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "support/case_name.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

constexpr PixelSize kStage{800, 480};
constexpr PixelSize kLaptop{1920, 1080};

struct Case {
  const char* what;
  std::string record;  // the window file's bytes; empty for none
  PixelSize display;
  PixelSize size;
  bool fullscreen;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class OpeningPlacement : public ::testing::TestWithParam<Case> {};

TEST_P(OpeningPlacement, OpensAtTheSizeThePlayerExpects) {
  const Case& c = GetParam();
  test::TempFolder folder;
  test::LogCapture log;  // a damaged record is reported, and must not reach the test's output
  // With an empty record no file is made, which is the first run. The temporary stream closes at
  // the end of this statement, so the bytes are on disk before the store opens.
  if (!c.record.empty()) std::ofstream(folder.path() / "window.json") << c.record;
  const LocalStore store(folder.path(), kWindowStoreName);
  const WindowPlacement p = openingPlacement(store, c.display, kStage);
  EXPECT_EQ(p.size.width, c.size.width) << c.what;
  EXPECT_EQ(p.size.height, c.size.height) << c.what;
  EXPECT_EQ(p.fullscreen, c.fullscreen) << c.what;
}

// On the laptop 1080 * 4 / 5 gives 864 high, and 864 * 5 / 3 gives 1440 wide. Sizes below 400 by
// 240 are raised to that, even past a tiny display, and larger ones are cut to the display. A
// remembered 1000 by 500 is kept although it is not 5:3. One unusable number drops the whole size:
// a width of -5 also loses the valid height of 600.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpeningPlacement,
    ::testing::Values(
        // The stage's 5:3 on four fifths of the display's height.
        Case{"first run", "", kLaptop, {1440, 864}, false},
        Case{"first run, display unknown", "", {0, 0}, {1280, 768}, false},
        Case{"first run, tiny display", "", {320, 200}, {400, 240}, false},
        Case{"remembered", R"({"width": 1000, "height": 500, "fullscreen": true})", kLaptop, {1000, 500}, true},
        Case{"remembered on a larger display than now", R"({"width": 3000, "height": 2000})", kLaptop,
             {1920, 1080}, false},
        Case{"remembered too small to read", R"({"width": 20, "height": 10})", kLaptop, {400, 240}, false},
        Case{"damaged", "{\"width\": 10", kLaptop, {1440, 864}, false},
        Case{"wrong kinds", R"({"width": "wide", "height": 1.5, "fullscreen": 1})", kLaptop, {1440, 864},
             false},
        Case{"negative", R"({"width": -5, "height": 600})", kLaptop, {1440, 864}, false}),
                         [](const auto& p) { return test::caseName(p.param.what); });

TEST(RememberPlacement, TheNextRunOpensAsThisOneClosed) {
  test::TempFolder folder;
  {
    // The inner block ends this store before the next one opens, so the two share only the folder.
    LocalStore store(folder.path(), kWindowStoreName);
    rememberPlacement(store, {{1024, 614}, true});
  }
  const LocalStore again(folder.path(), kWindowStoreName);
  const WindowPlacement p = openingPlacement(again, kLaptop, kStage);
  EXPECT_EQ(p.size.width, 1024);
  EXPECT_EQ(p.size.height, 614);
  EXPECT_TRUE(p.fullscreen);
}

}  // namespace
}  // namespace qs
