#pragma once

#include <array>
#include <memory>

#include "drawn_game.hpp"

namespace qs::bench {

struct Size {
  int width, height;
};
inline constexpr std::array<Size, 2> kSizes{{{800, 480}, {1920, 1080}}};

// The screens that cost the most to draw: the title page under its snowfall and slideshow,
// on its first street picture and once the next has faded in over it; a view with a close-up
// open, the bar full and a new item's glow zooming in; and the first view, drawn whole every
// frame as on arrival or when the window is uncovered, what all its layers cost in pixels.
enum class HeavyScene { Title, TitleChanged, CloseUp, FirstView };
inline constexpr std::array<HeavyScene, 4> kHeavyScenes{HeavyScene::Title, HeavyScene::TitleChanged,
                                                        HeavyScene::CloseUp, HeavyScene::FirstView};

const char* sceneName(HeavyScene scene);
// Null for a name that is not a scene.
std::optional<HeavyScene> sceneNamed(const std::string& name);
std::unique_ptr<DrawnGame> makeScene(HeavyScene scene, Size size);

// Game time from the title page's first frame until its second street picture has faded in.
inline constexpr double kStreetChangedMs = (9 + 2) * 1000.0 + 500;

}  // namespace qs::bench
