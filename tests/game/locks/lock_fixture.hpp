/*
 * Opens a lock's close-up in a continued game and reaches the panel's parts by path. openLock
 * stores the spot number, and the path, press and reopen helpers build on it, so it has to run
 * before them. Presses and item grants assert inside the helper, which ends the helper itself but
 * not the test that called it.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "game/scenes/scene_fixture.hpp"

namespace qs::test {

constexpr int kMain = 4, kF1 = 5, kF2 = 6, kF3 = 7, kF4 = 8, kF5 = 9, kF6 = 10, kF7 = 11, kF8 = 12, kF9 = 13;

// A lock is worked in its close-up's panel, `layer.mN.mc`.
class LockFixture : public SceneFixture {
 protected:
  // The record is taken by value, and its lastFrame entry is overwritten with the view, so a
  // caller cannot set that key.
  void openLock(int view, int spotNumber, std::map<std::string, StoreValue> flags = {}) {
    flags["lastFrame"] = view;
    continueWith(std::move(flags));
    spot_ = spotNumber;
    open(spotNumber);
  }
  std::string panelPath() const { return "layer.m" + std::to_string(spot_) + ".mc"; }
  std::string partPath(const std::string& part) const { return panelPath() + "." + part; }
  Clip& part(const std::string& name) {
    Clip* c = clip(partPath(name));
    EXPECT_NE(c, nullptr) << partPath(name);
    return *c;
  }
  void press(const std::string& name) { ASSERT_EQ(harness->tap(partPath(name)), "") << name; }
  void reopen() {
    closePanel(spot_);
    open(spot_);
  }
  Clip& closeUpClip() { return spot(spot_); }
  int numtexts() { return harness->audio().count("numtext"); }
  bool held(int item) {
    const auto& list = main().array;
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  void give(int item) {
    harness->game().inventory.subtakeInv(item);
    ASSERT_TRUE(harness->settle());
  }
  // A second panel of the given class, built inside the open close-up over its own panel, as
  // a close-up would hold it.
  Clip& host(const std::string& className, const std::string& name) {
    Clip& closeUp = closeUpClip();
    auto made = harness->runtime().createClip(className);
    made->name = name;
    if (DisplayObject* own = closeUp.child("mc")) {
      made->x = own->x;
      made->y = own->y;
    }
    closeUp.addChild(made);
    // Runs after the clip has its name, position and parent, so its first frame starts with the
    // close-up already around it.
    made->enterFirstFrame();
    return *made;
  }
  bool armed(DisplayObject& o) { return o.buttonMode && o.hasListener(PointerEventType::Click); }

  int spot_ = 0;
};

}  // namespace qs::test
