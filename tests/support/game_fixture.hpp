#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "game/shell/main_timeline.hpp"
#include "harness/harness.hpp"
#include "support/shared_library.hpp"
#include "support/temp_folder.hpp"

namespace qs::test {

// The real game on the real library, headless, with a saved-game folder of its own.
class GameFixture : public ::testing::Test {
 protected:
  static constexpr double kLoaderMs = 5000 + 249 * 1000.0 / 30 + 50;

  Harness& start() {
    harness = std::make_unique<Harness>(Harness::Options{
        .library = sharedLibrary(), .hitMasks = sharedHitMasks(), .store = folder.path()});
    return *harness;
  }
  // The title page, reached the way the loader's last frame hands over to it without playing
  // the loader's 13 s first (the loader's own tests play it through).
  Harness& startAtTitle() {
    start();
    skipLoader();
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
    skipLoader();
    ASSERT_EQ(harness->tap("loadbtn"), "");
    harness->advance(200);  // continue waits without locking input
    ASSERT_TRUE(harness->settle());
  }
  // Taps an arrow and waits for the move to end.
  void walk(const std::string& arrow) {
    ASSERT_EQ(harness->tap(arrow), "");
    ASSERT_TRUE(harness->settle());
  }
  void skipLoader() {
    Clip* loader = harness->find("loader_mc", nullptr) ? harness->find("loader_mc", nullptr)->as<Clip>() : nullptr;
    ASSERT_NE(loader, nullptr) << "no loader";
    loader->gotoAndStop(loader->totalFrames());
    ASSERT_EQ(harness->main().currentLabel(), "playpage");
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
