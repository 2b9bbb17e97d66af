// quarvel in a browser page: the browser calls for a frame once per display refresh, and the
// page's own hooks say when it goes to the background, so the game is saved before a phone
// takes the page away.
#include <emscripten.h>
#include <emscripten/threading.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "game/game.hpp"
#include "game/services/rating_prompt.hpp"
#include "game/services/service_settings.hpp"
#include "game/shell/main_timeline.hpp"
#include "harness/app_core.hpp"
#include "harness/control_finder.hpp"
#include "harness/stands_still.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_services.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "platform/web/page.hpp"
#include "platform/web/web_audio.hpp"
#include "platform/web/web_services.hpp"
#include "runtime/log.hpp"
#include "runtime/services/launch_rating.hpp"
#include "runtime/services/stage_rating_dialog.hpp"

extern "C" void qs_page_helpers();  // web/library_quarvel.js

namespace {

// Where the site's data file puts the content, and where the browser's storage is mounted.
const std::filesystem::path kAssets = "/assets";
const std::filesystem::path kStore = "/store";

struct WebGame {
  qs::Library library;
  qs::SdlWindow window{"Quarvel Station", 844, 390};
  qs::SdlRasterizer rasterizer;
  qs::WebAudio audio{kAssets / "sounds"};
  qs::WebNetwork network;
  qs::WebBrowser browser;
  qs::NoRewardedVideo video;
  qs::StageRatingDialog ratingDialog;
  qs::LastingFileOps files;
  qs::LocalStore ratingCounts{kStore, "rating", files};
  qs::LaunchRating rating{ratingCounts, ratingDialog, browser, network,
                          qs::game::pageAddress(kAssets, qs::game::serviceSettings().storePage, "{id}"), [] {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  }};
  qs::Services services{video, rating, browser};
  qs::Session session{library, &rasterizer, kStore, audio, network, services, files};
  // Without threads every picture is made on the page's own thread, when it is drawn.
  qs::SceneRenderer renderer{session.runtime, window.graphics(), rasterizer,
                             emscripten_has_threading_support() ? qs::RasterPool::defaultWorkers() : 0};
  qs::AppCore app{{.session = session,
                   .renderer = renderer,
                   .graphics = window.graphics()}};
  double last = qs::SdlWindow::ticksMs();
  bool hidden = false;
  bool firstFrameMarked = false;

  explicit WebGame(qs::Library loaded) : library(std::move(loaded)) {
    ratingDialog.showOn(session.runtime, [this] { return qs::game::ratingPromptFits(session.game); });
  }

