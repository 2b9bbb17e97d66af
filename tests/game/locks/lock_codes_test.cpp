/*
 * Feeds written code files to LockCodes::load and reads back the codes and the problems it lists.
 * Damaged files must yield a message and empty codes. A file that loads can still be wrong for the
 * game, which lockCodeProblems finds by comparing the codes with the locks.
 */
#include "game/locks/lock_codes.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>

#include "game/content_requirements.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

struct DamagedCodes {
  const char* what;
  const char* file;  // nullptr: no file at all
  const char* reported;
};

void PrintTo(const DamagedCodes& c, std::ostream* os) { *os << c.what; }

const DamagedCodes kDamagedCodes[] = {
    {"NoFile", nullptr, "cannot be read; no lock can open"},
    {"NotAnObject", "[1, 2]", "not a JSON object; no lock can open"},
    {"NoDials", R"({"sequences": {}})", "has no object 'dials'"},
    {"DialBelowOne", R"({"dials": {"Symbol178_68": [3, 0, 1, 4]}, "sequences": {}})",
     "the dials of 'Symbol178_68' are not a list of frame numbers from 1"},
    {"AliasToNothing", R"({"dials": {}, "sequences": {"Symbol191_361": "Symbol191_999"}})",
     "the sequence of 'Symbol191_361' is neither a list of button names nor the name of one"},
};

class DamagedCodeFile : public ::testing::TestWithParam<DamagedCodes> {};

TEST_P(DamagedCodeFile, IsReportedAndLeavesTheLocksWithoutACode) {
  test::TempFolder folder;
  // The unnamed stream closes at the end of the statement, so the text is written out before load
  // opens the file.
  if (GetParam().file) std::ofstream(folder.path() / game::LockCodes::kFileName) << GetParam().file;
  std::vector<std::string> problems;
  const game::LockCodes codes = game::LockCodes::load(folder.path(), problems);
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find(GetParam().reported), std::string::npos) << problems.front();
  // These lookups name the locks that the bad dial list and the bad alias are for. A bad list is
  // dropped whole: the 3, 1 and 4 beside the 0 are not kept.
  EXPECT_TRUE(codes.dials("Symbol178_68").empty());
  EXPECT_TRUE(codes.presses("Symbol191_361").empty());
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedCodeFile, ::testing::ValuesIn(kDamagedCodes),
                         [](const auto& param) { return std::string(param.param.what); });

TEST(LockCodes, ASecondPanelTakesTheCodeItNames) {
  test::TempFolder folder;
  // Symbol191_361 has a string in place of a list, so it must get the two presses of
  // Symbol191_355.
  std::ofstream(folder.path() / game::LockCodes::kFileName)
      << R"({"dials": {}, "sequences": {"Symbol191_355": ["m1", "m2"], "Symbol191_361": "Symbol191_355"}})";
  std::vector<std::string> problems;
  const game::LockCodes codes = game::LockCodes::load(folder.path(), problems);
  EXPECT_TRUE(problems.empty());
  EXPECT_EQ(codes.presses("Symbol191_361"), (std::vector<std::string>{"m1", "m2"}));
}

TEST(LockCodes, CodesThatNoLockCanTakeAreReported) {
  test::TempFolder folder;
  std::ofstream(folder.path() / game::LockCodes::kFileName)
      << R"({"dials": {"Symbol999_1": [1]}, "sequences": {"Symbol191_355": ["m1", "m3"]}})";
  std::vector<std::string> problems;
  const auto problemsFound = game::lockCodeProblems(game::LockCodes::load(folder.path(), problems));
  // Each text must match a report in full but may stand among others, as the file leaves more
  // locks than these without a code.
  for (const char* expected : {"no code for the dial lock 'Symbol178_68'", "'Symbol191_355' has no button 'm3' to press",
                               "'Symbol999_1' is no dial lock", "no code for the sequence lock 'Symbol194_402'"})
    EXPECT_NE(std::find(problemsFound.begin(), problemsFound.end(), std::string("codes.json: ") + expected),
              problemsFound.end())
        << expected;
}

}  // namespace
}  // namespace qs
