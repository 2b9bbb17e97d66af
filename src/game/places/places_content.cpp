/*
 * Turns the place tables into a list of what the artwork must contain: frame counts, labels and
 * named child clips, with the frame each child is needed on. The three helpers follow what the
 * place behaviours look up at run time, so a change to a frame or child name there needs the same
 * change here.
 */
#include <algorithm>
#include <string>

#include "game/content_requirements.hpp"
#include "game/places/needle_place.hpp"
#include "game/places/place_table.hpp"
#include "game/places/switch_box.hpp"

namespace qs::game {
namespace {

using Quirk = SingleUseRow::Quirk;
using Use = SingleUseRow::Use;

ClassRequirement singleUse(const SingleUseRow& row) {
  // Long enough for both resting frames: waiting on 1 with a result on 12 asks for 12 frames.
  ClassRequirement r{row.className, std::max(row.resultFrame, row.waitFrame), 1, {}, {{row.area, row.waitFrame}}};
  for (const PlacePickup& p : row.pickups) r.instances.push_back({p.name, row.resultFrame});
  // This use never leaves the waiting frame, so the child that fitChild switches must already be
  // there.
  if (row.use == Use::ChildShowsFrame2) r.instances.push_back({"ss", row.waitFrame});
  switch (row.quirk) {
    case Quirk::None:
      break;
    case Quirk::Needle:
      for (const char* name : {"mm", "ss", "s2", "s3", "s4", "s5"}) r.instances.push_back({name, row.resultFrame});
      break;
    case Quirk::SwitchBox:
      r.instances.push_back({"w2", row.resultFrame});
      r.instances.push_back({"tft", row.resultFrame});
      break;
    case Quirk::Torch:
      // The cap is armed by the script on frame 1, whatever the row's waiting frame is.
      r.instances.push_back({"w1", 1});
      r.instances.push_back({"sk1", row.resultFrame});
      break;
  }
  return r;
}

ClassRequirement shared(const SharedPlaceRow& row) {
  ClassRequirement r{row.className, row.stopFrame, 1, {}, {{"w1", 1}}};
  if (row.group == SharedPlaceRow::Group::Screws) r.labels.push_back({"ss", row.stopFrame});
  return r;
}

ClassRequirement slotBoard(const SlotBoardRow& row) {
  // A board that solves its close-up stays on frame 1. The others need at least the done frame: a
  // clueFrame of 0 gives 2, and a clueFrame of 3 gives 3.
  const int frames = row.completion == SlotBoardRow::Completion::SolveCloseUp ? 1 : std::max(2, row.clueFrame);
  ClassRequirement r{row.className, frames, 1, {}, {{"w1", 1}}};
  for (int k = 1; k <= row.slots; ++k) r.instances.push_back({"b" + std::to_string(k), 1});
  if (row.className == kIronBoard) r.labels.push_back({"ss", row.clueFrame});
  return r;
}

}  // namespace

std::vector<ClassRequirement> placeRequirements() {
  std::vector<ClassRequirement> out;
  for (const SingleUseRow& row : singleUseTable()) out.push_back(singleUse(row));
  for (const SharedPlaceRow& row : sharedPlaceTable()) out.push_back(shared(row));
  for (const SlotBoardRow& row : slotBoardTable()) out.push_back(slotBoard(row));
  // Needs one frame more than its kLastFrame, whereas the switch feedback's constant, 21, is
  // itself the frame count.
  out.push_back({kNeedleDisplay, NeedleDisplay::kLastFrame + 1, 1, {}, {}});
  out.push_back({kSwitchFeedback, SwitchFeedback::kLastFrame, 1, {}, {}});
  return out;
}

}  // namespace qs::game
