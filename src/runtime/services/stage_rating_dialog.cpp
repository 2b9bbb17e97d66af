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
  runtime_->clearTimer(waiting_);
  texts_ = texts;
  answer_ = std::make_shared<Answer>(std::move(answered));
  showOnceInputIsFree();
}

void StageRatingDialog::showOnceInputIsFree() {
  waiting_ = 0;
  if (runtime_->takesInput()) return show();
  waiting_ = runtime_->setTimeout(*runtime_->root(), kWaitStepMs, [this] { showOnceInputIsFree(); });
}

void StageRatingDialog::show() {
  Clip* stage = runtime_->root();
  const RatingPromptTexts& texts = texts_;
  shown_ = runtime_->createClip(kClassName);
  shown_->name = kInstanceName;
  // Above everything the stage holds now; what its frames place later goes below it.
  stage->addChild(shown_);
  runtime_->enterNested(*shown_);
  say(*shown_, "title", texts.title);
  say(*shown_, "message", texts.message);
  std::shared_ptr<Answer> shared = std::move(answer_);
  const std::pair<const char*, std::pair<const std::string*, RatingChoice>> buttons[] = {
      {"rate", {&texts.rateButton, RatingChoice::Rate}},
      {"later", {&texts.laterButton, RatingChoice::Later}},
      {"never", {&texts.neverButton, RatingChoice::Never}},
  };
  for (const auto& [name, label] : buttons) {
    auto* button = shown_->child(name) ? shown_->child(name)->as<Container>() : nullptr;
    if (!button) {
      logWarning(std::string("the rating prompt has no button '") + name + "'");
      continue;
    }
    say(*button, "label", *label.first);
    const RatingChoice choice = label.second;
    button->arm(PointerEventType::Click, "rating", [this, shared, choice](const PointerEvent&) {
      // Off the stage before the answer is told; the clip itself lives on until the next
      // prompt, as the click that runs here is still making its way up through it.
      takeDown();
      (*shared)(choice);
    });
  }
}

}  // namespace qs
