// A record saved after any fixture or place was used must come back looking as the fresh play
// looked at that moment: the same things shown, on the same frames, in the same places, and
// each close-up of the view the same when opened again. The walkthrough is played once; after
// each use of a place or fixture has settled, the game is saved, killed and continued, the
// drawn state of the view and of every close-up it opens is compared with the fresh play's,
// and the play goes on from a game continued again from the same record.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "game/scenes/closeup.hpp"
#include "harness/script.hpp"
#include "runtime/clip.hpp"
#include "support/game_fixture.hpp"

namespace qs {
namespace {

// Progress that a fixture or place sets when it is used.
bool isUseFlag(const std::string& name) {
  for (const char* stem : {"_hitted", "_clicked", "_moved"})
    if (name.find(stem) != std::string::npos) return true;
  return false;
}

std::set<std::string> usesDone(const nlohmann::json& vars) {
  std::set<std::string> done;
  for (const auto& [k, v] : vars.items())
    if (isUseFlag(k) && v.is_boolean() && v.get<bool>()) done.insert(k);
  return done;
}

double rounded(double v, double step) { return std::round(v / step) * step; }

bool offStage(const DisplayObject& o, const Rect& stage) {
  const Rect b = o.stageBounds();
  return !b.empty() && (b.x >= stage.x + stage.width || b.y >= stage.y + stage.height || b.x + b.width <= stage.x ||
                        b.y + b.height <= stage.y);
}

// What the view shows: every object shown, with its frame, place, size and alpha.
void drawn(const DisplayObject& o, const std::string& path, const Rect& stage,
           std::map<std::string, std::string>& out) {
  // A pickup taken shrinks to nothing and may stay so, an icon not held waits off the stage:
  // nothing of either shows.
  if (!o.visible || o.alpha <= 0.002 || std::abs(o.scaleX) < 0.01 || std::abs(o.scaleY) < 0.01 ||
      offStage(o, stage))
    return;
  std::ostringstream look;
  if (const auto* c = o.as<Clip>()) look << "frame " << c->currentFrame() << ' ';
  look << "at " << rounded(o.x, 0.5) << ',' << rounded(o.y, 0.5) << " scale " << rounded(o.scaleX, 0.01) << ','
       << rounded(o.scaleY, 0.01) << " alpha " << rounded(o.alpha, 0.05);
  out[path] = look.str();
  if (const auto* container = o.as<Container>()) {
    int k = 0;
    for (const auto& child : container->children()) {
      drawn(*child, path + "." + (child->name.empty() ? "#" + std::to_string(k) : child->name), stage, out);
      ++k;
    }
  }
}

using Drawn = std::map<std::string, std::string>;

void expectSameDrawing(const Drawn& before, const Drawn& after) {
  for (const auto& [path, look] : before) {
    auto it = after.find(path);
    if (it == after.end()) {
      ADD_FAILURE() << path << " (" << look << ") is not drawn after continuing";
    } else {
      EXPECT_EQ(it->second, look) << path;
    }
  }
  for (const auto& [path, look] : after)
    EXPECT_TRUE(before.count(path)) << path << " (" << look << ") is drawn only after continuing";
}

class ContinueDrawnTest : public test::GameFixture {
 protected:
  Rect stage() { return {0, 0, harness->runtime().stageWidth(), harness->runtime().stageHeight()}; }
  // The view, the item bar and the arrows. The page the bar is scrolled to is the hand's, as the
  // selection is: the bar is looked at from its first page.
  Drawn view() {
    Drawn out;
    DisplayObject* strip = harness->find("pannals.content", nullptr);
    const double scrolled = strip->x;
    strip->x = 0;
    for (const char* part : {"layer", "pannals", "Left_btn", "Right_btn", "Up_btn", "Down_btn"})
      if (DisplayObject* o = harness->find(part, nullptr)) drawn(*o, part, stage(), out);
    strip->x = scrolled;
    return out;
  }
  // Continues the record kept in `saved` in a folder of its own, whatever the game wrote since.
  void continueFrom(const std::filesystem::path& saved) {
    const std::filesystem::path run = folder.path() / ("run" + std::to_string(++runs_));
    std::filesystem::create_directories(run);
    std::filesystem::copy_file(saved, run / saved.filename());
    harness->moveStore(run);
    continueAfterRestart();
  }
  // Closes the open close-up, then opens and closes each spot of the view in turn: what each
  // one that opens shows, by spot.
  std::map<std::string, Drawn> closeUpsOpened() {
    std::map<std::string, Drawn> out;
    if (const int open = static_cast<int>(harness->game().vars.TopCount); open > 0) {
      EXPECT_EQ(harness->tap("layer.m" + std::to_string(open) + ".mc.cls"), "");
      EXPECT_TRUE(harness->settle());
    }
    auto* layer = harness->find("layer", nullptr)->as<Container>();
    std::vector<std::string> spots;
    for (const auto& child : layer->children())
      if (auto* c = child->as<Clip>(); c && c->behaviourAs<game::CloseUp>() && !child->name.empty())
        spots.push_back(child->name);
    for (const std::string& spot : spots) {
      const std::string path = "layer." + spot;
      if (harness->tap(path) != "" || !harness->settle() || harness->game().vars.TopCount == 0) continue;
      drawn(*harness->find(path, nullptr), path, stage(), out[spot]);
      EXPECT_EQ(harness->tap(path + ".mc.cls"), "") << spot;
      EXPECT_TRUE(harness->settle());
    }
    return out;
  }

