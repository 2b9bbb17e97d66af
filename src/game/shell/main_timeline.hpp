#pragma once

#include <string>
#include <vector>

#include "runtime/behaviour.hpp"
#include "runtime/clip.hpp"
#include "game/shell/input_lock.hpp"
#include "game/shell/kept_press.hpp"
#include "game/shell/navigation.hpp"
#include "runtime/filter.hpp"
#include "runtime/timers.hpp"

namespace qs::game {

class Game;

// The frames of the main timeline.
namespace screen {
inline constexpr int kLoader = 1;
inline constexpr int kTitle = 2;
inline constexpr int kInstructions = 3;
inline constexpr int kFirstView = 4;  // "main"
inline constexpr int kLastView = 13;  // "f9"
inline constexpr int kFinal = 14;
inline constexpr const char* kTitleLabel = "playpage";
inline constexpr const char* kInstructionsLabel = "instrcutionpage";
inline constexpr const char* kMainViewLabel = "main";
inline constexpr const char* kFinalLabel = "finalpages";
// The held item's caption over the bar. An open close-up covers that place, so while one is open
// the caption stands at its close-up marker, where no close-up reaches, and then goes back home.
inline constexpr const char* kCaption = "ntxt";
inline constexpr const char* kCaptionHome = "ntxt_home";
inline constexpr const char* kCaptionCloseUp = "ntxt_closeup";
// The question Play asks on the title page when a saved game would be lost.
inline constexpr const char* kNewGameQuestion = "newgamepop";
}  // namespace screen

// The input lock's hold of the black cover that fades between the title pages and the game.
inline constexpr const char* kTitleCoverHold = "title cover";

// The code of the main timeline `Ads`: its screens, the input lock, the title flow and the
// first-entry set-up of a game. Its fields are the main timeline's own.
class MainTimeline : public Behaviour {
 public:
  MainTimeline(Clip& clip, Game& game);
  ~MainTimeline() override;
  MainTimeline(const MainTimeline&) = delete;
  MainTimeline& operator=(const MainTimeline&) = delete;

  [[nodiscard]] Clip& clip() const { return clip_; }

  // Fields of the main timeline.
  bool once = false;
  bool gametimeStart = false;
  bool gameStatus = false;
  bool hasWifi = false;
  bool timedeactive = false;
  bool mutStart = false;
  bool bg_mut = false;
  bool ef_mut = false;
  std::vector<int> array;  // held items, newest first
  std::string min = "0";
  std::string sec = "0";
  int timerunss = 0;
  int score = 0;
  int total = 36;
  Filter blow;
  Filter glow;
  // The way out is opening: input stays locked and no arrow shows until the final page.
  bool exitPlaying = false;

  // The input lock, held by each sequence under its own name (see InputLock); a sequence
  // that plays on an object names it, and its hold lapses when that object leaves the stage.
  // Input is also out while the way out plays. A press that lands while input is out waits
  // for it to be free (see KeptPress), unless a hold drops it.
  void DisabledFunc(const std::string& holder, const DisplayObject* playsOn = nullptr,
                    InputLock::Presses presses = InputLock::Presses::Wait);
  void EnabledFunc(const std::string& holder, const DisplayObject* playsOn = nullptr);
  [[nodiscard]] bool inputLocked() const;
  // Whether a press that lands now waits for input to be free.
  [[nodiscard]] bool pressesWait() const;
  [[nodiscard]] std::vector<std::string> inputHolders() const { return inputLock_.holders(); }

  void playNow1();
  void ttd();
  void nxtpage();
  void coomonfunscalls();
  void playNow();
  void resetvaribl();
  void loadbtn_fun();
  void saveFun();
  void loadFun();

  void playSound(const std::string& name);

  // The life cycle and the network.
  void isConnectionOn();
  void handleActivate();
  void handleDeactivate();
  void onResume();
  void handleKeys();
  void popy();
  void popn();
  [[nodiscard]] bool gameUnderway() const;

  // Navigation between views.
  void Left_btnFun() { move(Arrow::Left); }
  void Right_btnFun() { move(Arrow::Right); }
  void Up_btnFun() { move(Arrow::Up); }
  void Down_btnFun() { move(Arrow::Down); }
  // Shows the arrows the current view shows on arrival.
  void showArrivalArrows();
  void hideArrows();

  // The sound button and panel.
  void mutefun();
  void mutTween();
  void BgonFun();
  // Slides the sound panel to a height; input stays locked for the slide.
  void slideSoundPanel(double y, double ms);

  // A control of the current screen by instance name; null (and a log line) if the content
  // lacks it.
  DisplayObject* control(const std::string& name) const;
  Clip* controlClip(const std::string& name) const;

 private:
  // Puts the caption where the marker `spot` is.
  void placeCaption(const char* spot);
  void startUp();
  void listenToTheApplication();
  void arriveAtTitle();
  void arriveAtInstructions();
  void arriveAtView(int frame);
  void arriveAtFinal();
  void initialiseGameFields();
  void showAndStartTitleCover();
  // Play over a saved game asks first: one tap must not cost a long game.
  void askBeforeNewGame();
  void answerNewGameQuestion(bool startNew);
  void startNewGame();
  void move(Arrow arrow);
  void armControls();
  void applyInputLock();

  Clip& clip_;
  Game& game_;
  TimerId popupTimer_ = 0;
  InputLock inputLock_;
  KeptPress keptPress_;
};

}  // namespace qs::game
