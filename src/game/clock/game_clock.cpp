/*
 * Counts the seconds played, scores them and shows them as text, and runs the way out's animation
 * to the final screen. The count, its text parts and the score live in MainTimeline; GameClock
 * itself keeps only the timer's id, where 0 means stopped.
 */
#include "game/clock/game_clock.hpp"

#include "game/game.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/text_field.hpp"

namespace qs::game {

std::string GameClock::twoDigits(int n) {
  std::string s = std::to_string(n);
  return s.size() < 2 ? "0" + s : s;
}

void GameClock::start() {
  // Without this a second start would leave two timers running, and time and score would count
  // double.
  stop();
  timer_ = game_.runtime.setInterval(kTickMs, [this] { gametimer(); });
}

void GameClock::stop() {
  if (timer_) game_.runtime.clearTimer(timer_);
  timer_ = 0;
}

void GameClock::gametimer() {
  MainTimeline& m = game_.main();
  // Returning before the score is touched makes both stand still together. Below the limit, a tick
  // from 3724 to 3725 seconds gives "62" and "05" and adds 7 points.
  if (m.timerunss >= kMostSeconds) return;
  ++m.timerunss;
  m.min = twoDigits(m.timerunss / 60);
  m.sec = twoDigits(m.timerunss % 60);
  m.score += kPointsPerSecond;
  show();
}

void GameClock::show() {
  MainTimeline& m = game_.main();
  DisplayObject* display = m.clip().child("tmt");
  auto* text = display && display->as<Container>() ? display->as<Container>()->child("timer_txt") : nullptr;
  if (text && text->as<TextField>()) text->as<TextField>()->setText(m.min + ":" + m.sec);
}

namespace {

constexpr const char* kWayOutHold = "way out";

class ExitAnimation : public Behaviour {
 public:
  static constexpr int kEndFrame = 120;
  ExitAnimation(Clip& clip, Game& game) {
    clip.addFrameScript(1, [&clip, &game] {
      clip.stop();
      // Once wheel_rotate2 is set, the clip goes straight to its last frame instead of waiting at
      // the first.
      if (game.vars.wheel_rotate2) clip.gotoAndStop(clip.totalFrames());
    });
    clip.addFrameScript(2, [&clip, &game] {
      MainTimeline& m = game.main();
      // The hold taken here is released at kEndFrame under the same name and clip, so the two
      // calls have to stay matched.
      m.DisabledFunc(kWayOutHold, &clip);
      m.exitPlaying = true;
      for (const char* arrow : {"Right_btn", "Down_btn"})
        if (DisplayObject* o = m.control(arrow)) o->visible = false;
    });
    clip.addFrameScript(kEndFrame, [&clip, &game] {
      clip.stop();
      MainTimeline& m = game.main();
      m.exitPlaying = false;
      m.EnabledFunc(kWayOutHold, &clip);
      m.clip().gotoAndStop(screen::kFinalLabel);
    });
  }
};

}  // namespace

void registerClockBehaviours(Game& game) {
  game.runtime.behaviours().add("Symbol125_486", [&game](Clip& c) { return std::make_unique<ExitAnimation>(c, game); });
}

}  // namespace qs::game
