#include "game/shell/main_timeline.hpp"

#include "game/game.hpp"
#include "game/shell/main_fields.hpp"
#include "game/state/record_check.hpp"
#include "runtime/log.hpp"
#include "runtime/text_field.hpp"

namespace qs::game {
namespace {

constexpr double kTitleCoverDelayMs = 100;
constexpr double kNextButtonDelayMs = 800;
constexpr double kContinueDelayMs = 200;
constexpr double kViewCoverMs = 200;
constexpr double kPanelOpenMs = 200;

// The main timeline's own holds of the input lock.
constexpr const char* kViewChangeHold = "view change";
constexpr const char* kSoundPanelHold = "sound panel";

const Filter kWhiteGlow = Filter::glow({255, 255, 255, 255}, 1, 5, 5, 2);
const Filter kYellowGlow = Filter::glow({255, 255, 0, 255}, 1, 5, 5, 2);

}  // namespace

MainTimeline::MainTimeline(Clip& clip, Game& game)
    : clip_(clip),
      game_(game),
      keptPress_(
          game.runtime, [this] { return inputLocked(); }, [this] { return pressesWait(); },
          [&game](DisplayObject& control) { game.inventory.pressOutOfSight(control); }) {
  game_.attachMain(this);
  game_.rating.setUp();
  game_.hint.setUp();
  game_.runtime.beforeHitTest([this] { applyInputLock(); });
  clip_.addFrameScript(screen::kLoader, [this] { startUp(); });
  clip_.addFrameScript(screen::kTitle, [this] { arriveAtTitle(); });
  clip_.addFrameScript(screen::kInstructions, [this] { arriveAtInstructions(); });
  for (int f = screen::kFirstView; f <= screen::kLastView; ++f) clip_.addFrameScript(f, [this, f] { arriveAtView(f); });
  clip_.addFrameScript(screen::kFinal, [this] { arriveAtFinal(); });
}

DisplayObject* MainTimeline::control(const std::string& name) const {
  DisplayObject* o = clip_.child(name);
  if (!o)
    logWarning("the main timeline has no '" + name + "' on frame " + std::to_string(clip_.currentFrame()));
  return o;
}

Clip* MainTimeline::controlClip(const std::string& name) const {
  DisplayObject* o = control(name);
  return o ? o->as<Clip>() : nullptr;
}

MainTimeline::~MainTimeline() { game_.runtime.beforeHitTest({}); }

void MainTimeline::DisabledFunc(const std::string& holder, const DisplayObject* playsOn,
                                InputLock::Presses presses) {
  inputLock_.hold(holder, playsOn, presses);
  applyInputLock();
}

void MainTimeline::EnabledFunc(const std::string& holder, const DisplayObject* playsOn) {
  inputLock_.release(holder, playsOn);
  applyInputLock();
}

void MainTimeline::applyInputLock() {
  // Only the root's own switches: each object keeps its own, so unlocking cannot undo a
  // clip's own "never takes input".
  const bool locked = inputLock_.refresh() || exitPlaying;
  clip_.mouseEnabled = !locked;
  clip_.mouseChildren = !locked;
  if (!locked) keptPress_.inputFreed();
}

bool MainTimeline::inputLocked() const { return inputLock_.held() || exitPlaying; }

bool MainTimeline::pressesWait() const { return inputLock_.held() && !exitPlaying && !inputLock_.dropsPresses(); }

void MainTimeline::playSound(const std::string& name) { game_.sound.playSound(name, ef_mut); }

void MainTimeline::initialiseGameFields() {
  array.clear();
  min = "0";
  sec = "0";
  timerunss = 0;
  score = 0;
  once = false;
  mutStart = false;
  bg_mut = false;
  ef_mut = false;
  total = 36;
  exitPlaying = false;
  inputLock_.releaseAll();
  applyInputLock();
  // A pause of the game that ended is no pause of the next: a deactivation on the way out
  // is never resumed there, for the final page stops the game's time first.
  timedeactive = false;
}

void MainTimeline::startUp() {
  hasWifi = false;
  if (DisplayObject* popup = control("popUp")) popup->visible = false;
  isConnectionOn();
  clip_.stop();
  gameStatus = false;
  gametimeStart = false;
  initialiseGameFields();
  blow = kWhiteGlow;
  glow = kYellowGlow;
  listenToTheApplication();
}

void MainTimeline::arriveAtTitle() {
  clip_.stop();
  if (DisplayObject* cover = control("BlackTween1")) cover->visible = false;
  game_.rating.armRateButton(control("rateBtn"));
  if (DisplayObject* question = control(screen::kNewGameQuestion)) question->visible = false;
  if (DisplayObject* play = control("play_btn"))
    play->arm(PointerEventType::Down, "playNow1", [this](const PointerEvent&) { playNow1(); });
  if (DisplayObject* load = control("loadbtn")) {
    load->visible = false;
    // A record offers continue only with a view to go back to.
    if (hasUsableView(game_.store)) {
      load->visible = true;
      load->arm(PointerEventType::Click, "loadbtn_fun", [this](const PointerEvent&) { loadbtn_fun(); });
    }
  }
}

void MainTimeline::showAndStartTitleCover() {
  Clip* cover = controlClip("BlackTween1");
  if (!cover) return;
  cover->visible = true;
  game_.runtime.setTimeout(*cover, kTitleCoverDelayMs, [cover] { cover->gotoAndPlay(2); });
}

void MainTimeline::playNow1() {
  playSound("button");
  // The same record that offers Continue is what a new game would lose.
  if (hasUsableView(game_.store)) return askBeforeNewGame();
  startNewGame();
}

void MainTimeline::askBeforeNewGame() {
  DisplayObject* shown = control(screen::kNewGameQuestion);
  auto* question = shown ? shown->as<Container>() : nullptr;
  // Without its question the title keeps the saved game: Continue still brings it back.
  if (!question) return;
  question->visible = true;
  // Its buttons answer a whole tap, and neither lies where Play is, so the press that asked,
  // or a second one on Play, answers nothing.
  // The answer is copied out of the pair: a lambda may not capture a structured binding in every
  // compiler the game is built with.
  for (const auto& answer : {std::pair{"yes", true}, std::pair{"no", false}})
    if (DisplayObject* b = question->child(answer.first))
      b->arm(PointerEventType::Click, "newGame", [this, startNew = answer.second](const PointerEvent&) {
        answerNewGameQuestion(startNew);
      });
}

void MainTimeline::answerNewGameQuestion(bool startNew) {
  playSound("button");
  if (DisplayObject* question = control(screen::kNewGameQuestion)) question->visible = false;
  if (startNew) startNewGame();
}

void MainTimeline::startNewGame() {
  if (DisplayObject* play = control("play_btn")) play->disarm(PointerEventType::Down, "playNow1");
  DisabledFunc(kTitleCoverHold, nullptr, InputLock::Presses::Drop);
  clearForNewGame(game_.store);
  showAndStartTitleCover();
  game_.runtime.foresee(clip_, screen::kInstructions);
}

void MainTimeline::arriveAtInstructions() {
  clip_.stop();
  game_.rating.armRateButton(control("rateBtn"));
  game_.runtime.setTimeout(clip_, kNextButtonDelayMs, [this] { ttd(); });
}

void MainTimeline::ttd() {
  if (clip_.currentFrame() != screen::kInstructions) return;
  if (DisplayObject* cover = control("BlackTween1")) cover->visible = false;
  if (DisplayObject* next = control("next_btn"))
    next->arm(PointerEventType::Down, "nxtpage", [this](const PointerEvent&) { nxtpage(); });
}

void MainTimeline::nxtpage() {
  playSound("button");
  game_.vars.monopen = true;
  if (DisplayObject* next = control("next_btn")) next->disarm(PointerEventType::Down, "nxtpage");
  gameStatus = false;
  gametimeStart = true;
  DisabledFunc(kTitleCoverHold, nullptr, InputLock::Presses::Drop);
  game_.vars.bgf = 2;
  showAndStartTitleCover();
  game_.runtime.foresee(clip_, screen::kFirstView);
}

void MainTimeline::arriveAtView(int frame) {
  clip_.stop();
  if (frame == screen::kFirstView) {
    coomonfunscalls();
    game_.hint.arm();
    if (game_.vars.bgf == 2) {
      game_.vars.bgf = 3;
    } else if (DisplayObject* cover = control("BlackTween1")) {
      cover->visible = false;
    }
  }
  const std::string label = clip_.currentLabel();
  game_.vars.pframe = label;
  showArrivalArrows();
  // A close-up re-opened by the view's layer owns the view: its arrows stay hidden.
  if (game_.vars.TopCount >= 1) hideArrows();
  if (label == "main") game_.vars.arrow_board1 = true;
  if (label == "f7") game_.vars.arrow_board2 = true;
  game_.vars.lastFrame = frame;
  game_.store.set("lastFrame", frame);
  if (frame != screen::kFirstView) coomonfunscalls();
}

void MainTimeline::coomonfunscalls() {
  if (once) return;
  blow = kWhiteGlow;
  for (const char* cover : {"BlackTween1", "BlackTween"})
    if (DisplayObject* o = control(cover)) o->visible = false;
  once = true;
  game_.clock.start();
  game_.sound.startMusic();
  armControls();
  game_.hint.arm();
  game_.clock.show();
  game_.inventory.setUpForGame();
}

void MainTimeline::armControls() {
  using Handler = void (MainTimeline::*)();
  const std::pair<Arrow, Handler> moves[] = {{Arrow::Left, &MainTimeline::Left_btnFun},
                                             {Arrow::Right, &MainTimeline::Right_btnFun},
                                             {Arrow::Up, &MainTimeline::Up_btnFun},
                                             {Arrow::Down, &MainTimeline::Down_btnFun}};
  for (const auto& [arrow, handler] : moves)
    if (DisplayObject* o = control(arrowName(arrow)))
      o->arm(PointerEventType::Down, "move", [this, h = handler](const PointerEvent&) { (this->*h)(); });
  if (DisplayObject* mute = control("mute_btn"))
    mute->arm(PointerEventType::Down, "mutefun", [this](const PointerEvent&) { mutefun(); });
}

void MainTimeline::showArrivalArrows() {
  // A layer that hands a saved close-up back while the view is being made comes before the
  // arrows; the arrival decides them once the view is whole.
  if (exitPlaying || clip_.makingFrame()) return;
  const auto shown = arrivalArrows(clip_.currentLabel(), game_.vars);
  for (Arrow a : kArrows)
    if (DisplayObject* o = control(arrowName(a))) o->visible = shown[static_cast<std::size_t>(a)];
  placeCaption(screen::kCaptionHome);
}

void MainTimeline::hideArrows() {
  if (clip_.makingFrame()) return;
  for (Arrow a : kArrows)
    if (DisplayObject* o = control(arrowName(a))) o->visible = false;
  placeCaption(screen::kCaptionCloseUp);
}

void MainTimeline::placeCaption(const char* spot) {
  DisplayObject* caption = control(screen::kCaption);
  const DisplayObject* marker = control(spot);
  if (!caption || !marker) return;
  caption->x = marker->x;
  caption->y = marker->y;
}

void MainTimeline::move(Arrow arrow) {
  playSound("button");
  const auto to = destination(clip_.currentLabel(), arrow);
  if (!to) return;
  // What the finger aimed at in this view is gone in the next.
  DisabledFunc(kViewChangeHold, nullptr, InputLock::Presses::Drop);
  // The cover rests uncovered after its last fade, so it is shown from its opaque first frame.
  if (Clip* cover = controlClip("BlackTween")) {
    cover->gotoAndStop(1);
    cover->visible = true;
  }
  // The pictures of the next view are made while the cover waits.
  game_.runtime.foresee(clip_, *to);
  game_.runtime.setTimeout(clip_, kViewCoverMs, [this, target = *to] {
    EnabledFunc(kViewChangeHold);
    if (Clip* c = controlClip("BlackTween")) c->gotoAndPlay(2);
    clip_.gotoAndStop(target);
  });
}

void MainTimeline::mutefun() {
  if (mutStart) return;
  mutStart = true;
  slideSoundPanel(0, kPanelOpenMs);
}

void MainTimeline::slideSoundPanel(double y, double ms) {
  DisabledFunc(kSoundPanelHold);
  DisplayObject* panel = control("mute_bg");
  if (!panel) return mutTween();
  game_.runtime.tween(panel->shared_from_this(), {.x = 0.0, .y = y}, ms, Ease::QuadOut, [this] { mutTween(); });
}

void MainTimeline::mutTween() { EnabledFunc(kSoundPanelHold); }

void MainTimeline::BgonFun() {
  game_.sound.startMusic();
  if (DisplayObject* panel = control("mute_bg"))
    if (auto* sw = panel->as<Container>()->child("bg_snd"); sw && sw->as<Clip>()) sw->as<Clip>()->gotoAndStop(1);
}

void MainTimeline::arriveAtFinal() {
  clip_.stop();
  game_.sound.stopAllSounds();
  game_.clock.stop();
  gametimeStart = false;
  if (DisplayObject* shown = control("total_txt"); shown && shown->as<TextField>())
    shown->as<TextField>()->setText(std::to_string(score));
  game_.rating.armRateButton(control("rateBtn"));
  if (DisplayObject* again = control("again_btn"))
    again->arm(PointerEventType::Down, "playNow", [this](const PointerEvent&) { playNow(); });
}

void MainTimeline::resetvaribl() { initialiseGameFields(); }

void MainTimeline::playNow() {
  playSound("button");
  resetvaribl();
  game_.vars.reset_fun();
  clearForNewGame(game_.store);
  gametimeStart = false;
  clip_.gotoAndStop(screen::kTitleLabel);
}

void MainTimeline::saveFun() {
  if (!once) return;
  LocalStore& store = game_.store;
  game_.vars.saveTo(store);
  for (const MainField& f : mainFields())
    if (f.saved) std::visit([&](auto member) { store.set(f.name, StoreValue{this->*member}); }, f.member);
  store.flush();
}

void MainTimeline::loadFun() {
  const LocalStore& store = game_.store;
  game_.vars.loadFrom(store);
  std::vector<const char*> ownKeys;
  for (const MainField& f : mainFields()) {
    if (!f.saved) continue;
    ownKeys.push_back(f.name);
    std::visit(
        [&](auto member) {
          using T = std::remove_reference_t<decltype(this->*member)>;
          if (auto v = store.get(f.name)) {
            if (std::holds_alternative<T>(*v)) this->*member = std::get<T>(*v);
            else logWarning(std::string("saved key '") + f.name + "' has the wrong type and is ignored");
          }
        },
        f.member);
  }
  reportUnknownKeys(store, ownKeys);
  dropUnusableValues(game_.vars, array, timerunss);
  // The clock text and the score follow from the seconds, whatever the record says of them.
  const int points = timerunss * GameClock::kPointsPerSecond;
  const std::string minutes = timerunss > 0 ? GameClock::twoDigits(timerunss / 60) : "0";
  const std::string seconds = timerunss > 0 ? GameClock::twoDigits(timerunss % 60) : "0";
  if (points != score || minutes != min || seconds != sec)
    logWarning("saved game: the score and clock text disagree with the seconds played; they follow the seconds");
  score = points;
  min = minutes;
  sec = seconds;
}

void MainTimeline::loadbtn_fun() {
  // The title stays up for the delay below; a new game started in it would run on the
  // registry just loaded.
  if (DisplayObject* play = control("play_btn")) play->disarm(PointerEventType::Down, "playNow1");
  gametimeStart = true;
  game_.vars.monopen = true;
  // A continued game starts with no sequence under way.
  inputLock_.releaseAll();
  applyInputLock();
  loadFun();
  // A record whose view is not a view would strand the player on a page with no way on.
  const int saved = game_.vars.lastFrame;
  const int frame = saved >= screen::kFirstView && saved <= screen::kLastView ? saved : screen::kFirstView;
  game_.runtime.foresee(clip_, frame);
  game_.runtime.setTimeout(clip_, kContinueDelayMs, [this, frame] { clip_.gotoAndStop(frame); });
}

}  // namespace qs::game
