/*
 * Checks the text that logging leaves in a file: which levels get through, how repeats are counted
 * and how long lines are cut. The log file and the threshold are shared by the whole process, so
 * the fixture puts both back after each of its tests. Tests log through the free functions and
 * then read the file back whole, comparing it exactly.
 */
#include "runtime/log.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/temp_folder.hpp"

namespace qs {
namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class LogFileTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Closes the log while its folder still exists, as the folder member is destroyed only after
    // TearDown.
    setLogFile({});
    setLogThreshold(LogLevel::Warning);
  }
  test::TempFolder folder;
};

TEST_F(LogFileTest, KeepsQuietBelowTheThresholdAndStartsAfreshEachRun) {
  const auto file = folder.path() / "quarvel.log";
  ASSERT_TRUE(setLogFile(file));
  logDebug("an old run");
  logError("an old error");
  // Opening the same path again empties it, so the error written before is gone.
  ASSERT_TRUE(setLogFile(file));
  logDebug("counting starts");
  logInfo("loaded");
  logWarning("a missing child");
  // The file is read while the log still has it open, so a line must have reached it by the time
  // the call returns.
  EXPECT_EQ(contents(file), "quarvel warning: a missing child\n");
}

TEST_F(LogFileTest, ADebugThresholdLetsTheRatingLinesThrough) {
  const auto file = folder.path() / "quarvel.log";
  ASSERT_TRUE(setLogFile(file));
  setLogThreshold(LogLevel::Debug);
  logDebug("Showing ratings page now...");
  EXPECT_EQ(contents(file), "quarvel debug: Showing ratings page now...\n");
}

TEST_F(LogFileTest, ARepeatedLineIsToldOnceWithItsCountAndAGiantLineIsCut) {
  const auto file = folder.path() / "quarvel.log";
  ASSERT_TRUE(setLogFile(file));
  // The first line is written and the other 99998 are only counted. The count comes out when a
  // different line arrives.
  for (int i = 0; i < 99'999; ++i) logWarning("saved game: item 3 of array is unusable");
  logError("saved game: item 3 of array is unusable");  // another level is another line
  logWarning("unknown keys: " + std::string(40'000, 'k'));
  logWarning("unknown keys: " + std::string(40'000, 'k'));
  ASSERT_TRUE(setLogFile({}));  // closing tells the count still pending
  const std::string said = contents(file);
  // A line keeps 2000 characters: the 14 of "unknown keys: " and 1986 of the k's. The other 40014
  // - 2000 = 38014 are given as a number.
  const std::string cut = "quarvel warning: unknown keys: " + std::string(1986, 'k') + "... (38014 more characters)\n";
  EXPECT_EQ(said,
            "quarvel warning: saved game: item 3 of array is unusable\n"
            "quarvel warning: (the line above came 99998 more times)\n"
            "quarvel error: saved game: item 3 of array is unusable\n" +
                cut + "quarvel warning: (the line above came 1 more times)\n");
}

TEST_F(LogFileTest, AFileThatCannotBeWrittenIsReportedToTheCaller) {
  // The parent folder does not exist, and setLogFile returns false instead of creating it.
  EXPECT_FALSE(setLogFile(folder.path() / "missing" / "quarvel.log"));
}

TEST(LogLevelNamed, ReadsTheFourNamesAndNothingElse) {
  EXPECT_EQ(logLevelNamed("debug"), LogLevel::Debug);
  EXPECT_EQ(logLevelNamed("info"), LogLevel::Info);
  EXPECT_EQ(logLevelNamed("warning"), LogLevel::Warning);
  EXPECT_EQ(logLevelNamed("error"), LogLevel::Error);
  // Case matters, and an unknown name gives no level at all instead of a default one.
  EXPECT_EQ(logLevelNamed("DEBUG"), std::nullopt);
  EXPECT_EQ(logLevelNamed(""), std::nullopt);
}

}  // namespace
}  // namespace qs
