#include "scenes.hpp"

#include "runtime/filter.hpp"

namespace qs::bench {
namespace {

constexpr int kItemsInBar = 12;  // more than the bar shows at once
constexpr double kZoomMs = 500;  // how long a new item's icon takes to grow in the bar

std::vector<int> fullBar() {
  std::vector<int> ids;
  for (int id = 1; id <= kItemsInBar; ++id) ids.push_back(id);
  return ids;
}

// The bar's newest icon keeps growing in under the white glow a new item gets.
void keepGlowTweening(DrawnGame& game, int id) {
  DisplayObject* icon = game.harness().find("pannals.content.md" + std::to_string(id), nullptr);
  if (!icon) return;
  auto shared = icon->shared_from_this();
  game.onFrame([&game, shared] {
    if (shared->scaleX < 1) return;
    shared->filters = {Filter::glow({255, 255, 255, 255}, 1, 5, 5, 2)};
    shared->scaleX = shared->scaleY = 0;
    game.harness().runtime().tween(shared, {.scaleX = 1.0, .scaleY = 1.0}, kZoomMs, Ease::QuadOut);
  });
}

}  // namespace

const char* sceneName(HeavyScene scene) {
  switch (scene) {
    case HeavyScene::Title: return "title";
    case HeavyScene::TitleChanged: return "title-changed";
    case HeavyScene::CloseUp: return "closeup";
    case HeavyScene::FirstView: break;
  }
  return "first-view";
}

std::optional<HeavyScene> sceneNamed(const std::string& name) {
  for (const HeavyScene s : kHeavyScenes)
    if (name == sceneName(s)) return s;
  return std::nullopt;
}

std::unique_ptr<DrawnGame> makeScene(HeavyScene scene, Size size) {
  if (scene == HeavyScene::FirstView) {
    auto game = std::make_unique<DrawnGame>(size.width, size.height, std::map<std::string, StoreValue>{{"lastFrame", kFirstView}});
    DrawnGame& drawn = *game;
    drawn.onFrame([&drawn] { drawn.renderer().redrawNextTime(); });
    return game;
  }
  if (scene != HeavyScene::CloseUp) {
    auto game = std::make_unique<DrawnGame>(size.width, size.height);
    // The first frame sizes what the game makes; the change itself is not the figure.
    game->frame();
    if (scene == HeavyScene::TitleChanged) game->harness().advance(kStreetChangedMs);
    return game;
  }
  const std::vector<int> bar = fullBar();
  auto game = std::make_unique<DrawnGame>(size.width, size.height,
                                          std::map<std::string, StoreValue>{{"lastFrame", kFirstView}, {"array", bar}});
  game->tapAndSettle("layer.m2");
  keepGlowTweening(*game, bar.front());
  return game;
}

}  // namespace qs::bench
