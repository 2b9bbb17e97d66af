#pragma once

#include <algorithm>
#include <string>

#include "game/scenes/scene_fixture.hpp"

namespace qs::test {

// A continued game in the view of a place, with the place's parts by path.
class PlaceFixture : public SceneFixture {
 protected:
  bool held(int item) {
    const auto& list = main().array;
    return std::find(list.begin(), list.end(), item) != list.end();
  }
  // 0 when the path finds no clip, which fails the comparison that reads it.
  int frameOf(const std::string& path) {
    Clip* c = clip(path);
    return c ? c->currentFrame() : 0;
  }
  std::string labelOf(const std::string& path) {
    Clip* c = clip(path);
    return c ? c->currentLabel() : "<no clip " + path + ">";
  }
  bool armed(const std::string& path) {
    DisplayObject* o = harness->find(path, nullptr);
    return o && o->visible && o->buttonMode;
  }
  bool tappable(const std::string& path) {
    DisplayObject* o = harness->find(path, nullptr);
    return o && (o->hasListener(PointerEventType::Click) || o->hasListener(PointerEventType::Down));
  }
  Clip& icon(int item) { return *clip("pannals.content.md" + std::to_string(item)); }
  int numtexts() { return harness->audio().count("numtext"); }
  double& counter(int item) { return harness->game().inventory.stackCounter(item); }
  void tapOk(const std::string& path) { ASSERT_EQ(harness->tap(path), "") << path; }
  void selectOk(int item) { ASSERT_EQ(harness->select(item), "") << "item " << item; }
};

}  // namespace qs::test
