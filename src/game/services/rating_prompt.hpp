#pragma once

namespace qs {
class DisplayObject;
}

namespace qs::game {

class Game;

// The store's rating prompt, which the rating service shows by itself, and the rate buttons,
// which open the store's rating page at once.
class RatingPrompt {
 public:
  explicit RatingPrompt(Game& game) : game_(game) {}

  // When the main timeline is made, before the video service.
  void setUp();
  void armRateButton(DisplayObject* button);
  void rateNow();

 private:
  Game& game_;
};

// The link clips that open outside pages and the clip whose button ends the application.
void registerLinkBehaviours(Game& game);

}  // namespace qs::game
