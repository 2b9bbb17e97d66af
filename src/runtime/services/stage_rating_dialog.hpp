#pragma once

#include <memory>
#include <string>

#include "runtime/services/launch_rating.hpp"
#include "runtime/timers.hpp"

namespace qs {

class Clip;
class Runtime;

// The rating prompt drawn on the stage, over the game, from the library's class of that name:
// a text field `title` and `message`, and three buttons `rate`, `later` and `never`, each with
// a text field `label`. Nothing waits for the answer and no other process is started; the
// game goes on behind the prompt until a button is clicked. Asked while the game keeps input
// out, the prompt waits until input is free, as its buttons could not be pressed before.
class StageRatingDialog : public RatingDialog {
 public:
  static constexpr const char* kClassName = "RatingPrompt";
  // The instance name the prompt has on the stage.
  static constexpr const char* kInstanceName = "ratingPrompt";
  // How often a waiting prompt looks whether input is free.
  static constexpr double kWaitStepMs = 100;

  // Until shown on a runtime, or without the class, the prompt cannot reach the player.
  void showOn(Runtime& runtime) { runtime_ = &runtime; }
  void ask(const RatingPromptTexts& texts, Answer answered) override;

 private:
  void takeDown();
  void showOnceInputIsFree();
  void show();

  Runtime* runtime_ = nullptr;
  std::shared_ptr<Clip> shown_;
  // What the newest prompt is to say and whom it answers, until it is shown.
  RatingPromptTexts texts_;
  std::shared_ptr<Answer> answer_;
  TimerId waiting_ = 0;
};

}  // namespace qs
