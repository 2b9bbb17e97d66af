/*
 * Solves an arrangement board by a best-first search over whole layouts, each packed into a string
 * so it can serve as a map key. trackDistances measures the board once, the estimate uses those
 * distances to rank layouts, and the back links in came rebuild the moves when the goal comes up.
 */
#include "harness/board_search.hpp"

#include <deque>
#include <queue>
#include <string>
#include <tuple>
#include <unordered_map>

#include "game/puzzles/arrange_puzzle.hpp"

namespace qs {
namespace {

// Bounds memory and time: once this many layouts are known the search gives up, even if a solution
// exists.
constexpr std::size_t kMostStates = 3'000'000;
constexpr int kUnreachable = 1'000'000;
// After 2 moves with an estimate of 3 the priority is 2 + 15 = 17; after 10 moves with an estimate
// of 1 it is 15, so the layout nearer the goal goes first.
constexpr int kEstimateWeight = 5;

// The fewest moves between two cells along the neighbour lists.
std::vector<std::vector<int>> trackDistances(const game::ArrangeRow& row) {
  const int n = row.cells();
  std::vector<std::vector<int>> d(static_cast<std::size_t>(n), std::vector<int>(static_cast<std::size_t>(n), kUnreachable));
  for (int start = 0; start < n; ++start) {
    auto& from = d[static_cast<std::size_t>(start)];
    from[static_cast<std::size_t>(start)] = 0;
    std::deque<int> queue{start};
    while (!queue.empty()) {
      const int a = queue.front();
      queue.pop_front();
      for (int b1 : row.neighbours[static_cast<std::size_t>(a)]) {
        const auto b = static_cast<std::size_t>(b1 - 1);
        // The queue is first in, first out, so the first visit to a cell is by a shortest way and
        // later ones are ignored.
        if (from[b] != kUnreachable) continue;
        from[b] = from[static_cast<std::size_t>(a)] + 1;
        queue.push_back(b1 - 1);
      }
    }
  }
  return d;
}

}  // namespace

std::optional<std::vector<std::pair<int, int>>> solveBoard(const game::ArrangeRow& row, const std::vector<int>& from) {
  const int n = row.cells();
  if (static_cast<int>(from.size()) != n) return std::nullopt;
  const auto dist = trackDistances(row);
  // Each piece's home; a piece the goal holds twice goes to the nearest of its homes.
  auto estimate = [&](const std::string& s) {
    int sum = 0;
    for (int i = 0; i < n; ++i) {
      const int piece = s[static_cast<std::size_t>(i)];
      if (piece == row.emptyFrame) continue;
      // Two equal pieces may both count the same home, so the sum can be too low. A piece the goal
      // lacks adds kUnreachable, which pushes the layout far back.
      int best = kUnreachable;
      for (int j = 0; j < n; ++j)
        if (row.goal[static_cast<std::size_t>(j)] == piece)
          best = std::min(best, dist[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]);
      sum += best;
    }
    return sum;
  };
  // Each frame number becomes one char and is read back as an int below, so it must fit in a char
  // to return unchanged.
  auto encode = [](const std::vector<int>& frames) { return std::string(frames.begin(), frames.end()); };
  const std::string start = encode(from), goal = encode(row.goal);
  struct Came {
    std::string before;
    std::pair<int, int> move;
  };
  // Serves both as the set of layouts already seen and as the links back to the start.
  std::unordered_map<std::string, Came> came;
  came.emplace(start, Came{});
  // Priority, then moves made (fewer first, as ties go), then the layout.
  using Entry = std::tuple<int, int, std::string>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  std::unordered_map<std::string, int> cost{{start, 0}};
  frontier.emplace(kEstimateWeight * estimate(start), 0, start);
  while (!frontier.empty() && came.size() < kMostStates) {
    const std::string s = std::get<2>(frontier.top());
    frontier.pop();
    if (s == goal) {
      std::vector<std::pair<int, int>> path;
      // Follows the links from goal to start, hence the reversal on return. A board already solved
      // gives an empty list, not nullopt.
      for (std::string at = s; at != start;) {
        const Came& c = came.at(at);
        path.push_back(c.move);
        at = c.before;
      }
      return std::vector<std::pair<int, int>>(path.rbegin(), path.rend());
    }
    const std::vector<int> frames(s.begin(), s.end());
    const int g = cost.at(s);
    for (int a = 0; a < n; ++a) {
      if (frames[static_cast<std::size_t>(a)] == row.emptyFrame) continue;
      for (int b1 : row.neighbours[static_cast<std::size_t>(a)]) {
        const int b = b1 - 1;
        if (!row.canMove(frames, a, b)) continue;
        std::string next = s;
        std::swap(next[static_cast<std::size_t>(a)], next[static_cast<std::size_t>(b)]);
        // The first way found to a layout is kept, even if a shorter one turns up later, so each
        // layout is queued once.
        if (came.contains(next)) continue;
        came.emplace(next, Came{s, {a, b}});
        cost.emplace(next, g + 1);
        // std::move is only a cast here; the string is taken inside emplace, after the estimate
        // has read it.
        frontier.emplace(g + 1 + kEstimateWeight * estimate(next), g + 1, std::move(next));
      }
    }
  }
  return std::nullopt;
}

}  // namespace qs