  int runs_ = 0;
};

TEST_F(ContinueDrawnTest, ARecordSavedAfterEachUseComesBackAsItWasDrawn) {
  std::ifstream file(std::string(QS_SCRIPTS_DIR) + "/walkthrough.txt");
  std::stringstream text;
  text << file.rdbuf();
  std::vector<std::string> problems;
  const Script script = Script::parse(text.str(), problems);
  ASSERT_TRUE(problems.empty());
  start();
  std::set<std::string> seen;
  bool pending = false;
  int continued = 0;
  for (const ScriptLine& line : script.lines) {
    // The pauses and continues here add to the time played, which the script's end counts.
    const std::string& command = line.words[0];
    if (command == "expect" && (line.words[1] == "text" || line.words[2] == "timerunss")) continue;
    std::ostringstream out;
    ASSERT_TRUE(runScript(Script{{line}}, *harness, out)) << out.str();
    if (!harness->game().started()) continue;
    const std::set<std::string> done = usesDone(harness->dump()["MyVar"]);
    for (const std::string& f : done) pending = seen.insert(f).second || pending;
    if (!pending || command != "settle") continue;
    // The use has played out: this is a moment a player can leave at.
    const int lastFrame = harness->main().currentFrame();
    if (lastFrame < 4 || lastFrame > 13) continue;
    // The examine panel is the hand's too and does not come back: wait till it is put away.
    if (const Clip* panel = harness->find("panel", nullptr)->as<Clip>(); panel->currentFrame() != 1) continue;
    pending = false;
    SCOPED_TRACE("continued after line " + std::to_string(line.number));
    // Past the group tests that follow a use, as a player who pauses would be.
    harness->advance(500);
    ASSERT_TRUE(harness->settle());
    const auto before = view();
    // The selection is the hand's, not the record's: the player takes the item up again.
    int selected = 0;
    for (int item : main().array)
      if (harness->game().inventory.isSelected(item)) selected = item;
    main().saveFun();
    const std::filesystem::path saved = folder.path() / ("saved" + std::to_string(continued));
    std::filesystem::create_directories(saved);
    const std::filesystem::path record = saved / harness->store().filePath().filename();
    std::filesystem::copy_file(harness->store().filePath(), record);
    // Looked into with empty hands, both times: the item in hand is put down first.
    const auto toggleSelected = [&] { return selected == 0 || (harness->select(selected) == "" && harness->settle()); };
    ASSERT_TRUE(toggleSelected());
    const auto closeUpsBefore = closeUpsOpened();
    continueFrom(record);
    ASSERT_TRUE(toggleSelected());
    expectSameDrawing(before, view());
    ASSERT_TRUE(toggleSelected());
    const auto closeUpsAfter = closeUpsOpened();
    for (const auto& [spot, look] : closeUpsBefore) {
      SCOPED_TRACE("close-up " + spot + " opened again");
      auto it = closeUpsAfter.find(spot);
      if (it == closeUpsAfter.end()) ADD_FAILURE() << spot << " no longer opens after continuing";
      else expectSameDrawing(look, it->second);
    }
    for (const auto& [spot, look] : closeUpsAfter)
      EXPECT_TRUE(closeUpsBefore.count(spot)) << spot << " opens only after continuing";
    // The play goes on from the record as it was saved, before the close-ups were looked into.
    continueFrom(record);
    ASSERT_TRUE(toggleSelected());
    ++continued;
    if (HasFailure()) return;
  }
  EXPECT_GT(continued, 40) << "the walkthrough uses more places and fixtures than were continued";
  EXPECT_EQ(harness->main().currentLabel(), "finalpages");
}

}  // namespace
}  // namespace qs
