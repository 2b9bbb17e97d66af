#include <cmath>

#include "game/content_requirements.hpp"
#include "game/scenes/closeup_table.hpp"
#include "game/scenes/layer_table.hpp"
#include "game/shell/main_timeline.hpp"

namespace qs::game {
namespace {

constexpr double kStageWidth = 800, kStageHeight = 480;
constexpr double kTolerance = 1;

int openFrame(const CloseUpRow& row) { return row.variant == CloseUpRow::Variant::LightPlace ? 14 : 2; }

// Every close-up panel is drawn on this board, in a brass rim this wide; the close button is
// the one part that sits on the rim, in its corner.
constexpr const char* kBoard = "closeups/panels/board";
constexpr double kRim = 10;
// The board's picture holds the shadow it casts, down and to the right.
constexpr Point kBoardShadow{6, 8};
// A child's soft shadow may reach a little past what it draws.
constexpr double kShadowReach = 4;

// What a panel draws past its board, on any of its frames: a part hanging over the frame reads
// as a fault, and one outside it as something that is not in the close-up.
void panelFrameProblems(const Library& library, const std::string& where, const ClipClass& panel,
                        std::vector<std::string>& problems) {
  const ChildDef* board = nullptr;
  for (const ChildDef& c : panel.children)
    if (c.kind == ChildDef::Kind::Picture && c.ref == kBoard) board = &c;
  if (!board) return;
  for (int frame = 1; frame <= panel.frames; ++frame) {
    const Rect box = childBounds(library, *board, frame);
    if (box.empty()) continue;
    const Rect outer{box.x, box.y, box.width - kBoardShadow.x, box.height - kBoardShadow.y};
    const Rect edge{outer.x + kRim, outer.y + kRim, outer.width - 2 * kRim, outer.height - 2 * kRim};
    for (const ChildDef& c : panel.children) {
      const Rect drawn = childBounds(library, c, frame);
      if (&c == board || c.name == "cls" || drawn.empty()) continue;
      // A layer drawn to the board's own size is checked where it is drawn, by its script.
      if (std::abs(drawn.x - outer.x) < 1 && std::abs(drawn.y - outer.y) < 1 && std::abs(drawn.width - outer.width) < 1 &&
          std::abs(drawn.height - outer.height) < 1)
        continue;
      if (drawn.x < edge.x - kShadowReach || drawn.y < edge.y - kShadowReach ||
          drawn.x + drawn.width > edge.x + edge.width + kShadowReach ||
          drawn.y + drawn.height > edge.y + edge.height + kShadowReach)
        problems.push_back(where + ": " + (c.name.empty() ? c.ref : c.name) + " draws outside the panel's frame on frame " +
                           std::to_string(frame) + " (" + std::to_string(drawn.x - edge.x) + ", " +
                           std::to_string(drawn.y - edge.y) + ", " +
                           std::to_string(edge.x + edge.width - drawn.x - drawn.width) + ", " +
                           std::to_string(edge.y + edge.height - drawn.y - drawn.height) + " inside)");
    }
  }
}

// The caption's text moved to its close-up marker.
Rect asDuringCloseUp(const ClipClass& main, const ChildDef& caption, Rect text, int frame) {
  const ChildDef* closeUp = childOn(main, screen::kCaptionCloseUp, frame);
  if (!closeUp) return text;
  const Placement from = caption.placementAt(frame), to = closeUp->placementAt(frame);
  text.x += to.x - from.x;
  text.y += to.y - from.y;
  return text;
}

// Text drawn over an open panel reads as part of it: every text the main timeline shows above
// the view's layer must stand clear of its panels, the caption where code puts it while a
// close-up is open. `panel` is where the panel settles in the layer.

void labelProblems(const Library& library, const std::string& layerClass, const std::string& where,
                   const Rect& panel, std::vector<std::string>& problems) {
  const ClipClass* main = library.findClass("Ads");
  if (!main) return;
  for (int frame = screen::kFirstView; frame <= screen::kLastView; ++frame) {
    const ChildDef* layer = childOn(*main, "layer", frame);
    if (!layer || layer->ref != layerClass) continue;
    const Placement at = layer->placementAt(frame);
    const Rect onStage{panel.x + at.x, panel.y + at.y, panel.width, panel.height};
    bool above = false;
    for (const ChildDef& c : main->children) {
      if (&c == layer) above = true;
      if (!above || &c == layer) continue;
      Rect text = childTextBounds(library, c, frame);
      if (c.name == screen::kCaption) text = asDuringCloseUp(*main, c, text, frame);
      if (text.intersects(onStage))
        problems.push_back(where + ": " + (c.name.empty() ? c.ref : c.name) + " shows text over its open panel");
    }
  }
}

}  // namespace

std::vector<ClassRequirement> sceneRequirements() {
  std::vector<ClassRequirement> out;
  for (const LayerRow& layer : layerTable()) {
    ClassRequirement r{layer.className, 0, 1, {}, {}};
    for (std::size_t n = 1; n <= layer.spots.size(); ++n) r.instances.push_back({"m" + std::to_string(n), 1});
    for (const LayerPickupRow& p : layer.pickups) r.instances.push_back({p.name, 1});
    out.push_back(std::move(r));
  }
  for (const CloseUpRow& row : closeUpTable()) {
    ClassRequirement r{row.className, row.kind == CloseUpRow::Kind::Solved ? row.lastFrame : openFrame(row), 1, {}, {}};
    r.instances.push_back({"mc", openFrame(row)});
    if (row.kind == CloseUpRow::Kind::Solved) r.labels = {{"s1", 3}, {"s2", row.lastFrame}};
    if (row.variant == CloseUpRow::Variant::LightPlace) {
      r.labels = {{"s1", 13}, {"s2", 14}};
      r.instances.push_back({"w1", 1});
      r.instances.push_back({"tft", 1});
    }
    for (const PickupRow& p : row.pickups) r.instances.push_back({p.name, row.lastFrame});
    out.push_back(std::move(r));
  }
  out.push_back({"Symbol130_704", 9, 1, {}, {}});
  out.push_back({"Symbol53_328", 38, 1, {{"s1", 0}}, {}});
  out.push_back({"Symbol125_486", 120, 1, {}, {}});
  return out;
}

std::vector<std::string> scenePlacementProblems(const Library& library) {
  std::vector<std::string> problems;
  for (const LayerRow& layer : layerTable()) {
    const ClipClass* layerClass = library.findClass(layer.className);
    if (!layerClass) continue;
    for (std::size_t n = 1; n <= layer.spots.size(); ++n) {
      const ChildDef* spot = childOn(*layerClass, "m" + std::to_string(n), 1);
      const CloseUpRow* row = spot ? findCloseUp(spot->ref) : nullptr;
      const ClipClass* closeUp = row ? library.findClass(row->className) : nullptr;
      const ChildDef* panel = closeUp ? childOn(*closeUp, "mc", openFrame(*row)) : nullptr;
      if (!panel) continue;
      const std::string where = layer.className + " m" + std::to_string(n) + " (" + row->className + ")";
      const ClipClass* panelClass = library.findClass(panel->ref);
      if (panelClass && !childOn(*panelClass, "cls", 1))
        problems.push_back(where + ": its panel " + panel->ref + " has no close button 'cls'");
      if (panelClass) panelFrameProblems(library, where, *panelClass, problems);
      // The panel settles at the spot plus the target, at full size.
      const Placement at = spot->placementAt(1);
      const Rect b = classBounds(library, panel->ref);
      const Rect onStage{b.x + at.x + row->target.x, b.y + at.y + row->target.y, b.width, b.height};
      if (onStage.x < -kTolerance || onStage.y < -kTolerance || onStage.x + onStage.width > kStageWidth + kTolerance ||
          onStage.y + onStage.height > kStageHeight + kTolerance)
        problems.push_back(where + ": its open panel lies outside the stage (" + std::to_string(onStage.x) + ", " +
                           std::to_string(onStage.y) + ", " + std::to_string(onStage.width) + " x " +
                           std::to_string(onStage.height) + ")");
      labelProblems(library, layer.className, where, onStage, problems);
    }
  }
  return problems;
}

}  // namespace qs::game
