#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/shell/main_timeline.hpp"
#include "harness/harness.hpp"
#include "support/temp_folder.hpp"

namespace qs::test {

// The real game on the real library, headless, with a saved-game folder of its own.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kLoaderMs = 5000 + 249 * 1000.0 / 30 + 50;

  Harness& start() {
    harness = std::make_unique<Harness>(Harness::Options{.store = folder.path()});
    return *harness;
  }
  Harness& startAtTitle() {
    start().advance(kLoaderMs);
    EXPECT_EQ(harness->main().currentLabel(), "playpage");
    return *harness;
  }
  // Plays through the title and the instructions into the first view, as a player does.
  Harness& startInMain() {
    startAtTitle();
    return playIntoMain();
  }
  // From the title page through the instructions into the first view.
  Harness& playIntoMain() {
    Harness& h = *harness;
    EXPECT_EQ(h.tap("play_btn"), "");
    EXPECT_TRUE(h.settle());
    h.advance(800);
    EXPECT_EQ(h.tap("next_btn"), "");
    EXPECT_TRUE(h.settle());
    EXPECT_EQ(h.main().currentLabel(), "main");
    return h;
  }
  // Puts a saved game on the device, in place of whatever was there.
  void writeRecord(const std::map<std::string, StoreValue>& record) {
    folder.reset();
    LocalStore store(folder.path(), Session::kStoreName);
    for (const auto& [k, v] : record) store.set(k, v);
    ASSERT_TRUE(store.flush());
  }
  // Ends the process as if killed, starts a new one and continues the saved game.
  void continueAfterRestart() {
    harness->restart();
    harness->advance(kLoaderMs);
    ASSERT_EQ(harness->tap("loadbtn"), "");
    harness->advance(200);  // continue waits without locking input
    ASSERT_TRUE(harness->settle());
  }
  // Taps an arrow and waits for the move to end.
  void walk(const std::string& arrow) {
    ASSERT_EQ(harness->tap(arrow), "");
    ASSERT_TRUE(harness->settle());
  }
  bool shown(const std::string& path) {
    DisplayObject* o = harness->find(path, nullptr);
    return o && o->shownOnStage();
  }
  bool locked() { return harness->game().main().inputLocked(); }
  game::MainTimeline& main() { return harness->game().main(); }

  TempFolder folder;
  std::unique_ptr<Harness> harness;
};

}  // namespace qs::test
