#include "runtime/services/stage_rating_dialog.hpp"

#include <utility>

#include "runtime/clip.hpp"
#include "runtime/log.hpp"
#include "runtime/runtime.hpp"
#include "runtime/text_field.hpp"

namespace qs {
namespace {

void say(Container& prompt, const std::string& field, const std::string& text) {
  DisplayObject* shown = prompt.child(field);
  if (shown && shown->as<TextField>()) return shown->as<TextField>()->setText(text);
  logWarning(std::string("the rating prompt has no text '") + field + "'");
}

}  // namespace

void StageRatingDialog::takeDown() {
  if (shown_ && shown_->parent()) shown_->parent()->removeChild(shown_.get());
}

void StageRatingDialog::ask(const RatingPromptTexts& texts, Answer answered) {
  Clip* stage = runtime_ ? runtime_->root() : nullptr;
  if (!stage || !runtime_->library().findClass(kClassName)) {
    logWarning("the rating prompt cannot be shown: no stage, or no class '" + std::string(kClassName) + "'");
    return answered(RatingChoice::Dismissed);
  }
  takeDown();  // asked again while up or waiting: only the newest prompt answers
  runtime_->clearTimer(timer_);
  texts_ = texts;
  answer_ = std::move(answered);
  showWhenItFits();
}

void StageRatingDialog::showWhenItFits() {
  timer_ = 0;
  if (fits() && runtime_->takesInput()) return show();
  timer_ = runtime_->setTimeout(*runtime_->root(), kWaitStepMs, [this] { showWhenItFits(); });
}

void StageRatingDialog::watchItsMoment() {
  timer_ = 0;
  // The player went on without answering, which is putting it off.
  if (!fits()) return answer(RatingChoice::Later);
  timer_ = runtime_->setTimeout(*runtime_->root(), kWaitStepMs, [this] { watchItsMoment(); });
}

void StageRatingDialog::answer(RatingChoice choice) {
  runtime_->clearTimer(timer_);
  timer_ = 0;
  // Off the stage before the answer is told; the clip itself lives on until the next prompt,
  // as a click that answers is still making its way up through it.
  takeDown();
  if (Answer answered = std::move(answer_)) answered(choice);
}

void StageRatingDialog::show() {
  Clip* stage = runtime_->root();
  shown_ = runtime_->createClip(kClassName);
  shown_->name = kInstanceName;
  // Above everything the stage holds now; what its frames place later goes below it.
  stage->addChild(shown_);
  runtime_->enterNested(*shown_);
  say(*shown_, "title", texts_.title);
  say(*shown_, "message", texts_.message);
  const std::pair<const char*, std::pair<const std::string*, RatingChoice>> buttons[] = {
      {"rate", {&texts_.rateButton, RatingChoice::Rate}},
      {"later", {&texts_.laterButton, RatingChoice::Later}},
      {"never", {&texts_.neverButton, RatingChoice::Never}},
  };
  for (const auto& [name, label] : buttons) {
    auto* button = shown_->child(name) ? shown_->child(name)->as<Container>() : nullptr;
    if (!button) {
      logWarning(std::string("the rating prompt has no button '") + name + "'");
      continue;
    }
    say(*button, "label", *label.first);
    button->arm(PointerEventType::Click, "rating", [this, choice = label.second](const PointerEvent&) {
      answer(choice);
    });
  }
  if (fits_) watchItsMoment();
}

}  // namespace qs
