/*
 * Checks the map of views as plain functions, without running the game. One function gives the
 * view an arrow leads to, and the other says which arrows show on arrival under the given flags.
 * They differ on purpose at two gates, where a way exists but its arrow stays hidden until the
 * flag is set.
 */
#include <gtest/gtest.h>

#include "game/shell/navigation.hpp"
#include "game/state/my_var.hpp"

namespace qs::game {
namespace {

TEST(NavigationGraph, EveryViewAndEveryArrowLeadsWhereTheMapSays) {
  struct Row {
    const char* view;
    const char* left;
    const char* right;
    const char* up;
    const char* down;
  };
  // The columns follow the order left, right, up, down, which must match the values of the Arrow
  // enum because those index the array made from each row. A null entry means there is no way.
  const Row map[] = {
      {"main", "f3", "f1", nullptr, nullptr}, {"f1", "main", "f2", nullptr, nullptr},
      {"f2", "f1", nullptr, nullptr, nullptr}, {"f3", nullptr, "main", "f4", nullptr},
      {"f4", nullptr, "f5", nullptr, "f3"},   {"f5", "f4", nullptr, "f6", nullptr},
      {"f6", "f5", nullptr, "f7", nullptr},   {"f7", "f6", "f9", nullptr, nullptr},
      {"f8", "f9", nullptr, nullptr, nullptr}, {"f9", "f7", "f8", nullptr, nullptr},
  };
  // Default values leave both gates shut.
  const MyVar closed;
  for (const Row& r : map) {
    const char* want[] = {r.left, r.right, r.up, r.down};
    const auto shown = arrivalArrows(r.view, closed);
    for (Arrow a : kArrows) {
      const auto i = static_cast<std::size_t>(a);
      const auto got = destination(r.view, a);
      SCOPED_TRACE(std::string(r.view) + " " + arrowName(a));
      EXPECT_EQ(got.has_value(), want[i] != nullptr);
      if (want[i] && got) {
        EXPECT_EQ(*got, want[i]);
      }
      // With the gates shut, Up on f6 and Right on f7 have a destination but are not shown. These
      // are the only two places where the results may disagree.
      const bool gated = (std::string(r.view) == "f6" && a == Arrow::Up) || (std::string(r.view) == "f7" && a == Arrow::Right);
      EXPECT_EQ(shown[i], want[i] != nullptr && !gated);
    }
  }
  // The title page is a label of the timeline but not a view, so it leads nowhere.
  EXPECT_FALSE(destination("playpage", Arrow::Left));
}

TEST(NavigationGraph, EachGateOpensOnlyItsOwnArrow) {
  MyVar vars;
  vars.gate_clicked = true;
  EXPECT_TRUE(arrivalArrows("f6", vars)[static_cast<std::size_t>(Arrow::Up)]);
  EXPECT_FALSE(arrivalArrows("f7", vars)[static_cast<std::size_t>(Arrow::Right)]);
  vars.gate_moved = true;
  EXPECT_TRUE(arrivalArrows("f7", vars)[static_cast<std::size_t>(Arrow::Right)]);
  // Even with both gates open, f2 offers only the way left.
  EXPECT_EQ(arrivalArrows("f2", vars), (std::array<bool, 4>{true, false, false, false}));
}

}  // namespace
}  // namespace qs::game
