/*
 * Drives a running game by pointer: gestures name a control by path, press it, move and release,
 * while the game's clock is stepped. Each gesture looks its object up with find and presses
 * through down, which picks the point; drag and turn then move the pointer a frame at a time and
 * end in up, while select builds on tap and settle. stepFrame and settle pass time through
 * advance, which steps either the runtime directly or the windowed frame step. launch makes the
 * session, renderer and frame step, and restart replaces them while the options, network state and
 * drawing surface live on.
 */
#include "harness/harness.hpp"

#include <cmath>
#include <numbers>

#include "game/shell/main_fields.hpp"
#include "harness/control_finder.hpp"
#include "harness/stands_still.hpp"
#include "platform/headless/offscreen_graphics.hpp"
#include "platform/sdl/png_file.hpp"
#include "platform/sdl/sdl_rasterizer.hpp"
#include "platform/sdl/sdl_window.hpp"
#include "runtime/scene_renderer.hpp"

namespace qs {
namespace {

// The most the pointer moves in one frame of a drag. With kDragMaxSteps it bounds a drag to 500 x
// 8 = 4000 units of travel, so a mover that does not follow the pointer cannot keep the loop
// running.
constexpr double kDragStep = 8;
constexpr double kDragArrive = 2;
constexpr int kDragMaxSteps = 500;
// A hand turning a wheel moves about this far round between two pointer events, and keeps at
// least this far from the axle.
constexpr double kTurnDegreesPerMove = 10;
constexpr double kTurnLeastRadius = 24;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

// Fills in only what is empty, so a second call loads nothing and returns no problems.
std::vector<std::string> Harness::Options::shareContent() {
  std::vector<std::string> problems;
  if (!library) library = std::make_shared<const Library>(Library::load(assets, problems));
  if (!hitMasks) hitMasks = std::make_shared<HitMasks>();
  return problems;
}

Harness::Harness(Options options) : options_(std::move(options)) {
  // Works on the stored copy, so options() hands out the loaded library and masks.
  problems_ = options_.shareContent();
  rasterizer_ = std::make_unique<SdlRasterizer>();
  if (options_.window) window_ = std::make_unique<SdlWindow>("Quarvel Station", options_.width, options_.height);
  else offscreen_ = std::make_unique<OffscreenGraphics>(options_.width, options_.height);
  launch();
}

Harness::~Harness() {
  // The frame step refers to the renderer and session, and the renderer to the session's runtime,
  // so they go in that order. Left to the members' own order, network_, declared last, would be
  // destroyed before the session that was given it.
  app_.reset();
  renderer_.reset();
  session_.reset();
}

void Harness::launch() {
  session_ = std::make_unique<Session>(*options_.library, rasterizer_.get(), options_.store, audio_, network_, services_);
  session_->runtime.shareHitMasks(options_.hitMasks);
  // Screenshots only: no workers, so scripts and tests make no pictures in the background.
  renderer_ = std::make_unique<SceneRenderer>(session_->runtime, graphics(), *rasterizer_, 0);
  app_ = std::make_unique<AppCore>(AppCoreParts{.session = *session_, .renderer = *renderer_, .graphics = graphics()});
  // The system starts the process and then tells it so.
  app_->tellLaunch();
}

Graphics& Harness::graphics() { return window_ ? window_->graphics() : offscreen_->graphics(); }

void Harness::restart() {
  // The old process must be gone before launch: assigning over session_ would build the new
  // session on the store while the old one still existed.
  app_.reset();
  renderer_.reset();
  session_.reset();
  launch();
}

void Harness::setNetwork(bool up) {
  // Set before the event is raised, so that a handler asking for the state finds the new one.
  network_.up = up;
  runtime().app().raise(AppEvent::NetworkChange);
}

DisplayObject* Harness::find(const std::string& path, std::string* error) { return findControl(main(), path, error); }

// Builds the path from the outermost ancestor inward and checks each step with find. Where a name
// is missing or leads to another object, as when siblings share it, the step falls back to "@" and
// the class name, checked the same way. The main timeline itself gives an empty path.
std::string Harness::pathOf(DisplayObject& object) {
  std::vector<DisplayObject*> chain;
  for (DisplayObject* at = &object; at && at != &main(); at = at->parent()) chain.push_back(at);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const std::string joint = path.empty() ? "" : path + ".";
    std::string step = joint + (*it)->name;
    if ((*it)->name.empty() || find(step, nullptr) != *it) {
      auto* clip = (*it)->as<Clip>();
      if (!clip) return {};
      step = joint + "@" + clip->className();
      if (find(step, nullptr) != *it) return {};
    }
    path = std::move(step);
  }
  return path;
}

std::optional<Point> Harness::reachablePoint(DisplayObject& object) { return qs::reachablePoint(runtime(), object); }

std::string Harness::down(const std::string& path) {
  std::string error;
  DisplayObject* object = find(path, &error);
  if (!object) return error;
  if (!object->shownOnStage()) return "'" + path + "' is not shown";
  auto point = reachablePoint(*object);
  if (!point) {
    // While input is locked a player's press lands and is dropped; elsewhere the control
    // cannot be reached at all.
    if (game().main().inputLocked()) point = object->stageBounds().centre();
    else return "'" + path + "' cannot be reached: it is covered or takes no input";
  }
  runtime().pointerDown(*point);
  return {};
}

void Harness::up() { runtime().pointerUp(runtime().pointer()); }

void Harness::move(Point p) { runtime().pointerMove(p); }

std::string Harness::tap(const std::string& path) {
  std::string error = down(path);
  if (error.empty()) up();
  return error;
}

std::string Harness::drag(const std::string& path, const std::string& target, const std::string& by) {
  std::string error;
  // Looked up before the press, so an unknown target returns with nothing held down.
  DisplayObject* goal = find(target, &error);
  if (!goal) return error;
  if (std::string e = down(path); !e.empty()) return e;
  DisplayObject* mover = find(by.empty() ? path : path + "." + by, &error);
  if (!mover) {
    // The press has already landed here, so it is released before the error is returned.
    up();
    return error;
  }
  // Frames run during the drag and the game may remove the mover, so it is held weakly and the
  // drag ends once it is gone.
  const auto moverWeak = mover->weak_from_this();
  Point pointer = runtime().pointer();
  for (int step = 0; step < kDragMaxSteps; ++step) {
    auto alive = moverWeak.lock();
    if (!alive) break;
    const Point from = alive->stageBounds().centre(), to = goal->stageBounds().centre();
    const double d = distance(from, to);
    if (d <= kDragArrive) break;
    const double k = std::min(1.0, kDragStep / d);
    // The pointer moves by the gap between mover and goal, not towards the goal itself, so it does
    // not matter where the mover was gripped. With a gap of (30, 40), d is 50 and k is 0.16, a
    // move of (4.8, 6.4); under 8 units k is 1 and the whole gap is closed.
    pointer = {pointer.x + (to.x - from.x) * k, pointer.y + (to.y - from.y) * k};
    move(pointer);
    stepFrame();
  }
  up();
  return {};
}

std::string Harness::turn(const std::string& path, double degrees) {
  if (std::string e = down(path); !e.empty()) return e;
  std::string error;
  DisplayObject* object = find(path, &error);
  const Point axle = object->localToGlobal({0, 0});
  const Point start = runtime().pointer();
  const double radius = std::max(kTurnLeastRadius, distance(start, axle));
  // A press exactly on the axle gives angle 0, so the hand starts to its right.
  const double startAngle = std::atan2(start.y - axle.y, start.x - axle.x);
  // Out to the circle first, as a hand that took the wheel by its hub would.
  if (distance(start, axle) < radius) move({axle.x + radius * std::cos(startAngle), axle.y + radius * std::sin(startAngle)});
  for (double swept = 0; swept < degrees;) {
    // The last move is cut to end on the angle asked for: 25 degrees go as 10, 20, 25. With y
    // growing downwards, a growing angle turns clockwise.
    swept = std::min(degrees, swept + kTurnDegreesPerMove);
    const double angle = startAngle + swept * std::numbers::pi / 180;
    move({axle.x + radius * std::cos(angle), axle.y + radius * std::sin(angle)});
    stepFrame();
  }
  up();
  return {};
}

std::string Harness::select(int item) {
  // The bar's icons are `mdN` in its strip; the strip is scrolled a page at a time, as a
  // player does, until the icon shows in the bar's window.
  const std::string icon = "pannals.content.md" + std::to_string(item);
  constexpr int kMostScrolls = 3;
  // The objects are looked up and measured afresh on each pass, since a scroll moves the strip. Up
  // to three scrolls are tapped; the fourth pass can still select the icon but not scroll again.
  for (int scrolls = 0;; ++scrolls) {
    std::string error;
    DisplayObject* o = find(icon, &error);
    DisplayObject* back = find("pannals.mov_dwn", &error);
    DisplayObject* on = find("pannals.mov_up1", &error);
    if (!o || !back || !on) return error;
    // An item in hand stays there: another tap would only select it again.
    if (const Clip* c = o->as<Clip>(); c && c->currentFrame() == 2 && o->shownOnStage()) return {};
    if (o->shownOnStage() && reachablePoint(*o)) return tap(icon);
    const Point at = o->stageBounds().centre();
    const Rect bar = find("pannals", nullptr)->stageBounds();
    if (at.y < bar.y || at.y > bar.y + bar.height) return "item " + std::to_string(item) + " is not in the bar";
    // An icon beyond an arrow's centre is scrolled for with that arrow. One lying between the two
    // gets no arrow, as scrolling is not what keeps it from being pressed.
    const char* arrow = at.x < back->stageBounds().centre().x ? "pannals.mov_dwn"
                        : at.x > on->stageBounds().centre().x ? "pannals.mov_up1"
                                                               : nullptr;
    if (!arrow || scrolls == kMostScrolls) return "'" + icon + "' is not shown in the bar";
    if (std::string e = tap(arrow); !e.empty()) return e;
    if (!settle()) return "the bar did not settle after scrolling";
  }
}

void Harness::stepFrame() { advance(1000.0 / options_.library->frameRate); }

void Harness::advance(double ms) {
  if (!window_) {
    runtime().advance(ms);
    return;
  }
  // In a window the play runs at the speed a player would see it.
  const double frameMs = 1000.0 / options_.library->frameRate;
  while (ms > 0) {
    // Cut into frames with a shorter last one: at 25 frames a second, 100 ms runs as 40, 40 and
    // 20. Each sleep is shortened by the time its frame took to run.
    const double step = std::min(ms, frameMs);
    const double started = SdlWindow::ticksMs();
    window_->poll();  // the script is the only hand here: the window must only stay alive
    app_->frame(step, true);
    SdlWindow::sleepMs(step - (SdlWindow::ticksMs() - started));
    ms -= step;
  }
}

bool Harness::settle(double limitMs) {
  const double frameMs = 1000.0 / options_.library->frameRate;
  // Checked before time passes, so a game already at rest is not advanced, and a limit of 0 still
  // gets one look.
  for (double waited = 0; waited <= limitMs; waited += frameMs) {
    if (standsStill(game())) return true;
    advance(frameMs);
  }
  return false;
}

std::string Harness::screenshot(const std::filesystem::path& file) {
  // Drawn afresh, because the headless advance steps the runtime without going through the frame
  // step.
  renderer_->render();
  std::string error;
  if (!writePng(graphics().readPixels(), file.string(), &error)) return "screenshot " + file.string() + ": " + error;
  return {};
}

nlohmann::json Harness::dump() {
  const game::MainTimeline& m = game().main();
  nlohmann::json mainFields = nlohmann::json::object();
  // Each field holds a pointer to a member of its own type; visit picks that type, so the value
  // becomes JSON without a case per field.
  for (const game::MainField& f : game::mainFields())
    std::visit([&](auto member) { mainFields[f.name] = m.*member; }, f.member);
  return {{"MyVar", game().vars.toJson()}, {"main", mainFields}};
}

std::optional<nlohmann::json> Harness::value(const std::string& name) {
  const nlohmann::json all = dump();
  // A main timeline field hides a registry field of the same name. The contains test must come
  // first, as indexing a const JSON object by a missing key is undefined.
  if (all["main"].contains(name)) return all["main"][name];
  return game().vars.get(name);
}

}  // namespace qs
