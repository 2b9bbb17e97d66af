/*
 * Tests the rating prompt that StageRatingDialog puts on the game's stage: when it comes up, what
 * its buttons answer, and what happens if the player goes on without it. The tests run the game
 * through a harness, bind the dialog to its runtime with showOn, call ask with a callback, and
 * then tap or advance the clock. Answers are collected in a vector, so a test sees which answer
 * came and also how many.
 */
#include "runtime/services/stage_rating_dialog.hpp"

#include <gtest/gtest.h>

#include "game/services/rating_prompt.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/text_field.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

class StageRatingDialogTest : public test::GameFixture {
 protected:
  // Gives "(none)" for a path that is not found or is not a text field, so a missing label shows
  // up as a failed comparison and not as a null access.
  std::string textOf(const std::string& path) {
    DisplayObject* o = harness->find(path, nullptr);
    return o && o->as<TextField>() ? o->as<TextField>()->text() : "(none)";
  }
  const RatingPromptTexts texts{"Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                                "Don't ask again"};
  // As the game asks it to stand: on the title page at rest.
  void askOnlyWhenItFits() {
    // Call it after the game has started, as it binds the dialog to the runtime the harness has at
    // that moment. The condition is kept as a callback, so it can be judged again while the prompt
    // waits.
    dialog.showOn(harness->runtime(), [this] { return game::ratingPromptFits(harness->game()); });
  }
  StageRatingDialog dialog;
};

TEST_F(StageRatingDialogTest, OnTheTitleItHidesNoneOfItsButtonsAndEachOfItsOwnAnswersOnce) {
  const std::pair<const char*, RatingChoice> buttons[] = {
      {"rate", RatingChoice::Rate}, {"later", RatingChoice::Later}, {"never", RatingChoice::Never}};
  writeRecord({{"lastFrame", 6}});
  Harness& h = startAtTitle();
  askOnlyWhenItFits();
  // The same dialog is asked three times in one game, so each round also shows that an answered
  // prompt can be followed by another.
  for (const auto& [button, choice] : buttons) {
    SCOPED_TRACE(button);
    std::vector<RatingChoice> answers;
    dialog.ask(texts, [&answers](RatingChoice c) { answers.push_back(c); });
    ASSERT_TRUE(shown("ratingPrompt"));
    EXPECT_EQ(textOf("ratingPrompt.title"), texts.title);
    EXPECT_EQ(textOf("ratingPrompt.message"), texts.message);
    EXPECT_EQ(textOf("ratingPrompt.rate.label"), texts.rateButton);
    EXPECT_EQ(textOf("ratingPrompt.later.label"), texts.laterButton);
    EXPECT_EQ(textOf("ratingPrompt.never.label"), texts.neverButton);
    // The title's own buttons must stay reachable while the prompt is up.
    for (const char* needed : {"play_btn", "loadbtn", "rateBtn", "quit_link"})
      EXPECT_TRUE(h.reachablePoint(*h.find(needed, nullptr))) << needed << " is hidden";
    const double before = h.runtime().nowMs();
    h.advance(1000);
    EXPECT_EQ(h.runtime().nowMs(), before + 1000) << "the game's clock runs on behind the prompt";
    EXPECT_TRUE(answers.empty());

    ASSERT_EQ(h.tap(std::string("ratingPrompt.") + button), "");
    EXPECT_EQ(answers, std::vector<RatingChoice>{choice});
    EXPECT_FALSE(shown("ratingPrompt")) << "the prompt is gone";
    h.advance(1000);
    EXPECT_EQ(answers.size(), 1u) << "one answer a prompt";
  }
}

// The launch is told while the loader plays; the prompt then stands only where it covers
// nothing the player needs, and going on without answering puts it off till later.
TEST_F(StageRatingDialogTest, ItWaitsForTheTitleAndIsPutOffByGoingOnWithoutAnswering) {
  struct Case {
    const char* what;
    const char* goOn;  // what the player taps on the title instead of answering
    const char* then;  // what the player can reach next
  };
  const Case cases[] = {
      {"Continue", "loadbtn", "Right_btn"},
      {"Play, over a saved game", "play_btn", "newgamepop.yes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeRecord({{"lastFrame", 4}});
    Harness& h = start();
    askOnlyWhenItFits();
    std::vector<RatingChoice> answers;
    dialog.ask(texts, [&answers](RatingChoice choice) { answers.push_back(choice); });
    h.advance(2000);
    EXPECT_FALSE(shown("ratingPrompt")) << "not over the loader";
    skipLoader();
    // One wait step after the loader is enough for the waiting prompt to notice that the title has
    // come.
    h.advance(StageRatingDialog::kWaitStepMs);
    ASSERT_TRUE(shown("ratingPrompt")) << "on the title";

    ASSERT_EQ(h.tap(c.goOn), "");
    h.advance(300);
    ASSERT_TRUE(h.settle());
    EXPECT_FALSE(shown("ratingPrompt"));
    // Going on counts as Later, given exactly once, and not as Dismissed.
    EXPECT_EQ(answers, std::vector<RatingChoice>{RatingChoice::Later});
    EXPECT_TRUE(h.reachablePoint(*h.find(c.then, nullptr))) << c.then << " is hidden";
  }
}

TEST_F(StageRatingDialogTest, AskedWhileInputIsHeldItWaitsUntilInputIsFreeAndLeavesNoTraceInTheSavedGame) {
  Harness& h = startInMain();
  // Without a condition, held input is the one thing that delays the prompt here.
  dialog.showOn(h.runtime());
  std::vector<RatingChoice> answers;
  main().DisabledFunc("a sequence");
  dialog.ask(texts, [&answers](RatingChoice c) { answers.push_back(c); });
  h.advance(1000);
  EXPECT_FALSE(shown("ratingPrompt")) << "its buttons could not be pressed";
  // Released under the same name it was held with.
  main().EnabledFunc("a sequence");
  h.advance(StageRatingDialog::kWaitStepMs);
  ASSERT_TRUE(shown("ratingPrompt"));
  EXPECT_TRUE(answers.empty());

  // Saved and killed while it is up, the game continues with input free.
  h.runtime().app().raise(AppEvent::Deactivate);
  continueAfterRestart();
  EXPECT_FALSE(locked());
  EXPECT_EQ(harness->main().currentLabel(), "main");
  EXPECT_EQ(harness->find("ratingPrompt", nullptr), nullptr);
}

// showOn is not called here, so ask has nowhere to put the prompt and answers before it returns,
// with no clock to advance.
TEST_F(StageRatingDialogTest, WithoutAStageThePromptIsDismissedAtOnce) {
  std::vector<RatingChoice> answers;
  dialog.ask(texts, [&answers](RatingChoice c) { answers.push_back(c); });
  EXPECT_EQ(answers, std::vector<RatingChoice>{RatingChoice::Dismissed});
}

}  // namespace
}  // namespace qs
