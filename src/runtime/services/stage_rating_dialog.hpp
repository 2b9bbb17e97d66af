#pragma once

#include <functional>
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
  // How often a waiting prompt looks whether its moment has come, and a shown one whether it
  // is still there.
  static constexpr double kWaitStepMs = 100;

  // Until shown on a runtime, or without the class, the prompt cannot reach the player.
  // `fits` tells the moments the prompt may be up in, those where it hides nothing the player
  // needs; asked at another, the prompt waits for one, and still up when its moment ends, it
  // is taken down as put off till later. Without it every moment fits.
  void showOn(Runtime& runtime, std::function<bool()> fits = {}) {
    runtime_ = &runtime;
    fits_ = std::move(fits);
  }
  void ask(const RatingPromptTexts& texts, Answer answered) override;

 private:
  [[nodiscard]] bool fits() const { return !fits_ || fits_(); }
  void takeDown();
  void showWhenItFits();
  void show();
  void watchItsMoment();
  void answer(RatingChoice choice);

  Runtime* runtime_ = nullptr;
  std::function<bool()> fits_;
  std::shared_ptr<Clip> shown_;
  // What the newest prompt is to say and whom it answers.
  RatingPromptTexts texts_;
  Answer answer_;
  TimerId timer_ = 0;  // waiting for its moment, or watching the moment it is up in
};

}  // namespace qs
