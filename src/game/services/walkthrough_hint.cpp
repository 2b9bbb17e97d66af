/*
 * Runs the hint from its button to the walkthrough page. walk_fun stops the game and shows the
 * prompt, whose buttons call yes or no; each sets its flag in the game's vars, and playVideo reads
 * and clears it. A yes shows a video, whose end comes back through handleAdFinish, or opens the
 * page directly; a no sets the game going again.
 */
#include "game/services/walkthrough_hint.hpp"

#include "game/game.hpp"
#include "game/services/service_settings.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

constexpr const char* kAppVersion = "1.0";

}  // namespace

WalkthroughHint::~WalkthroughHint() {
  // The service outlives this game: a video that ends after it must find no one to call.
  if (cur_video_zone_.empty()) return;
  // Reached only when a zone is set, which setUp does after registering, so an object that never
  // registered leaves the service's handlers alone.
  game_.services.video.onFinished = nullptr;
  game_.services.video.onStarted = nullptr;
}

void WalkthroughHint::setUp() {
  RewardedVideo& video = game_.services.video;
  if (!video.supported()) return;
  video.onFinished = [this](bool completed) { handleAdFinish(completed); };
  video.onStarted = [] {};
  cur_app_id_ = serviceSettings().android_app_id;
  cur_video_zone_ = serviceSettings().android_video_zone;
  // Comes after the handlers are set, so an event raised during this call would already find them.
  video.configure(kAppVersion, cur_app_id_, cur_video_zone_);
}

void WalkthroughHint::arm() {
  MainTimeline& m = game_.main();
  if (DisplayObject* prompt = m.control("watch_vid")) prompt->visible = false;
  if (DisplayObject* button = m.control("walk_btn"))
    button->arm(PointerEventType::Click, "walk_fun", [this](const PointerEvent&) { walk_fun(); });
}

void WalkthroughHint::walk_fun() {
  // While this is set, MainTimeline::isConnectionOn does not restart the clock and music when the
  // connection returns behind the prompt.
  game_.vars.Hint_clicked = true;
  game_.clock.stop();
  game_.sound.stopAllSounds();
  if (DisplayObject* prompt = game_.main().control("watch_vid")) prompt->visible = true;
}

void WalkthroughHint::yes() {
  game_.vars.yes_Clicked = true;
  playVideo();
}

void WalkthroughHint::no() {
  game_.vars.no_Clicked = true;
  playVideo();
}

void WalkthroughHint::playVideo() {
  MyVar& vars = game_.vars;
  if (vars.yes_Clicked) {
    vars.yes_Clicked = false;
    RewardedVideo& video = game_.services.video;
    // After one completed video screenDismiss is set, and while it stays set a further yes goes
    // straight to the page even if another video is ready.
    if (video.videoAvailable(cur_video_zone_) && !vars.screenDismiss) video.showVideo(cur_video_zone_);
    else openWalkthrough();
  } else if (vars.no_Clicked) {
    vars.no_Clicked = false;
    MainTimeline& m = game_.main();
    if (DisplayObject* prompt = m.control("watch_vid")) prompt->visible = false;
    // Only the no branch undoes what walk_fun did; after a yes the prompt stays up, with the clock
    // stopped, until no is pressed.
    vars.Hint_clicked = false;
    game_.clock.start();
    if (!m.bg_mut) game_.sound.startMusic();
  }
}

void WalkthroughHint::handleAdFinish(bool success) {
  // A video broken off opens nothing and leaves screenDismiss as it was, so yes can offer a video
  // again.
  if (!success) return;
  game_.vars.screenDismiss = true;
  openWalkthrough();
}

std::string WalkthroughHint::walkthroughAddress() const {
  const ServiceSettings& s = serviceSettings();
  return pageAddress(game_.runtime.library().assetsDir(), s.watchPage, s.my_VIDEO_ID);
}

void WalkthroughHint::openWalkthrough() const { game_.services.browser.open(walkthroughAddress()); }

}  // namespace qs::game

namespace qs::game {
namespace {

// The prompt `watch_vid`: it arms its own two buttons when it is first shown.
class HintPrompt : public Behaviour {
 public:
  HintPrompt(Clip& clip, Game& game) {
    clip.addFrameScript(1, [&clip, &game] {
      clip.stop();
      const std::pair<const char*, void (WalkthroughHint::*)()> buttons[] = {{"vid_Btn", &WalkthroughHint::yes},
                                                                            {"vidNo_Btn", &WalkthroughHint::no}};
      for (const auto& [name, answer] : buttons) {
        DisplayObject* button = clip.child(name);
        if (!button) {
          logWarning(std::string("the hint prompt has no ") + name);
          continue;
        }
        // The handler copies the member pointer, because the local table is gone by the time the
        // button is clicked.
        button->arm(PointerEventType::Click, name,
                    [&game, a = answer](const PointerEvent&) { (game.hint.*a)(); });
      }
    });
  }
};

}  // namespace

void registerHintBehaviours(Game& game) {
  game.runtime.behaviours().add("Symbol2copy50_293",
                                [&game](Clip& c) { return std::make_unique<HintPrompt>(c, game); });
}

}  // namespace qs::game
