#pragma once

#include <string>

namespace qs::game {

class Game;

// The hint: the button on every view asks whether to watch the walkthrough; yes plays a
// rewarded video first where one is ready, then opens the walkthrough page; no goes back to
// the game.
class WalkthroughHint {
 public:
  explicit WalkthroughHint(Game& game) : game_(game) {}
  ~WalkthroughHint();
  WalkthroughHint(const WalkthroughHint&) = delete;
  WalkthroughHint& operator=(const WalkthroughHint&) = delete;

  // When the main timeline is made: register with the video service, where there is one.
  void setUp();
  // Hides the prompt and arms the hint button.
  void arm();
  void walk_fun();
  void playVideo();
  void handleAdFinish(bool success);
  // The prompt's buttons.
  void yes();
  void no();

  [[nodiscard]] const std::string& curAppId() const { return cur_app_id_; }
  [[nodiscard]] const std::string& curVideoZone() const { return cur_video_zone_; }
  [[nodiscard]] std::string walkthroughAddress() const;

 private:
  void openWalkthrough() const;

  Game& game_;
  std::string cur_app_id_;
  std::string cur_video_zone_;
};

void registerHintBehaviours(Game& game);

}  // namespace qs::game
