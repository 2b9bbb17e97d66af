#include <gtest/gtest.h>

#include "harness/script.hpp"

namespace qs {
namespace {

// Found by fuzzing: a line of a form feed alone has no words and was read as a command.
TEST(ScriptParse, LinesOfAnyWhiteSpaceOrACommentAreSkipped) {
  std::vector<std::string> problems;
  const Script script = Script::parse("\f\n\v \t\r\n  # note\n\f# note\nwait 10\n\v\n", problems);
  EXPECT_TRUE(problems.empty()) << problems.front();
  ASSERT_EQ(script.lines.size(), 1u);
  EXPECT_EQ(script.lines[0].number, 5);
  EXPECT_EQ(script.lines[0].words, (std::vector<std::string>{"wait", "10"}));
}

}  // namespace
}  // namespace qs
