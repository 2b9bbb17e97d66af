/*
 * Holds the fixed rows from which the dial and sequence locks are built; their codes are looked up
 * separately by class name. Both tables are local statics, built on the first call and constant
 * afterwards, so the references to single rows that the registered factories capture stay valid. A
 * row that ends early takes the defaults of its struct, such as no item spent.
 */
#include "game/locks/lock_table.hpp"

namespace qs::game {
namespace {

// Counts from 1: the stem "m" with a count of 2 gives m1 and m2, and a count of 0 gives an empty
// list.
std::vector<std::string> numbered(const std::string& stem, int count) {
  std::vector<std::string> out;
  for (int k = 1; k <= count; ++k) out.push_back(stem + std::to_string(k));
  return out;
}

// Gives 36 names: m1 to m12, then n1 to n12, then s1 to s12.
std::vector<std::string> relayButtons() {
  std::vector<std::string> out;
  for (const char* row : {"m", "n", "s"})
    for (std::string& b : numbered(row, 12)) out.push_back(std::move(b));
  return out;
}

}  // namespace

const std::vector<DialLockRow>& dialLockTable() {
  using I = Inventory;
  static const std::vector<DialLockRow> table = {
      {"Symbol178_68", {"crab_seen"}, "crab_used"},
      {"Symbol183_95", {"hello_seen"}, "hello_used", &I::paper_used6_fun},
      {"Symbol184_86", {"num_396_seen"}, "num_396_used"},
      {"Symbol186_330", {"fser_seen"}, "fser_used"},
      {"Symbol190_304", {"ssdya_seen"}, "ssdya_used", &I::ironplate_used_fun},
      {"Symbol199_474", {"need1", "need2"}, "need_used"},
      {"Symbol203_536", {"swen_seen"}, "swen_used"},
      {"Symbol204_613", {"flowers_seen"}, "flowers_used"},
      {"Symbol206_550", {"shapes_seen"}, "shapes_used", &I::paper_used4_fun},
      {"Symbol208_628", {"arrow_drum_seen"}, "arrow_drum_used"},
      {"Symbol213_656", {"iron_shapes_seen"}, "iron_shapes_used", &I::newplates_used_fun},
      {"Symbol215_725", {"wall_seen1", "wall_seen2", "wall_seen3", "wall_seen4", "wall_seen5"}, "wall_used"},
  };
  return table;
}

const std::vector<SequenceLockRow>& sequenceLockTable() {
  using I = Inventory;
  // The first two rows share their clue and solved flags, so solving either lock also marks the
  // other as solved.
  static const std::vector<SequenceLockRow> table = {
      {"Symbol191_355", numbered("m", 2), "colors_seen", "colors_used"},
      {"Symbol191_361", numbered("m", 2), "colors_seen", "colors_used"},
      {"Symbol194_402", numbered("m", 7), "numbers_seen", "numbers_used", &I::paper_used1_fun, 10, true},
      {"Symbol198_463", numbered("m", 16), "box_seen", "box_used", &I::paper_used5_fun, 100, true},
      {"Symbol202_491", relayButtons(), "paper_seen", "paper_used", &I::paper_used3_fun, 100, true},
      {"Symbol216_690", numbered("m", 8), "dots_seen", "dots_used"},
  };
  return table;
}

}  // namespace qs::game
