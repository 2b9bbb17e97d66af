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

// The moments the store's rating prompt may be up in: the title page at rest, with nothing
// asked over it. There the prompt stands over the sign and hides none of the page's buttons;
// over a view it would hide the game, whose clock runs on behind it.
bool ratingPromptFits(const Game& game);

// The link clips that open outside pages and the clip whose button ends the application.
void registerLinkBehaviours(Game& game);

}  // namespace qs::game
