#include "game/shell/title_snow.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "game/game.hpp"
#include "runtime/effects/snow_effect.hpp"

namespace qs::game {
namespace {

// Each hour of the night brings its own weather: a breeze in the evening, still air at
// midnight, a gust in the small hours.
struct StreetHour {
  const char* picture;
  const char* seconds;
  const char* wind;
  const char* gravity;
};
constexpr StreetHour kStreetHours[] = {
    {"title/street_evening", "9", "0.4", "0.4"},
    {"title/street_night", "9", "-0.2", "0.3"},
    {"title/street_small_hours", "9", "1.2", "0.55"},
};
constexpr std::uint32_t kSeed = 53;  // the same flakes on every start, as on every screenshot

}  // namespace

TitleSnow::TitleSnow(Clip& clip, Game& game) {
  auto snow = std::make_shared<SnowEffect>(game.runtime, kSeed);
  snow->setComponentInspectorSetting(false);
  clip.addChild(snow);
  std::vector<SnowBackground> street;
  for (const StreetHour& hour : kStreetHours) {
    const auto file = game.runtime.library().assetsDir() / "pictures" / (std::string(hour.picture) + ".svg");
    street.push_back({file.string(), hour.seconds, hour.wind, hour.gravity});
  }
  snow->load(std::move(street));
}

}  // namespace qs::game
