/*
 * Cross-checks the flag names written in the content tables against the registry of game
 * variables. tableFlagProblems walks the tables row by row and hands each flag column to a
 * FlagNames collector, which asks flagNameProblem for a verdict and keeps the non-empty ones. The
 * result is a list of readable sentences in table order; an empty list means every name checked is
 * a Boolean field or blank.
 */
#include <string>
#include <string_view>
#include <vector>

#include "game/content_requirements.hpp"
#include "game/fixtures/fixtures.hpp"
#include "game/locks/lock_table.hpp"
#include "game/places/place_table.hpp"
#include "game/puzzles/arrange_puzzle.hpp"
#include "game/puzzles/fit.hpp"
#include "game/puzzles/wheels.hpp"
#include "game/scenes/closeup_table.hpp"
#include "game/scenes/layer_table.hpp"
#include "game/state/my_var.hpp"

namespace qs::game {
namespace {

// Collects what the rows name as flags that the registry lacks.
class FlagNames {
 public:
  void operator()(const std::string& table, const std::string& row, const std::string& flag) {
    // An empty string means no problem, so only real messages are stored.
    if (auto problem = flagNameProblem(table, row, flag); !problem.empty()) problems.push_back(std::move(problem));
  }
  std::vector<std::string> problems;
};

}  // namespace

std::string flagNameProblem(const std::string& table, const std::string& row, const std::string& flag) {
  // A blank name means the row does not use that column, which is allowed. Callers can therefore
  // pass optional columns without testing them first.
  if (flag.empty()) return {};
  const FieldInfo* field = MyVar::field(flag);
  // Existing is not enough: a numeric field of the same name is still reported, because the type
  // must be Boolean.
  if (field && field->type == FieldType::Boolean) return {};
  return table + " '" + row + "' names '" + flag + "', which is no flag of the registry";
}

std::vector<std::string> tableFlagProblems() {
  // One collector serves all the tables, so a bad name used in two rows is reported twice, once
  // with each row's class name.
  FlagNames check;
  for (const auto& r : singleUseTable()) {
    check("place", r.className, r.flag);
    check("place", r.className, r.seenFlag);
    for (const auto& p : r.pickups) check("place", r.className, p.takenFlag);
  }
  for (const auto& r : sharedPlaceTable()) {
    check("shared place", r.className, r.flag);
    check("shared place", r.className, r.seenFlag);
  }
  for (const auto& r : slotBoardTable()) {
    // Slot flags are not written out in the row but built from the stem and a number counted from
    // 1: a stem "x" with 3 slots checks x1, x2 and x3.
    for (int k = 1; k <= r.slots; ++k) check("slot board", r.className, r.slotStem + std::to_string(k));
    check("slot board", r.className, r.completionFlag);
    check("slot board", r.className, r.clueFlag);
    check("slot board", r.className, r.skipToClueIf);
  }
  for (const auto& r : closeUpTable()) {
    check("close-up", r.className, r.flag);
    for (const auto& p : r.pickups) check("close-up", r.className, p.takenFlag);
  }
  for (const auto& r : layerTable()) {
    for (const auto& spot : r.spots) {
      // A spot may list several flags here, and each is checked by itself so that the message
      // names the exact one.
      for (const auto& done : spot.done) check("scene layer", r.className, done);
      check("scene layer", r.className, spot.armedOnlyWhen);
    }
  }
  for (const auto& r : fixtureTable()) {
    check("fixture", r.className, r.clickedFlag);
    check("fixture", r.className, r.clueFlag);
    check("fixture", r.className, r.pickupTakenFlag);
  }
  for (const auto& r : wheelTable()) {
    check("wheel", r.className, r.fittedFlag);
    check("wheel", r.className, r.turnedFlag);
  }
  // For these rows only the flags of the pickups are checked.
  for (const auto& r : fitTable())
    for (const auto& p : r.pickups) check("fit board", r.className, p.takenFlag);
  for (const auto& r : arrangeTable()) {
    check("arrange board", r.className, r.solvedFlag);
    check("arrange board", r.className, r.clueFlag);
  }
  for (const auto& r : dialLockTable()) {
    // The clue flags form a list here, unlike the single clueFlag of the sequence locks below.
    for (const auto& clue : r.clueFlags) check("dial lock", r.className, clue);
    check("dial lock", r.className, r.solvedFlag);
  }
  for (const auto& r : sequenceLockTable()) {
    check("sequence lock", r.className, r.clueFlag);
    check("sequence lock", r.className, r.solvedFlag);
  }
  return check.problems;
}

}  // namespace qs::game
