#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "runtime/store/local_store.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

// A process killed at any moment of its flushes leaves a record that loads whole: the one
// before or the one after, never a broken one.
TEST(StoreCrash, AKillDuringAFlushLeavesTheOldRecordOrTheNew) {
  test::TempFolder folder;
  {
    LocalStore first(folder.path(), "quarvel");
    first.set("n", 0);
    first.set("pad", std::string(20'000, 'x'));
    ASSERT_TRUE(first.flush());
  }
  std::mt19937 random(20261222);
  std::uniform_int_distribution<int> wait(0, 3000);
  int last = 0;
  for (int round = 0; round < 40; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      LocalStore store(folder.path(), "quarvel");
      for (int i = last + 1;; ++i) {
        store.set("n", i);
        store.flush();
      }
    }
    ::usleep(static_cast<useconds_t>(wait(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    test::LogCapture log;
    LocalStore after(folder.path(), "quarvel");
    EXPECT_TRUE(log.lines.empty()) << "round " << round << ": " << log.lines.front();
    const auto n = after.get("n");
    ASSERT_TRUE(n && std::holds_alternative<int>(*n)) << "round " << round;
    EXPECT_GE(std::get<int>(*n), last);
    EXPECT_EQ(after.get("pad"), StoreValue{std::string(20'000, 'x')});
    last = std::get<int>(*n);
  }
}

}  // namespace
}  // namespace qs
