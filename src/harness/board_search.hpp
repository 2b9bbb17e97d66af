#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace qs::game {
struct ArrangeRow;
}

namespace qs {

// The moves, as (from, to) cells counted from 0, that take an arrangement board from the layout
// it shows to its goal; nothing when the search gives up. Weighted towards a quick answer, not
// the shortest one.
std::optional<std::vector<std::pair<int, int>>> solveBoard(const game::ArrangeRow& row, const std::vector<int>& from);

}  // namespace qs
