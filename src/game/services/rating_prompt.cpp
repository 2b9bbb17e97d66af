/*
 * Ties the rating service, the rate buttons, the links to outside pages and the exit button to the
 * game. setUp configures the service and takes its events, which are only logged; the rate buttons
 * go through rateNow instead. The link and exit behaviours are registered as factories by class
 * name, and each waits for its clip's frame script before it arms anything.
 */
#include "game/services/rating_prompt.hpp"

#include <utility>

#include "game/game.hpp"
#include "game/scenes/touch_answer.hpp"
#include "game/services/service_settings.hpp"
#include "game/shell/main_timeline.hpp"
#include "runtime/log.hpp"

namespace qs::game {
namespace {

const RatingPromptTexts kTexts = {"Rate This App", "If you like this app, please rate it!", "Rate Now", "Ask Me Later",
                                  "Don't ask again"};
constexpr RatingThresholds kThresholds = {0, 3, 0};

const char* logLine(RatingEvent e) {
  switch (e) {
    case RatingEvent::Rated: return "User did rate!";
    case RatingEvent::Later: return "user declined to rate.";
    case RatingEvent::Never: return "user will never rate!";
    case RatingEvent::NoNetwork: return "Prompt could not be shown (internet connection?)";
    case RatingEvent::PromptShown: return "Prompt is showing";
  }
  // Reached only by a value outside the cases above, so the caller still gets a valid string to
  // log.
  return "";
}

}  // namespace

void RatingPrompt::setUp() {
  RatingService& rating = game_.services.rating;
  if (!rating.supported()) {
    logDebug("the rating prompt is not supported here");
    return;
  }
  rating.create(serviceSettings().storeId, kTexts, kThresholds);
  // The handler keeps a reference to the service, so the service must live as long as this
  // listener can be called.
  game_.runtime.app().on(AppEvent::Invoke, "rating.launched", [&rating](int) { rating.launched(); });
  rating.onEvent = [](RatingEvent e) { logDebug(logLine(e)); };
}

bool ratingPromptFits(const Game& game) {
  const MainTimeline& main = game.main();
  const DisplayObject* question = main.clip().child(screen::kNewGameQuestion);
  // A question clip that is absent counts the same as a hidden one: neither keeps the prompt away.
  return main.clip().currentFrame() == screen::kTitle && !main.inputLocked() && !(question && question->visible);
}

void RatingPrompt::armRateButton(DisplayObject* button) {
  if (button) button->arm(PointerEventType::Down, "rateNow", [this](const PointerEvent&) { rateNow(); });
}

void RatingPrompt::rateNow() {
  logDebug("Showing ratings page now...");
  game_.services.rating.openRatingPage();
}

namespace {

// A link opens its page on every press, and dips: the page opens outside the game, and where no
// browser shows one the press is still seen to have been taken.
struct LinkRow {
  const char* className;
  std::string ServiceSettings::*page;
  bool handCursor;
};

// The factories and the links' frame scripts keep references to these rows, so the table has to
// stay at namespace scope; a local one would leave them dangling.
const LinkRow kLinks[] = {
    {"Symbol1copy19_61", &ServiceSettings::privacyPage, true},
    {"hodwdcan_755", &ServiceSettings::makerPage, false},
    {"Symbol69copy2_760", &ServiceSettings::soundsPage, true},
};

class Link : public Behaviour {
 public:
  Link(Clip& clip, Game& game, const LinkRow& link) {
    clip.addFrameScript(1, [&clip, &game, &link] {
      const std::string address =
          pageAddress(game.runtime.library().assetsDir(), serviceSettings().*link.page);
      // The address is worked out when the frame script runs and copied into the handler, so a
      // press does not read the settings again.
      clip.arm(PointerEventType::Down, "link", [&clip, &game, address](const PointerEvent&) {
        // While the clip is still springing back, answerPress returns without a new dip, but the
        // page is opened all the same.
        answerPress(game, clip);
        game.services.browser.open(address);
      });
      clip.buttonMode = link.handCursor;
    });
  }
};

class ExitClip : public Behaviour {
 public:
  ExitClip(Clip& clip, Game& game) {
    clip.addFrameScript(1, [&clip, &game] {
      if (DisplayObject* ok = clip.child("okBtn"))
        ok->arm(PointerEventType::Click, "exit", [&game](const PointerEvent&) { game.runtime.app().requestExit(); });
      else
        logWarning("the exit clip has no okBtn");
    });
  }
};

}  // namespace

void registerLinkBehaviours(Game& game) {
  for (const LinkRow& link : kLinks)
    game.runtime.behaviours().add(link.className,
                                  [&game, &link](Clip& c) { return std::make_unique<Link>(c, game, link); });
  game.runtime.behaviours().add("Symbol1copy41_13", [&game](Clip& c) { return std::make_unique<ExitClip>(c, game); });
}

}  // namespace qs::game
