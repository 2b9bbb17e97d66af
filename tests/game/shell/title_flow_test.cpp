/*
 * Follows the way into the game: loader, title page, instructions, then the first view, or
 * straight to a saved view through Continue. Saved games are written to the fixture's folder
 * before the game starts, because the title page decides from the record what to offer. Many tests
 * step time in small amounts to catch the moment when a page changes under its cover or input
 * becomes free. Others check that a saved game is lost only when the player agrees or starts again
 * from the final screen.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/shell/main_timeline.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;

class TitleFlowTest : public test::GameFixture {
 protected:
  // Uses a store of its own on the folder and name the game will read. It has to run before the
  // game starts, and the flush puts the values on disk for the game to find.
  void saveBeforehand(const std::map<std::string, StoreValue>& values) {
    LocalStore store(folder.path(), Session::kStoreName);
    for (const auto& [k, v] : values) store.set(k, v);
    ASSERT_TRUE(store.flush());
  }
};

TEST_F(TitleFlowTest, TheLoaderStaysStillFiveSecondsThenHandsOverToTheTitlePage) {
  Harness& h = start();
  EXPECT_TRUE(h.libraryProblems().empty()) << h.libraryProblems().front();
  h.advance(4990);
  EXPECT_EQ(h.find("loader_mc", nullptr)->as<Clip>()->currentFrame(), 1);
  // Together with the 4990 ms already spent this stops 100 ms short of kLoaderMs, so the next step
  // of 100 lands exactly on the hand-over.
  h.advance(kLoaderMs - 4990 - 100);
  EXPECT_EQ(h.main().currentLabel(), "loader");
  h.advance(100);
  EXPECT_EQ(h.main().currentLabel(), "playpage");
  EXPECT_FALSE(shown("BlackTween1"));
  EXPECT_FALSE(main().gametimeStart);
}

TEST_F(TitleFlowTest, ContinueIsOfferedOnlyForARecordWithAView) {
  struct Case {
    const char* what;
    std::map<std::string, StoreValue> record;
    bool offered;
  };
  // Having some data is not enough: the view must be a number of at least 1. A 7 stored as text is
  // refused, while the number 7 is accepted.
  const Case cases[] = {
      {"no saved game", {}, false},
      {"data but no lastFrame", {{"score", 70}}, false},
      {"lastFrame below 1", {{"lastFrame", 0}}, false},
      {"lastFrame of the wrong type", {{"lastFrame", std::string("7")}}, false},
      {"a saved view", {{"lastFrame", 7}}, true},
  };
  for (const Case& c : cases) {
    // Clears what the previous case left, since its record would otherwise decide this one.
    folder.reset();
    if (!c.record.empty()) saveBeforehand(c.record);
    startAtTitle();
    EXPECT_EQ(shown("loadbtn"), c.offered) << c.what;
  }
}

TEST_F(TitleFlowTest, PlayOverASavedGameAsksFirstAndOnlyANewGameSaidYesToDeletesIt) {
  struct Case {
    const char* what;
    bool saved;
    const char* answer;  // the question's button, or nullptr
    bool newGame;
  };
  const Case cases[] = {
      {"no saved game: nothing to ask", false, nullptr, true},
      {"saved, a new game confirmed", true, "newgamepop.yes", true},
      {"saved, kept", true, "newgamepop.no", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.reset();
    if (c.saved) saveBeforehand({{"lastFrame", 6}, {"crab_used", true}});
    Harness& h = startAtTitle();
    ASSERT_EQ(h.tap("play_btn"), "");
    ASSERT_FALSE(h.audio().played.empty());
    EXPECT_EQ(h.audio().played.back().name, "button");
    EXPECT_EQ(shown("newgamepop"), c.saved);
    if (c.answer) {
      // A tap that cannot reach its button returns a non-empty reason, so this shows that the
      // question really lies over the page.
      EXPECT_NE(h.tap("play_btn"), "") << "the question covers Play";
      EXPECT_NE(h.tap("loadbtn"), "") << "and Continue";
      EXPECT_TRUE(fs::exists(h.store().filePath())) << "nothing is lost while it is asked";
      ASSERT_EQ(h.tap(c.answer), "");
      EXPECT_FALSE(shown("newgamepop"));
    }
    // The file is gone when a new game begins and still there when the answer was no. In the first
    // case there was no file to begin with.
    EXPECT_EQ(fs::exists(h.store().filePath()), !c.newGame);
    if (!c.newGame) {
      EXPECT_FALSE(locked());
      ASSERT_EQ(h.tap("loadbtn"), "") << "the kept game is still offered";
      h.advance(200);
      ASSERT_TRUE(h.settle());
      EXPECT_EQ(h.main().currentFrame(), 6);
      EXPECT_TRUE(h.game().vars.crab_used);
      continue;
    }
    EXPECT_EQ(h.store().size(), 0u);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(shown("BlackTween1"));
    // The change falls between 150 and 250 ms after the press, once the cover hides the page.
    h.advance(150);
    EXPECT_EQ(h.main().currentLabel(), "playpage") << "the page changes under the full cover";
    h.advance(100);
    EXPECT_EQ(h.main().currentLabel(), "instrcutionpage");
    EXPECT_TRUE(h.settle());
    EXPECT_FALSE(locked());
  }
}

TEST_F(TitleFlowTest, NeitherAQuickSecondTapOnPlayNorAKillWhileAskedCostsTheSavedGame) {
  saveBeforehand({{"lastFrame", 6}, {"crab_used", true}});
  Harness& h = startAtTitle();
  const Point play = *h.reachablePoint(*h.find("play_btn", nullptr));
  // Input events carry positions as fractions of the stage, so the point is divided by the stage's
  // size. Going through the application's own input path lets the second press land on whatever
  // covers Play by then.
  const double x = play.x / h.runtime().stageWidth(), y = play.y / h.runtime().stageHeight();
  for (int press = 0; press < 2; ++press) {
    h.app().handle({InputEvent::Type::PointerDown, x, y});
    h.advance(30);
    h.app().handle({InputEvent::Type::PointerUp, x, y});
    h.advance(30);
  }
  EXPECT_TRUE(shown("newgamepop")) << "still asking";
  EXPECT_EQ(h.main().currentLabel(), "playpage");

  // Leaves the foreground and restarts with the question unanswered. The saving that goes with a
  // pause must not replace the earlier record with the title page's empty state.
  h.runtime().app().raise(AppEvent::Deactivate);
  h.restart();
  skipLoader();
  EXPECT_FALSE(shown("newgamepop"));
  ASSERT_EQ(h.tap("loadbtn"), "");
  h.advance(200);
  ASSERT_TRUE(h.settle());
  EXPECT_EQ(h.main().currentFrame(), 6);
  EXPECT_TRUE(h.game().vars.crab_used);
}

TEST_F(TitleFlowTest, TheNextButtonIsDeadForItsFirst800MsThenLeadsToMain) {
  Harness& h = startAtTitle();
  h.tap("play_btn");
  while (h.main().currentLabel() != "instrcutionpage") h.advance(1);
  h.advance(790);
  // The tap does reach the button, hence the empty result, but nothing comes of it: 400 ms later
  // the page is unchanged and monopen is still unset.
  ASSERT_EQ(h.tap("next_btn"), "");
  h.advance(400);
  EXPECT_EQ(h.main().currentLabel(), "instrcutionpage");
  EXPECT_FALSE(h.game().vars.monopen);
  h.advance(10);
  EXPECT_FALSE(shown("BlackTween1"));
  ASSERT_EQ(h.tap("next_btn"), "");
  EXPECT_TRUE(h.game().vars.monopen);
  EXPECT_TRUE(main().gametimeStart);
  EXPECT_EQ(h.game().vars.bgf, 2);
  while (h.main().currentLabel() != "main") h.advance(1);
  // Arrival: the set-up ran, the cover is hidden at once, input stays locked until the
  // hidden cover reaches its frame 10.
  EXPECT_EQ(h.game().vars.bgf, 3);
  EXPECT_TRUE(main().once);
  EXPECT_FALSE(shown("BlackTween1"));
  EXPECT_TRUE(locked());
  EXPECT_EQ(h.game().vars.lastFrame, 4);
  EXPECT_EQ(h.game().vars.pframe, "main");
  Clip* cover = h.find("BlackTween1", nullptr)->as<Clip>();
  // Steps one millisecond at a time so that the lock is checked right up to frame 10, and its
  // release is seen in the very step that reaches it.
  while (cover->currentFrame() < 10) {
    EXPECT_TRUE(locked()) << "frame " << cover->currentFrame();
    h.advance(1);
  }
  EXPECT_FALSE(locked());
  EXPECT_TRUE(h.settle());
}

TEST_F(TitleFlowTest, TheInputLockDropsPressesUntilEveryHolderLetGo) {
  Harness& h = startAtTitle();
  main().DisabledFunc("one");
  main().DisabledFunc("two");
  main().DisabledFunc("one");
  main().EnabledFunc("one");  // a hold taken twice is one hold
  h.tap("play_btn");
  h.advance(1000);
  EXPECT_EQ(h.main().currentLabel(), "playpage");
  // The press made no sound either, so it was stopped before the button's handler and not halfway
  // through it.
  EXPECT_TRUE(h.audio().played.empty());
  EXPECT_EQ(main().inputHolders(), std::vector<std::string>{"two"});
  main().EnabledFunc("two");
  h.tap("play_btn");
  EXPECT_FALSE(h.audio().played.empty());
}

TEST_F(TitleFlowTest, PlayAgainResetsEverythingAndForgetsTheSavedGame) {
  Harness& h = startAtTitle();
  h.tap("play_btn");
  h.advance(1200);
  h.tap("next_btn");
  ASSERT_TRUE(h.settle());
  // Changes the flags, the items, the score and the store first, because a reset can only be seen
  // on values that differ from their defaults.
  h.game().vars.crab_used = true;
  main().array = {3, 26};
  main().score = 700;
  main().saveFun();
  ASSERT_GT(h.store().size(), 0u);
  // Jumps straight to the final screen instead of playing the game through to its end.
  h.main().gotoAndStop(game::screen::kFinal);
  ASSERT_EQ(h.tap("again_btn"), "");
  EXPECT_EQ(h.main().currentLabel(), "playpage");
  // Comparing with a fresh object's JSON covers every variable written there, including ones added
  // later, without naming them.
  EXPECT_EQ(h.game().vars.toJson(), game::MyVar{}.toJson());
  EXPECT_TRUE(main().array.empty());
  EXPECT_EQ(main().score, 0);
  EXPECT_EQ(main().min + ":" + main().sec, "0:0");
  EXPECT_FALSE(main().once);
  EXPECT_FALSE(main().gametimeStart);
  EXPECT_EQ(h.store().size(), 0u);
  EXPECT_FALSE(shown("loadbtn"));
}

TEST_F(TitleFlowTest, ContinueRestoresTheRecordAndReturnsToTheSavedView) {
  saveBeforehand({{"lastFrame", 7}, {"crab_used", true}, {"array", std::vector<int>{5, 2}}, {"score", 63},
                  {"timerunss", 9}, {"sec", std::string("9")}});
  Harness& h = startAtTitle();
  ASSERT_EQ(h.tap("loadbtn"), "");
  // The record is loaded at the tap itself, while the title page is still showing; only the change
  // of view waits its 200 ms.
  EXPECT_TRUE(main().gametimeStart);
  EXPECT_TRUE(h.game().vars.crab_used);
  h.advance(199);
  EXPECT_EQ(h.main().currentLabel(), "playpage");
  h.advance(1);
  EXPECT_EQ(h.main().currentFrame(), 7);
  // The order of the items must survive as well: 5 before 2, not sorted.
  EXPECT_EQ(main().array, (std::vector<int>{5, 2}));
  EXPECT_EQ(main().score, 63);
  EXPECT_TRUE(main().once);
}

}  // namespace
}  // namespace qs
