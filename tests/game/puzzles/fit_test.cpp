/*
 * Checks the overlap tests that decide whether a part fits, then the two boards where parts are
 * dragged: the tray with its two halves and the sliding gate. The first group builds a tiny stage
 * of its own, a ring with a block in its hole, where box and pixel overlap give different answers.
 * The second plays the real views, from a record through press, small moves and release, and reads
 * the outcome from the game's variables and the parts' positions. Time is advanced between moves
 * where the board must react during the drag, and a save and restart shows what outlasts the
 * session.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>


#include "game/puzzles/fit.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "runtime/overlap.hpp"
#include "runtime/runtime.hpp"
#include "runtime/runtime_test_support.hpp"
#include "game/scenes/scene_fixture.hpp"

namespace qs {
namespace {

// --- the overlap test ------------------------------------------------------------------------

PictureAsset ring() {
  // A band between radius 20 and radius 30: the even-odd rule leaves the inner circle unfilled,
  // while the picture's box still spans the full 60 by 60, hole included.
  return {"ring",
          "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='60' viewBox='-30 -30 60 60'>"
          "<path d='M-30 0A30 30 0 1 0 30 0A30 30 0 1 0 -30 0ZM-20 0A20 20 0 1 1 20 0A20 20 0 1 1 -20 0Z' "
          "fill='#00ff00' fill-rule='evenodd'/></svg>",
          Rect{-30, -30, 60, 60}};
}

// The ring is centred on 200, 200 and the 10-pixel block starts at 195, 195, so the block covers
// 195 to 205 and lies in the middle of the hole, well clear of the band.
class FitOverlap : public ::testing::Test {
 protected:
  // Pictures and classes go into the library before start(), which builds "Root" and its children
  // from them.
  FitOverlap() {
    lib.addPicture(ring());
    lib.addPicture(test::squarePicture("square", 10));
    lib.addClass(test::clipClass("Root", 1, {test::clipChild("ring", "Ring", 1, 1, 200, 200),
                                             test::clipChild("block", "Block", 1, 1, 195, 195)}));
    lib.addClass(test::clipClass("Ring", 1, {test::pictureChild("face", "ring", 0, 0)}));
    lib.addClass(test::clipClass("Block", 1, {test::pictureChild("face", "square", 0, 0)}));
    root = rt.start("Root");
  }
  DisplayObject& ringClip() { return *root->child("ring"); }
  DisplayObject& block() { return *root->child("block"); }

  // The order matters: members are built from top to bottom and destroyed in reverse, and the
  // runtime is given both the library and the rasterizer, so it must come after them.
  Library lib;
  SdlRasterizer rasterizer;
  Runtime rt{lib, &rasterizer};
  Clip* root = nullptr;
};

// Asked both ways round, because the answer must not depend on which object is named first.
TEST_F(FitOverlap, ABlockInTheRingsHoleMeetsItsBoxButNotItsPixels) {
  EXPECT_TRUE(boundsOverlap(block(), ringClip()));
  EXPECT_FALSE(pixelsOverlap(block(), ringClip()));
  EXPECT_FALSE(pixelsOverlap(ringClip(), block()));
}

TEST_F(FitOverlap, PixelsFollowEveryTransformOnTheWayToTheStage) {
  // The block now spans 214 to 224, and the band begins at 220 on the ring's right side.
  block().x = 214;  // reaches the ring's band on the right
  EXPECT_TRUE(pixelsOverlap(block(), ringClip()));
  block().x = 195;
  // From 195 the block now reaches 220 both ways; that corner is about 28 from the ring's centre,
  // between the radii 20 and 30.
  block().scaleX = block().scaleY = 2.5;  // grown from its corner into the band
  EXPECT_TRUE(pixelsOverlap(block(), ringClip()));
  block().scaleX = block().scaleY = 1;
  root->scaleX = 3;  // a common ancestor scales both alike: still in the hole
  EXPECT_FALSE(pixelsOverlap(block(), ringClip()));
}

TEST_F(FitOverlap, HiddenObjectsDrawNothing) {
  // The same place that counted as an overlap in the test above, so only the hidden state can make
  // the answer false.
  block().x = 214;
  block().visible = false;
  EXPECT_FALSE(pixelsOverlap(block(), ringClip()));
}

// --- the two boards in the game ---------------------------------------------------------------

// The boards lie on the layers of "f2" and "f7".
class FitPuzzleTest : public test::SceneFixture {
 protected:
  static constexpr int kCorridor = 6;
  static constexpr int kTunnel = 11;

  game::FitPuzzle& board(const char* path) { return *clip(path)->behaviourAs<game::FitPuzzle>(); }
  // The result of find() is dereferenced at once, so the path must name something present in the
  // current view.
  DisplayObject& at(const std::string& path) { return *harness->find(path, nullptr); }
  // Compares exactly, without tolerance: a part that goes back must get its old coordinates, not
  // merely come near them.
  bool lies(const std::string& path, Point p) { return at(path).x == p.x && at(path).y == p.y; }
  game::MyVar& vars() { return harness->game().vars; }
};

TEST_F(FitPuzzleTest, APartDroppedBesideTheSocketGoesBackAndOneOnItStays) {
  continueWith({{"lastFrame", kCorridor}});
  DisplayObject& m1 = at("layer.tray.m1");
  const Point rest{m1.x, m1.y};
  // pt1 lies on the same tray but away from the socket, so this drop must be undone.
  ASSERT_EQ(harness->drag("layer.tray.m1", "layer.tray.pt1", ""), "");
  EXPECT_TRUE(lies("layer.tray.m1", rest));
  EXPECT_EQ(vars().tyre, 0);
  EXPECT_FALSE(board("layer.tray").dows());

  ASSERT_EQ(harness->drag("layer.tray.m1", "layer.tray.ff", ""), "");
  EXPECT_FALSE(lies("layer.tray.m1", rest));
  EXPECT_TRUE(pixelsOverlap(m1, at("layer.tray.ff")));
  // tyre counts the parts that are in, t1 holds the turn in which m1 went in, and tx1 and ty1 hold
  // where it lies.
  EXPECT_EQ(vars().tyre, 1);
  EXPECT_EQ(vars().t1, 1);
  EXPECT_EQ(vars().tx1, m1.x);
  EXPECT_EQ(vars().ty1, m1.y);
  EXPECT_FALSE(m1.hasListener(PointerEventType::Down)) << "a part that fits is not picked up again";
}

// A single half in the socket does not outlast leaving the view: the count returns to 0, and both
// parts lie ready to be picked up again.
TEST_F(FitPuzzleTest, OnePartDroppedIsForgottenWhenTheViewIsShownAgain) {
  continueWith({{"lastFrame", kCorridor}});
  const Point rest{at("layer.tray.m2").x, at("layer.tray.m2").y};
  ASSERT_EQ(harness->drag("layer.tray.m2", "layer.tray.ff", ""), "");
  ASSERT_EQ(vars().tyre, 1);
  walk("Left_btn");
  walk("Right_btn");
  EXPECT_EQ(vars().tyre, 0);
  EXPECT_TRUE(lies("layer.tray.m2", rest));
  for (const char* part : {"layer.tray.m1", "layer.tray.m2"}) {
    EXPECT_TRUE(at(part).hasListener(PointerEventType::Down)) << part;
    EXPECT_TRUE(at(part).buttonMode) << part;
  }
}

TEST_F(FitPuzzleTest, BothPartsDroppedComeBackWhereTheyLayAfterContinuing) {
  continueWith({{"lastFrame", kCorridor}});
  ASSERT_EQ(harness->drag("layer.tray.m2", "layer.tray.ff", ""), "");
  ASSERT_EQ(harness->drag("layer.tray.m1", "layer.tray.ff", ""), "");
  ASSERT_EQ(vars().tyre, 2);
  // The numbers give the order of dropping, not the part: m2 went in first, so t2 is 1 and t1 is
  // 2.
  EXPECT_EQ(vars().t1, 2);
  EXPECT_EQ(vars().t2, 1);
  // Plain copies of the coordinates, taken before the restart, to compare with the parts the
  // continued game shows.
  const Point m1{at("layer.tray.m1").x, at("layer.tray.m1").y};
  const Point m2{at("layer.tray.m2").x, at("layer.tray.m2").y};
  main().saveFun();
  continueAfterRestart();
  EXPECT_EQ(vars().tyre, 2);
  EXPECT_TRUE(lies("layer.tray.m1", m1));
  EXPECT_TRUE(lies("layer.tray.m2", m2));
  for (const char* part : {"layer.tray.m1", "layer.tray.m2"})
    EXPECT_FALSE(at(part).hasListener(PointerEventType::Down)) << part;
}

// Let go at the same spot, off the socket's middle, the two halves still make the stopper
// rather than lie one on the other.
TEST_F(FitPuzzleTest, HalvesLetGoAnywhereOnTheSocketSettleIntoTheirOwnHalves) {
  continueWith({{"lastFrame", kCorridor}});
  const DisplayObject& socket = at("layer.tray.ff");
  const Point over = socket.stageBounds().centre();
  for (const char* part : {"layer.tray.m2", "layer.tray.m1"}) {
    SCOPED_TRACE(part);
    harness->runtime().pointerDown(at(part).stageBounds().centre());
    // Both halves are let go 12 right of and 6 below the socket's middle, yet each must end
    // exactly at the socket's own x and y.
    harness->move({over.x + 12, over.y + 6});
    harness->up();
    EXPECT_TRUE(lies(part, {socket.x, socket.y}));
  }
  ASSERT_EQ(vars().tyre, 2);
  // Both halves now share one origin, so they can only be clear of each other if each is drawn on
  // its own side of it.
  EXPECT_FALSE(pixelsOverlap(at("layer.tray.m1"), at("layer.tray.m2")));
}

// A hand takes a part wherever it is drawn and moves it by small steps to where it should go.
TEST_F(FitPuzzleTest, APartFollowsTheHandFromWhereverItWasTaken) {
  struct Grab {
    const char* what;
    int view;
    const char* board;
    const char* part;
    const char* takenBy;  // the child pressed, or the part itself for its corner
    const char* judged;   // the child that must end over the target
    const char* target;
    bool corner;          // press near the part's top-left corner instead of the child's centre
  };
  const Grab grabs[] = {
      {"the gate by its handle", kTunnel, "layer.gate", "layer.gate.m1", "layer.gate.m1.mm", "layer.gate.m1.mm", "layer.gate.gg", false},
      {"the gate by its front edge", kTunnel, "layer.gate", "layer.gate.m1", "layer.gate.m1.fd", "layer.gate.m1.mm", "layer.gate.gg", false},
      {"the gate by its far corner", kTunnel, "layer.gate", "layer.gate.m1", "layer.gate.m1", "layer.gate.m1.mm", "layer.gate.gg", true},
      {"a wedge by its corner", kCorridor, "layer.tray", "layer.tray.m1", "layer.tray.m1", "layer.tray.m1", "layer.tray.ff", true},
  };
  for (const Grab& g : grabs) {
    SCOPED_TRACE(g.what);
    // gate_moved and tyre are written out so that each round starts with the gate shut and no part
    // in, even after a round that opened or filled them.
    continueWith({{"lastFrame", g.view}, {"gate_moved", false}, {"tyre", 0}});
    const Rect taken = at(g.takenBy).stageBounds();
    const Point from = g.corner ? Point{taken.x + 5, taken.y + 14} : taken.centre();
    // The hand travels by the distance from the judged child to the target, not to the target
    // itself. Wherever the part was grabbed, the judged child therefore ends over the target,
    // provided the part keeps its offset to the hand.
    const Point judgedAt = at(g.judged).stageBounds().centre(), goal = at(g.target).stageBounds().centre();
    const Point rest{at(g.part).x, at(g.part).y};
    harness->runtime().pointerDown(from);
    ASSERT_TRUE(board(g.board).dows()) << "the press did not take the part";
    constexpr int kSteps = 40;
    for (int step = 1; step <= kSteps; ++step) {
      harness->move({from.x + (goal.x - judgedAt.x) * step / kSteps, from.y + (goal.y - judgedAt.y) * step / kSteps});
      // One thirtieth of a second per step gives the board time to notice a collision; a stop
      // would end the hold, which the next check reports with its step.
      harness->advance(1000.0 / 30);
      ASSERT_TRUE(board(g.board).dows()) << "the part ran into a stop at step " << step;
    }
    // Measured before the release, because letting go may move the part to its final place and
    // hide a lag.
    EXPECT_NEAR(at(g.judged).stageBounds().centre().x, goal.x, 1) << "the part lags or leads the hand";
    harness->up();
    if (g.view == kTunnel) {
      EXPECT_TRUE(vars().gate_moved);
    } else {
      EXPECT_FALSE(lies(g.part, rest));
      EXPECT_EQ(vars().tyre, 1);
    }
  }
}

TEST_F(FitPuzzleTest, TheTraysPickupsAreTakenAsPieces) {
  continueWith({{"lastFrame", kCorridor}, {"steel_taken2", true}});
  EXPECT_FALSE(shown("layer.tray.pt"));
  ASSERT_EQ(harness->tap("layer.tray.pt1"), "");
  EXPECT_TRUE(vars().plate_taken2);
}

// Pushes the gate right, against the way it opens. The loop allows ten steps of 6 pixels but ends
// as soon as the board drops its hold, so the checks after it see the state with the pointer still
// down.
TEST_F(FitPuzzleTest, TheGatePushedIntoItsPostStopsAtOnceAndGoesBack) {
  continueWith({{"lastFrame", kTunnel}});
  DisplayObject& gate = at("layer.gate.m1");
  const double rest = gate.x;
  ASSERT_EQ(harness->down("layer.gate.m1"), "");
  Point p = harness->runtime().pointer();
  for (int step = 0; step < 10 && board("layer.gate").dows(); ++step) {
    p.x += 6;
    harness->move(p);
    harness->advance(1000.0 / 30);
  }
  EXPECT_FALSE(board("layer.gate").dows()) << "the pointer is still down";
  EXPECT_EQ(gate.x, rest);
  // The release comes after the gate has already gone back, and must not count as opening it.
  harness->up();
  EXPECT_FALSE(vars().gate_moved);
}

// A tap without a drag plays a short hint: at 100 ms the gate is left of its rest, and by 700 ms
// it is back exactly, with nothing opened.
TEST_F(FitPuzzleTest, ATapOnTheGateStartsItAlongItsWayAndBackAndAGrabMeanwhileStillOpensIt) {
  continueWith({{"lastFrame", kTunnel}});
  DisplayObject& gate = at("layer.gate.m1");
  const double rest = gate.x;
  ASSERT_EQ(harness->tap("layer.gate.m1.mm"), "");
  harness->advance(100);
  EXPECT_LT(gate.x, rest) << "the tapped gate starts the way it opens";
  harness->advance(600);
  EXPECT_EQ(gate.x, rest);
  EXPECT_FALSE(vars().gate_moved);

  ASSERT_EQ(harness->tap("layer.gate.m1.mm"), "");
  // 60 ms is inside the hint, so the drag takes hold of a gate that is moving.
  harness->advance(60);
  ASSERT_EQ(harness->drag("layer.gate.m1", "layer.gate.gg", "mm"), "");
  EXPECT_TRUE(vars().gate_moved) << "a grab during the hint takes the gate from where it rests";
}

TEST_F(FitPuzzleTest, ATapOnATraysPartStartsItTowardsTheSocketAndBack) {
  continueWith({{"lastFrame", kCorridor}});
  DisplayObject& part = at("layer.tray.m1");
  const DisplayObject& socket = at("layer.tray.ff");
  const Point rest{part.x, part.y};
  const auto toSocket = [&] { return std::hypot(socket.x - part.x, socket.y - part.y); };
  const double away = toSocket();
  ASSERT_EQ(harness->tap("layer.tray.m1"), "");
  harness->advance(100);
  // Measuring the distance to the socket, not x or y alone, keeps the check independent of the
  // direction in which the socket lies. The margin of 5 makes sure that the movement is large
  // enough to notice.
  EXPECT_LT(toSocket(), away - 5) << "the tapped part starts towards its socket";
  harness->advance(600);
  EXPECT_TRUE(lies("layer.tray.m1", rest));
  EXPECT_EQ(vars().tyre, 0);
}

// A hand lets go of a sliding gate wherever it likes: a short run opens it as a long one does,
// a twitch does not, and only a leaf flung far past its pocket meets the stop.
TEST_F(FitPuzzleTest, TheGateOpensFromAnyRunLeftThatClearlyStartedIt) {
  const struct {
    double run;  // stage pixels to the left
    bool opens;
  } runs[] = {{10, false}, {60, true}, {150, true}, {260, true}, {340, true}};
  // The limit lies somewhere between 10 and 60 pixels. Every run takes 12 steps, so the longest
  // moves about 28 pixels a step and the shortest less than one.
  for (const auto& r : runs) {
    SCOPED_TRACE(r.run);
    continueWith({{"lastFrame", kTunnel}, {"gate_moved", false}});
    const Point from = at("layer.gate.m1.mm").stageBounds().centre();
    harness->runtime().pointerDown(from);
    constexpr int kSteps = 12;
    for (int step = 1; step <= kSteps; ++step) {
      harness->move({from.x - r.run * step / kSteps, from.y});
      harness->advance(1000.0 / 30);
    }
    harness->up();
    EXPECT_EQ(vars().gate_moved, r.opens);
  }
}

// Opening swaps two pictures, m1 hidden and ff shown, and brings up the arrow in the same moment:
// no time is advanced between the drag and the checks.
TEST_F(FitPuzzleTest, TheGateSlidOpenShowsTheWayOnAtOnceAndStaysOpen) {
  continueWith({{"lastFrame", kTunnel}});
  EXPECT_FALSE(shown("Right_btn"));
  const double y = at("layer.gate.m1").y;
  ASSERT_EQ(harness->drag("layer.gate.m1", "layer.gate.gg", "mm"), "");
  EXPECT_TRUE(vars().gate_moved);
  EXPECT_EQ(at("layer.gate.m1").y, y) << "the gate slides sideways only";
  EXPECT_FALSE(at("layer.gate.m1").visible);
  EXPECT_TRUE(at("layer.gate.ff").visible);
  EXPECT_TRUE(shown("Right_btn"));
  // bs must stop taking the pointer, or it would catch the tap meant for the plate that follows.
  EXPECT_FALSE(at("layer.bs").mouseEnabled);
  EXPECT_EQ(harness->tap("layer.pt"), "") << "the plate behind the gate can be reached";

  // After the restart the open state has to be rebuilt from the saved record, since no drag
  // happens in the continued game.
  main().saveFun();
  continueAfterRestart();
  EXPECT_TRUE(shown("Right_btn"));
  EXPECT_FALSE(at("layer.gate.m1").visible);
  EXPECT_TRUE(at("layer.gate.ff").visible);
}

// Takes two pictures that differ only in whether bs is visible. If the colours around the plate's
// centre are the same in both, bs does not cover the plate there.
TEST_F(FitPuzzleTest, TheOpenTunnelShowsThePlateUncoveredByTheGateThatStaysInTheView) {
  continueWith({{"lastFrame", kTunnel}, {"gate_moved", true}});
  const Point plate = at("layer.pt").stageBounds().centre();
  auto picture = [&] {
    const std::filesystem::path file = folder.path() / "tunnel.png";
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value. A failed read gives an empty image, which is caught before any pixel is indexed.
    EXPECT_EQ(harness->screenshot(file), "");
    return readPng(file.string()).value_or(Image{});
  };
  const Image withGate = picture();
  at("layer.bs").visible = false;
  const Image withoutGate = picture();
  ASSERT_FALSE(withGate.empty());
  ASSERT_EQ(withGate.rgba.size(), withoutGate.rgba.size());
  for (const Point d : {Point{0, 0}, Point{-12, -4}, Point{12, 4}}) {
    // Four bytes a pixel, row by row: at width 100, the point 10, 2 starts at (2 * 100 + 10) * 4 =
    // 840. y is cut to a whole row before the multiplication, or its fraction would shift the
    // position along the row. The loop compares the first three bytes and leaves out alpha.
    const auto offset = (static_cast<std::size_t>(plate.y + d.y) * withGate.width + static_cast<std::size_t>(plate.x + d.x)) * 4;
    for (std::size_t c = 0; c < 3; ++c)
      EXPECT_EQ(withGate.rgba[offset + c], withoutGate.rgba[offset + c]) << "at " << d.x << ", " << d.y;
  }
}

}  // namespace
}  // namespace qs
