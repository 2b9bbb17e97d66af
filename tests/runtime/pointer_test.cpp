/*
 * Builds a small tree of clips in code, feeds it stage points and checks which object takes each
 * one. A shared fixture makes the tree anew for every test and keeps a journal of the pointer
 * events its four objects hear, so tests either tap and read the journal or ask for the hit target
 * directly. The last test stands apart: it supplies a rasterizer and a round picture, where the
 * bounding box and the drawn shape disagree.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/runtime.hpp"
#include "runtime_test_support.hpp"

namespace qs {
namespace {

using test::clipChild;
using test::clipClass;
using test::pictureChild;

// Root holds a button (a 100 px square at 100,100) with a knob inside, and an overlay
// square over the button's right half.
class PointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    lib.addPicture(test::squarePicture("square", 100));
    lib.addPicture(test::squarePicture("small", 20));
    // The overlay comes after the button, so it lies on top where they overlap, at x 150..200.
    lib.addClass(clipClass("Root", 1, {clipChild("button", "Button", 1, 1, 100, 100),
                                       clipChild("overlay", "Overlay", 1, 1, 150, 100)}));
    lib.addClass(clipClass("Button", 1, {pictureChild("face", "square", 0, 0), clipChild("knob", "Knob", 1, 1, 10, 10)}));
    lib.addClass(clipClass("Knob", 1, {pictureChild("face", "small", 0, 0)}));
    lib.addClass(clipClass("Overlay", 1, {pictureChild("face", "square", 0, 0)}));
    root = rt.start("Root");
    // Every object listens for all three types, so an entry such as "down:button<knob" reads as
    // the button hearing a press whose target is the knob.
    for (DisplayObject* o : {static_cast<DisplayObject*>(root), button(), knob(), overlay()})
      for (auto type : {PointerEventType::Down, PointerEventType::Up, PointerEventType::Click})
        o->on(type, "journal", [this, o](const PointerEvent& e) {
          heard.push_back(kind(e.type) + ":" + (o == root ? std::string("root") : o->name) + "<" + e.target->name);
        });
  }
  static std::string kind(PointerEventType t) {
    return t == PointerEventType::Down ? "down" : t == PointerEventType::Up ? "up" : "click";
  }
  DisplayObject* button() { return root->child("button"); }
  DisplayObject* overlay() { return root->child("overlay"); }
  DisplayObject* knob() { return button()->as<Container>()->child("knob"); }
  void tap(Point p) {
    rt.pointerDown(p);
    rt.pointerUp(p);
  }

  Library lib;
  // Declared after lib because it is built from it. The library is still empty at that point, so
  // SetUp has to fill it before calling start.
  Runtime rt{lib, nullptr};
  Clip* root = nullptr;
  std::vector<std::string> heard;
};

TEST_F(PointerTest, EventsBubbleFromTheTargetToTheRoot) {
  // The knob covers 110..130 on both axes (button at 100 plus its own 10), left of the overlay's
  // edge at 150. Each event climbs the whole way to the root before the next begins, and the click
  // comes after the release.
  tap({115, 115});
  EXPECT_EQ(heard, (std::vector<std::string>{"down:knob<knob", "down:button<knob", "down:root<knob", "up:knob<knob",
                                             "up:button<knob", "up:root<knob", "click:knob<knob",
                                             "click:button<knob", "click:root<knob"}));
}

TEST_F(PointerTest, TheTwoSwitchesDecideWhoTakesAHit) {
  struct Case {
    const char* what;
    bool buttonEnabled, buttonChildren, overlayEnabled;
    Point at;
    const char* target;  // null: nobody
  };
  // The point (160, 150) is inside both the button (100..200) and the overlay (150..250) but
  // outside the knob, so only the overlay's switches decide between those two.
  const Case cases[] = {
      {"the knob itself", true, true, true, {115, 115}, "knob"},
      {"the button keeps its children", true, false, true, {115, 115}, "button"},
      {"a button that takes nothing passes through", false, false, true, {115, 115}, nullptr},
      {"children still take input under a disabled parent", false, true, true, {115, 115}, "knob"},
      {"the overlay covers the button", true, true, true, {160, 150}, "overlay"},
      {"a disabled overlay lets the press through", true, true, false, {160, 150}, "button"},
  };
  for (const Case& c : cases) {
    button()->mouseEnabled = c.buttonEnabled;
    button()->mouseChildren = c.buttonChildren;
    overlay()->mouseEnabled = c.overlayEnabled;
    // Both switches go off together, so neither the overlay nor anything in it can take the hit.
    overlay()->mouseChildren = c.overlayEnabled;
    DisplayObject* hit = rt.hitTarget(c.at);
    if (c.target) {
      ASSERT_NE(hit, nullptr) << c.what;
      EXPECT_EQ(hit->name, c.target) << c.what;
    } else {
      EXPECT_EQ(hit, nullptr) << c.what;
    }
  }
}

TEST_F(PointerTest, TheRootLockDropsPressesAndUnlockingKeepsEachObjectsOwnSwitches) {
  overlay()->mouseEnabled = overlay()->mouseChildren = false;  // always input-transparent
  root->mouseEnabled = root->mouseChildren = false;
  tap({115, 115});
  EXPECT_TRUE(heard.empty());
  root->mouseEnabled = root->mouseChildren = true;
  EXPECT_FALSE(overlay()->mouseEnabled);
  tap({160, 150});
  // Stops the test here if nothing was heard, since front() on an empty vector is undefined.
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), "down:button<button");
}

TEST_F(PointerTest, AClickNeedsTheReleaseOnThePressedObject) {
  rt.pointerDown({115, 115});
  // Beyond the button, which ends at 200, and the overlay, which ends at 250 across and 200 down.
  rt.pointerUp({300, 300});
  // Searching backwards from position 0 can match only at the start, so npos means the entry is
  // not a click.
  for (const auto& h : heard) EXPECT_EQ(h.rfind("click", 0), std::string::npos) << h;
}

TEST_F(PointerTest, StageListenersHearReleasesAnywhereAndHiddenObjectsTakeNothing) {
  int releases = 0;
  rt.onStage(PointerEventType::Up, "count", [&](const PointerEvent&) { ++releases; });
  // Hiding the button takes the knob inside it out of play too, leaving nothing under the first
  // tap.
  button()->visible = false;
  tap({115, 115});
  tap({700, 400});
  EXPECT_EQ(releases, 2);
  EXPECT_TRUE(heard.empty());
}

TEST_F(PointerTest, ArmedControlsShowTheHandPointer) {
  EXPECT_FALSE(rt.handCursorAt({115, 115}));
  // The fixture's plain click listeners did not bring up the hand; arming does, even with the
  // pointer over the knob, a child of the armed button.
  button()->arm(PointerEventType::Click, "go", [](const PointerEvent&) {});
  EXPECT_TRUE(rt.handCursorAt({115, 115}));
  EXPECT_FALSE(button()->tabEnabled);
  button()->disarm(PointerEventType::Click, "go");
  EXPECT_FALSE(rt.handCursorAt({115, 115}));
}

TEST_F(PointerTest, AnObjectShrunkToNothingTakesNoHits) {
  overlay()->scaleX = overlay()->scaleY = 0;
  EXPECT_EQ(rt.hitTarget({150, 150}), button());
  EXPECT_EQ(rt.hitTarget({10, 10}), nullptr);
}

TEST_F(PointerTest, AWindowLetsItsObjectBeHitOnlyInsideIt) {
  // The button shows only through the left half of itself, in its parent's coordinates.
  button()->clipInParent = Rect{100, 100, 40, 100};
  // The window spans x 100..140, so 105 is inside it, while 145 is outside although still within
  // the button's own square.
  EXPECT_EQ(rt.hitTarget({105, 150}), button());
  EXPECT_EQ(rt.hitTarget({145, 150}), nullptr);
  EXPECT_TRUE(button()->shownOnStage());
  // The window is in the parent's coordinates and stays at 100..140 while the button moves to
  // 300..400, so they no longer meet.
  button()->x = 300;  // slid wholly out of its window
  EXPECT_FALSE(button()->shownOnStage());
}

TEST(PixelHit, APictureIsHitOnlyWhereItIsDrawn) {
  Library lib;
  lib.addPicture({"ring",
                  "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100' viewBox='-50 -50 100 100'>"
                  "<circle cx='0' cy='0' r='50' fill='#00ff00'/></svg>",
                  Rect{-50, -50, 100, 100}});
  lib.addClass(clipClass("Root", 1, {clipChild("disc", "Disc", 1, 1, 200, 200)}));
  lib.addClass(clipClass("Disc", 1, {pictureChild("face", "ring", 0, 0)}));
  SdlRasterizer rasterizer;
  Runtime rt(lib, &rasterizer);
  Clip* root = rt.start("Root");
  DisplayObject* disc = root->child("disc");
  // The radius grows from 50 to 100 around (200, 200). The point (280, 200), 80 away, hits only
  // because of the scale; (112, 112) is about 124 away and misses, though the box spans 100..300.
  disc->scaleX = disc->scaleY = 2;  // the hit follows the transform
  EXPECT_EQ(rt.hitTarget({200, 200}), disc);
  EXPECT_EQ(rt.hitTarget({280, 200}), disc);
  EXPECT_EQ(rt.hitTarget({185, 185}), disc);
  EXPECT_EQ(rt.hitTarget({112, 112}), nullptr) << "inside the box, outside the disc";
}

}  // namespace
}  // namespace qs
