#pragma once

#include <map>
#include <string>

#include "game/scenes/closeup.hpp"
#include "game/scenes/scene_layer.hpp"
#include "support/game_fixture.hpp"

namespace qs::test {

// A game continued from a record written beforehand, so a test starts in any view with any
// flags, as a player's saved game would.
class SceneFixture : public GameFixture {
 protected:
  Harness& continueWith(std::map<std::string, StoreValue> record) {
    LocalStore store(folder.path(), Session::kStoreName);
    for (const auto& [k, v] : record) store.set(k, v);
    EXPECT_TRUE(store.flush());
    Harness& h = startAtTitle();
    EXPECT_EQ(h.tap("loadbtn"), "");
    h.advance(200);
    EXPECT_TRUE(h.settle());
    return h;
  }
  Clip& spot(int n) {
    Clip* c = clip("layer.m" + std::to_string(n));
    EXPECT_NE(c, nullptr) << "no spot m" << n;
    return *c;
  }
  Clip* clip(const std::string& path) {
    DisplayObject* o = harness->find(path, nullptr);
    return o ? o->as<Clip>() : nullptr;
  }
  game::SceneLayer& layer() { return *clip("layer")->behaviourAs<game::SceneLayer>(); }
  game::CloseUp& closeUp(int n) { return *spot(n).behaviourAs<game::CloseUp>(); }
  bool& flag(const char* name) { return *harness->game().vars.flag(name); }
  // Taps a spot and waits until its panel has zoomed in.
  void open(int n) {
    ASSERT_EQ(harness->tap("layer.m" + std::to_string(n)), "");
    ASSERT_TRUE(harness->settle());
  }
  void closePanel(int n) {
    ASSERT_EQ(harness->tap("layer.m" + std::to_string(n) + ".mc.cls"), "");
    ASSERT_TRUE(harness->settle());
  }
};

}  // namespace qs::test
