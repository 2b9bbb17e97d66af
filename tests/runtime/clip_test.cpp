/*
 * Checks how a clip's timeline builds, keeps and drops its children and when its frame scripts
 * run. The fixture registers a journal behaviour for both of its classes, so starting the root and
 * moving between frames leaves an ordered list of lines that the tests compare. Time passes only
 * through rt.advance(), and a goto takes effect before it returns. Two tests outside the fixture
 * build small libraries of their own for tweened keys and for a class nested in itself.
 */
#include <gtest/gtest.h>

#include "runtime/runtime.hpp"
#include "runtime_test_support.hpp"

namespace qs {
namespace {

using test::clipChild;
using test::clipClass;

// A behaviour that writes what happens into a shared journal.
struct Journal : Behaviour {
  Journal(Clip& clip, std::vector<std::string>& log) {
    // Frames count from 1, so the last frame is included. The script takes f by value because the
    // loop goes on changing it, while the clip and the log are held by reference and must still
    // exist when the script runs.
    for (int f = 1; f <= clip.totalFrames(); ++f)
      clip.addFrameScript(f, [&clip, &log, f] {
        std::string seen = clip.className() + "@" + std::to_string(f) + "[";
        for (const auto& c : clip.children()) seen += c->name + ";";
        log.push_back(seen + "]");
      });
  }
};

class ClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Root: frames 1-4; panel on 2-3 only, lamp on 1-4.
    lib.addClass(clipClass("Root", 4, {clipChild("lamp", "Leaf", 1, 4), clipChild("panel", "Leaf", 2, 3)},
                           {{"open", 2}, {"closed", 4}}));
    lib.addClass(clipClass("Leaf", 3));
    // Behaviours have to be registered before start(), because start() already runs the scripts of
    // frame 1 and the first test expects those lines.
    for (const char* cls : {"Root", "Leaf"})
      rt.behaviours().add(cls, [this](Clip& c) { return std::make_unique<Journal>(c, log); });
    root = rt.start("Root");
  }
  // Only for children the root holds on its current frame: for others root->child() gives null,
  // which is dereferenced here.
  Clip& child(const char* name) { return *root->child(name)->as<Clip>(); }

  Library lib;
  Runtime rt{lib, nullptr};
  Clip* root = nullptr;
  std::vector<std::string> log;
};

TEST_F(ClipTest, ChildrenAreBuiltAndEnteredBeforeTheFrameActionRuns) {
  EXPECT_EQ(log, (std::vector<std::string>{"Leaf@1[]", "Root@1[lamp;]"}));
  log.clear();
  root->gotoAndStop("open");
  // The lamp stays from frame 1 and is not entered again, so the one Leaf line comes from the new
  // panel.
  EXPECT_EQ(log, (std::vector<std::string>{"Leaf@1[]", "Root@2[lamp;panel;]"}));
}

TEST_F(ClipTest, AJumpRemovesWhatTheNewFrameDoesNotHoldAndRebuildsItFresh) {
  root->gotoAndStop(2);
  child("panel").gotoAndStop(3);
  child("lamp").gotoAndStop(3);
  root->gotoAndStop(3);  // both stay with their state
  EXPECT_EQ(child("panel").currentFrame(), 3);
  // Frame 4 is outside the panel's span 2-3 but inside the lamp's 1-4, so only the panel goes.
  root->gotoAndStop(4);
  EXPECT_EQ(root->child("panel"), nullptr);
  EXPECT_EQ(child("lamp").currentFrame(), 3);
  root->gotoAndStop(2);
  EXPECT_EQ(child("panel").currentFrame(), 1) << "a panel shown again starts fresh";
}

TEST_F(ClipTest, AGotoToTheShownFrameRunsNothing) {
  log.clear();
  root->gotoAndStop(1);
  root->gotoAndPlay(1);
  EXPECT_TRUE(log.empty());
  // No script ran, yet gotoAndPlay still set the clip playing.
  EXPECT_TRUE(root->isPlaying());
}

TEST_F(ClipTest, PlayingRestsOnTheLastFrameAndUnknownLabelsAreIgnored) {
  root->gotoAndPlay(3);
  // A second is 30 ticks, far more than the one needed from frame 3 to 4, so a clip that wrapped
  // round or kept playing would be noticed.
  rt.advance(1000);
  EXPECT_EQ(root->currentFrame(), 4);
  EXPECT_FALSE(root->isPlaying());
  root->gotoAndStop("no-such-label");
  EXPECT_EQ(root->currentFrame(), 4);
  root->gotoAndStop(99);
  EXPECT_EQ(root->currentFrame(), 4);
}

TEST_F(ClipTest, FrameClockAdvancesPlayingClipsOneFrameATick) {
  root->gotoAndPlay(1);
  rt.advance(1000.0 / 30);
  EXPECT_EQ(root->currentFrame(), 2);
  // The panel made by that tick did not move in it.
  EXPECT_EQ(child("panel").currentFrame(), 1);
  root->stop();
  child("panel").play();
  // Five ticks are more than the two the panel needs from frame 1 to 3. The root is stopped on
  // frame 2, so it does not leave the panel's span meanwhile.
  rt.advance(1000.0 / 30 * 5);
  EXPECT_EQ(child("panel").currentFrame(), 3);
  EXPECT_FALSE(child("panel").isPlaying());
}

TEST(ClipKeyframes, TweenedKeysInterpolateAndCodeMovesStaticChildren) {
  Library lib;
  ChildDef moving = clipChild("moving", "Leaf", 1, 5);
  moving.keys = {Keyframe{1, Placement{0, 0, 1, 1, 0, 0, true}, true}, Keyframe{5, Placement{100, 40, 2, 2, 0, 1, true}, false}};
  lib.addClass(clipClass("Root", 5, {moving, clipChild("still", "Leaf", 1, 5, 7, 9)}));
  lib.addClass(clipClass("Leaf", 1));
  Runtime rt(lib, nullptr);
  Clip* root = rt.start("Root");
  root->child("still")->x = 300;
  root->gotoAndStop(3);
  const DisplayObject* m = root->child("moving");
  // Frame 3 is (3 - 1) / (5 - 1) = 0.5 of the way between the keys, so x is 50, scaleX 1.5 and
  // alpha 0.5.
  EXPECT_DOUBLE_EQ(m->x, 50);
  EXPECT_DOUBLE_EQ(m->scaleX, 1.5);
  EXPECT_DOUBLE_EQ(m->alpha, 0.5);
  EXPECT_DOUBLE_EQ(root->child("still")->x, 300) << "a child with one state is left to code";
  root->gotoAndStop(5);
  EXPECT_DOUBLE_EQ(m->x, 100);
}

TEST(ClipNesting, AClassThatContainsItselfStopsInsteadOfRecursingForever) {
  Library lib;
  lib.addClass(clipClass("Loop", 1, {clipChild("again", "Loop", 1, 1)}));
  Runtime rt(lib, nullptr);
  Clip* root = rt.start("Loop");
  int depth = 0;
  // Walks down the first children and counts the clips that have one. It ends at the clip where
  // nesting was cut off, which is left without children.
  for (DisplayObject* o = root; o && o->as<Container>() && !o->as<Container>()->children().empty();
       o = o->as<Container>()->children().front().get())
    ++depth;
  EXPECT_LE(depth, 65);
}

}  // namespace
}  // namespace qs
