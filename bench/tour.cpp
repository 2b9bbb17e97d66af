// A tour of every view with its close-ups opened, played ten times over at full-HD size: what a
// view change and a close-up's opening cost, whether still screens rasterize anything, and
// whether memory grows.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "drawn_game.hpp"
#include "figures.hpp"
#include "process_memory.hpp"
#include "runtime/text_field.hpp"

namespace qs::bench {
namespace {

constexpr int kRounds = 10;
constexpr int kQuickRounds = 3;
constexpr int kStillFrames = 15;
constexpr int kSettleFrames = 150;
constexpr int kMissesTold = 10;
constexpr double kCoverMs = 200;     // the black cover's fade
constexpr double kFrameMs = 1000.0 / 30;
constexpr double kMemoryGoalMb = 150;

// One round from "main" through every view and back, both gates open.
const std::vector<std::string> kRoute = {"Right_btn", "Right_btn", "Left_btn",  "Left_btn", "Left_btn",
                                         "Up_btn",    "Right_btn", "Up_btn",    "Up_btn",   "Right_btn",
                                         "Right_btn", "Left_btn",  "Left_btn",  "Left_btn", "Left_btn",
                                         "Left_btn",  "Down_btn",  "Right_btn"};

struct Still {
  std::uint64_t pictures = 0, texts = 0;
};

// Every text on stage by its path: the clock's digits change while a screen stands still, and
// a changed text is laid out anew by right.
void collectTexts(DisplayObject& o, std::map<std::string, std::string>& out) {
  if (auto* text = o.as<TextField>(); text && o.shownOnStage()) out[text->path()] = text->text();
  if (auto* container = o.as<Container>())
    for (const auto& c : container->children()) collectTexts(*c, out);
}

class Tour {
 public:
  Tour()
      : game_(1920, 1080, {{"lastFrame", kFirstView}, {"gate_clicked", true}, {"gate_moved", true}}) {
    game_.paceInRealTime(true);
    game_.recorder().keepPixels(false);
    // The view the tour sets out from is drawn before the first move is timed: its first
    // drawing is the start-up's cost, not a view change's.
    game_.frame();
  }

  void round() {
    for (const std::string& arrow : kRoute) {
      game_.takeWorstFrameMs();
      if (!game_.tapAndSettle(arrow, kSettleFrames)) miss(arrow);
      (rounds_ == 0 ? coldChanges_ : warmChanges_).push_back(game_.takeWorstFrameMs());
      stayStill();
      openEachCloseUp();
    }
    ++rounds_;
  }

  DrawnGame game_;
  std::vector<double> coldChanges_, warmChanges_, closeUpOpenings_;
  Still still_;
  int missed_ = 0;
  int rounds_ = 0;

 private:
  // A still screen after its first frame: nothing may be rasterized again.
  void stayStill() {
    game_.frame();
    const auto before = game_.renderer().counters();
    std::uint64_t changed = 0;
    std::map<std::string, std::string> texts;
    collectTexts(game_.harness().main(), texts);
    for (int i = 0; i < kStillFrames; ++i) {
      game_.frame();
      std::map<std::string, std::string> now;
      collectTexts(game_.harness().main(), now);
      for (const auto& [path, text] : now)
        if (auto it = texts.find(path); it == texts.end() || it->second != text) ++changed;
      texts = std::move(now);
    }
    const auto after = game_.renderer().counters();
    still_.pictures += after.picturesRasterized - before.picturesRasterized;
    const std::uint64_t laidOut = after.textsLaidOut - before.textsLaidOut;
    still_.texts += laidOut > changed ? laidOut - changed : 0;
  }
  void miss(const std::string& path) {
    if (missed_++ < kMissesTold)
      std::fprintf(stderr, "tour: '%s' in %s did not settle\n", path.c_str(), game_.harness().main().currentLabel().c_str());
  }
  void openEachCloseUp() {
    for (int n = 1; n <= kMostSpots; ++n) {
      const std::string spot = "layer.m" + std::to_string(n);
      DisplayObject* o = game_.harness().find(spot, nullptr);
      if (!o || !o->shownOnStage()) continue;
      game_.takeWorstFrameMs();
      if (!game_.tapAndSettle(spot, kSettleFrames)) {
        miss(spot);
        continue;
      }
      closeUpOpenings_.push_back(game_.takeWorstFrameMs());
      stayStill();
      // Some spots answer with a message or an item until the player has done something first.
      const DisplayObject* closeUp = game_.harness().find(spot + ".mc", nullptr);
      if (!closeUp || !closeUp->shownOnStage()) continue;
      if (!game_.tapAndSettle(spot + ".mc.cls", kSettleFrames)) miss(spot + ".mc.cls");
    }
  }
};

}  // namespace

void tourFigures(bool quick) {
  resetPeakRss();
  Tour tour;
  std::vector<double> rss;
  const int rounds = quick ? kQuickRounds : kRounds;
  for (int r = 0; r < rounds; ++r) {
    tour.round();
    rss.push_back(statusMb("VmRSS"));
  }
  const auto worst = [](const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); };
  print({"view-change.first-visit.worst.1920x1080", worst(tour.coldChanges_), "ms", {{kCoverMs, "BlackTween-200ms"}}});
  print({"view-change.first-visit.median.1920x1080", median(tour.coldChanges_), "ms", {{kCoverMs, "BlackTween-200ms"}}});
  print({"view-change.revisit.worst.1920x1080", worst(tour.warmChanges_), "ms", {{kCoverMs, "BlackTween-200ms"}}});
  print({"view-change.revisit.median.1920x1080", median(tour.warmChanges_), "ms", {{kCoverMs, "BlackTween-200ms"}}});
  const Figure::Ratio frame{kFrameMs, "one-frame-at-30fps"};
  print({"close-up-opening.worst.1920x1080", worst(tour.closeUpOpenings_), "ms", {frame}});
  print({"close-up-opening.median.1920x1080", median(tour.closeUpOpenings_), "ms", {frame}});
  print({"still.pictures-rasterized-after-first-frame", double(tour.still_.pictures), "calls", {}});
  print({"still.unchanged-texts-laid-out-after-first-frame", double(tour.still_.texts), "calls", {}});
  print({"tour.moves-that-did-not-settle", double(tour.missed_), "moves", {}});
  print({"memory.tour.peak-rss.1920x1080", statusMb("VmHWM"), "MB", {{kMemoryGoalMb, "goal-150MB"}}});
  print({"memory.tour.rss-after-round-2", rss[1], "MB", {}});
  print({"memory.tour.growth-rounds-2-to-" + std::to_string(rounds), rss.back() - rss[1], "MB", {}});
}

}  // namespace qs::bench
