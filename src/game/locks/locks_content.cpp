#include <algorithm>

#include "game/content_requirements.hpp"
#include "game/locks/black_pieces.hpp"
#include "game/locks/lock_table.hpp"

namespace qs::game {

// The dials of a lock are all of the class `<lock>_dial`, and the lit buttons of a lock of the
// class `<lock>_key`, so that the library can be held to how far they must go.
std::vector<ClassRequirement> lockRequirements() {
  std::vector<ClassRequirement> out;
  for (const DialLockRow& row : dialLockTable()) {
    ClassRequirement panel{row.className, 1, 1, {}, {}};
    for (std::size_t k = 1; k <= row.solution.size(); ++k) panel.instances.push_back({"d" + std::to_string(k), 1});
    out.push_back(std::move(panel));
    out.push_back({row.className + "_dial", 0, *std::max_element(row.solution.begin(), row.solution.end()), {}, {}});
  }
  for (const SequenceLockRow& row : sequenceLockTable()) {
    ClassRequirement panel{row.className, 1, 1, {}, {}};
    for (const std::string& b : row.buttons) panel.instances.push_back({b, 1});
    out.push_back(std::move(panel));
    if (row.lightsPressed) out.push_back({row.className + "_key", 2, 1, {}, {}});
  }
  out.push_back({BlackPiecePanel::kClassName,
                 2,
                 1,
                 {},
                 {{"b1", 1}, {"b2", 1}, {"w1", 1}, {"b1", 2}, {"b2", 2}, {"d1", 2}, {"d2", 2}, {"n1", 2}, {"n2", 2}}});
  out.push_back({"Symbol68_419_socket", 2, 1, {}, {}});
  out.push_back({"Symbol70copy2_421", 30, 1, {}, {}});
  out.push_back({"Symbol70copy_425", 28, 1, {}, {}});
  return out;
}

}  // namespace qs::game
