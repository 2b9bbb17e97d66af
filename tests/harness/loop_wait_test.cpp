/*
 * Checks msToWait, which turns a set of wake reasons into the time the loop may sleep, or into no
 * value when input alone should wake it. One parameterised test runs over the table of cases at
 * the end.
 */
#include "harness/loop_wait.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "support/case_name.hpp"

namespace qs {
namespace {

constexpr double kFrameMs = 1000.0 / 30;

struct WaitCase {
  const char* what;
  WakeReasons reasons;
  std::optional<double> expected;
};

// GoogleTest finds this by argument type and prints the case's name instead of the raw bytes of
// the struct.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.what; }

class LoopWait : public ::testing::TestWithParam<WaitCase> {};

TEST_P(LoopWait, WakesForTheFirstThingDue) {
  EXPECT_EQ(msToWait(GetParam().reasons, kFrameMs), GetParam().expected) << GetParam().what;
}

// Reasons left out of a case keep their defaults. A time already past, such as -5, gives 0, and a
// hidden window ignores its timer at 10 but still wakes for the quit at 700.
INSTANTIATE_TEST_SUITE_P(
    Reasons, LoopWait,
    ::testing::Values(
        WaitCase{"still: the network look", {.untilNetworkLookMs = 1500}, 1500},
        WaitCase{"still, and the network tells its changes: input alone", {}, std::nullopt},
        WaitCase{"a timer before the network look", {.untilChangeMs = 400, .untilNetworkLookMs = 1500}, 400},
        WaitCase{"a stand-in shown", {.standInsShown = true, .untilNetworkLookMs = 1500}, kFrameMs},
        WaitCase{"overdue is now", {.untilChangeMs = -5, .untilNetworkLookMs = 1500}, 0},
        WaitCase{"hidden: input alone", {.untilChangeMs = 10, .standInsShown = true, .windowShown = false},
                 std::nullopt},
        WaitCase{"hidden, but told to quit", {.untilChangeMs = 10, .untilQuitMs = 700, .windowShown = false}, 700},
        WaitCase{"the quit before all", {.untilChangeMs = 400, .untilNetworkLookMs = 1500, .untilQuitMs = 20}, 20}),
                         [](const auto& p) { return test::caseName(p.param.what); });

}  // namespace
}  // namespace qs