  // The page's hooks and the window's focus both say this; the game hears each change once.
  void setHidden(bool on) {
    if (on == hidden) return;
    hidden = on;
    app.handle({on ? qs::InputEvent::Type::FocusLost : qs::InputEvent::Type::FocusGained});
  }
};

std::unique_ptr<WebGame> game;

void frame() {
  for (const qs::InputEvent& e : game->window.poll()) {
    if (e.type == qs::InputEvent::Type::FocusLost || e.type == qs::InputEvent::Type::FocusGained)
      game->setHidden(e.type == qs::InputEvent::Type::FocusLost);
    else
      game->app.handle(e);
  }
  if (!game->app.running()) {
    // A page cannot close itself: it saves, as leaving does, and starts again at the title.
    game->setHidden(true);
    emscripten_cancel_main_loop();
    qs::page::restart();
    return;
  }
  const double now = qs::SdlWindow::ticksMs();
  if (game->app.frame(now - game->last, !game->hidden) && !game->firstFrameMarked) {
    game->firstFrameMarked = true;
    qs::page::markFirstFrame();
  }
  game->last = now;
  game->window.setHandCursor(game->app.handCursor());
  qs::page::keepScreenOn(game->app.keepAwake() && !game->hidden);
}

void start() {
  std::vector<std::string> problems;
  qs::Library library = qs::Library::load(kAssets, problems);
  for (const auto& p : problems) qs::logError("library: " + p);
  try {
    game = std::make_unique<WebGame>(std::move(library));
  } catch (const std::exception& e) {
    qs::logError(e.what());
    return;
  }
  qs::page::onVisibility([](bool hidden) { game->setHidden(hidden); });
  // The browser says when it goes online or offline: nothing needs to look.
  qs::page::onNetworkChange([] { game->app.runtime().app().raise(qs::AppEvent::NetworkChange); });
  emscripten_set_main_loop(frame, 0, false);
}

// For the browser tests: a point of the stage as fractions of the canvas ("X Y"), or "" for none.
const char* fractionsOfCanvas(const std::optional<qs::Point>& point) {
  static std::string answer;
  answer.clear();
  if (point) {
    const qs::Runtime& runtime = game->app.runtime();
    answer = std::to_string(point->x / runtime.stageWidth()) + " " + std::to_string(point->y / runtime.stageHeight());
  }
  return answer.c_str();
}

qs::DisplayObject* shownControl(const char* path) {
  if (!game) return nullptr;
  qs::DisplayObject* control = qs::findControl(*game->app.runtime().root(), path, nullptr);
  return control && control->shownOnStage() ? control : nullptr;
}

// The object at PATH while it is placed on the stage and not hidden, whether or not the window
// it shows through shows it.
qs::DisplayObject* placedControl(const char* path) {
  qs::DisplayObject* control = game ? qs::findControl(*game->app.runtime().root(), path, nullptr) : nullptr;
  if (!control || !control->onStage()) return nullptr;
  for (const qs::DisplayObject* o = control; o; o = o->parent())
    if (!o->visible) return nullptr;
  return control;
}

}  // namespace

// The browser tests touch the page where a control is drawn; besides where, they ask only what a
// player sees at a glance: the item in hand and whether the game has come to rest.
// Where a press reaches the control at PATH, or "" while nothing there can be pressed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qs_control_point(const char* path) {
  qs::DisplayObject* control = shownControl(path);
  if (!control) return fractionsOfCanvas(std::nullopt);
  qs::Runtime& runtime = game->app.runtime();
  const qs::Clip& main = *runtime.root();
  return fractionsOfCanvas(main.mouseEnabled && main.mouseChildren ? qs::reachablePoint(runtime, *control) : std::nullopt);
}

// The centre of where the object at PATH is placed, pressable or not, shown through its window
// or not: where a touch moves a dragged piece onto a place, and which way the bar scrolls to
// an item. "" while it is hidden or off the stage.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qs_control_centre(const char* path) {
  qs::DisplayObject* control = placedControl(path);
  return fractionsOfCanvas(control ? std::optional(control->stageBounds().centre()) : std::nullopt);
}

// The origin of the object at PATH on the stage: the axle a wheel turns round. "" while it is
// hidden or off the stage.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qs_control_origin(const char* path) {
  qs::DisplayObject* control = placedControl(path);
  return fractionsOfCanvas(control ? std::optional(control->localToGlobal({0, 0})) : std::nullopt);
}

// The item in hand, its icon lit in the bar, or "" for none: a second touch on it would put it
// down.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qs_item_in_hand() {
  static std::string answer;
  answer.clear();
  if (!game) return answer.c_str();
  qs::game::Game& played = game->session.game;
  for (const int id : played.main().array)
    if (played.inventory.isSelected(id)) answer = std::to_string(id);
  return answer.c_str();
}

// "1" once the game has come to rest, as a player waiting for it sees: it takes touches and
// nothing moves; "" before.
extern "C" EMSCRIPTEN_KEEPALIVE const char* qs_stands_still() {
  return game && qs::standsStill(game->session.game) ? "1" : "";
}

int main() {
  qs_page_helpers();
  qs::page::askForLastingStorage();
  qs::page::mountLastingFolder(kStore.string(), start);
  return 0;
}
