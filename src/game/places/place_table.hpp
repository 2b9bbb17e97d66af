#pragma once

#include <string>
#include <vector>

namespace qs::game {

// An item a place reveals on its result frame.
struct PlacePickup {
  std::string name;
  std::string takenFlag;
  int item;
  bool stacked;
};

// A place that takes one item once and spends it at once.
struct SingleUseRow {
  // What a use sets going: the place's own timeline from `useFrom`, a jump to frame 2 where
  // the place rests, or its child `ss` shown on frame 2 (the fitted handle).
  enum class Use { PlayFrom, ShowFrame2, ChildShowsFrame2 };
  // The few places that do more on their result frame than arm their pickups.
  enum class Quirk { None, Needle, SwitchBox, Torch };
  std::string className;
  int item;
  std::string flag;
  Use use;
  int useFrom;
  // Frames whose actions lock and unlock input (0: none) and the result frame, which stops.
  int lockFrame;
  int unlockFrame;
  int resultFrame;
  std::string seenFlag;  // set at the lock frame; empty for none
  std::vector<PlacePickup> pickups;
  Quirk quirk;
  // The frame that shows the click area, and its name: the torch opens before it takes the
  // battery on its second area.
  int waitFrame;
  std::string area;
};

// One of several places that share one item, which the bar keeps until the last is done.
struct SharedPlaceRow {
  enum class Group { Screws, KnifeSlots, IronPlate };
  std::string className;
  int item;
  std::string flag;
  Group group;
  int resultFrame;
  int stopFrame;
  // Set on frame 2 (the iron plate's cuts); empty for none.
  std::string seenFlag;
};

// A board that takes a stacked item one piece per tap into its slots b1, b2, ...
struct SlotBoardRow {
  // On completion: the close-up that holds the board plays its solved sequence, or the board
  // shows its frame 2 and stops there.
  enum class Completion { SolveCloseUp, ShowFrame2 };
  std::string className;
  int item;
  std::string slotStem;  // slot k's flag is stem + k
  int slots;
  std::string completionFlag;
  bool sound;
  Completion completion;
  // The frame whose showing sets the board's clue flag, and the flag that sends frame 2 on to
  // it at once; empty when the board shows no clue of its own.
  int clueFrame;
  std::string clueFlag;
  std::string skipToClueIf;
};

const std::vector<SingleUseRow>& singleUseTable();
const std::vector<SharedPlaceRow>& sharedPlaceTable();
const std::vector<SlotBoardRow>& slotBoardTable();

// The needle place's clue display and the switch box's feedback clip.
inline constexpr const char* kNeedleDisplay = "Symbol63_387";
inline constexpr const char* kSwitchFeedback = "Symbol162copy_111";
// The iron board, whose frame 2 holds the four knife slots.
inline constexpr const char* kIronBoard = "Symbol326_151";

}  // namespace qs::game
