// A record saved after any fixture or place was used must come back looking as the fresh play
// looked at that moment: the same things shown, on the same frames, in the same places. The
// walkthrough is played once; after each use of a place or fixture has settled, the game is
// saved, killed and continued, the drawn state of the view is compared with the one before,
// and the play goes on from the continued game.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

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

// What the view shows: every object shown, with its frame, place, size and alpha.
void drawn(const DisplayObject& o, const std::string& path, std::map<std::string, std::string>& out) {
  // A pickup taken shrinks to nothing and may stay so; hidden or not, nothing of it shows.
  if (!o.visible || o.alpha <= 0.002 || std::abs(o.scaleX) < 0.01 || std::abs(o.scaleY) < 0.01) return;
  std::ostringstream look;
  if (const auto* c = o.as<Clip>()) look << "frame " << c->currentFrame() << ' ';
  look << "at " << rounded(o.x, 0.5) << ',' << rounded(o.y, 0.5) << " scale " << rounded(o.scaleX, 0.01) << ','
       << rounded(o.scaleY, 0.01) << " alpha " << rounded(o.alpha, 0.05);
  out[path] = look.str();
  if (const auto* container = o.as<Container>()) {
    int k = 0;
    for (const auto& child : container->children()) {
      drawn(*child, path + "." + (child->name.empty() ? "#" + std::to_string(k) : child->name), out);
      ++k;
    }
  }
}

class ContinueDrawnTest : public test::GameFixture {
 protected:
  std::map<std::string, std::string> view() {
    std::map<std::string, std::string> out;
    if (DisplayObject* layer = harness->find("layer", nullptr)) drawn(*layer, "layer", out);
    return out;
  }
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
    continueAfterRestart();
    const auto after = view();
    if (selected) {
      ASSERT_EQ(harness->select(selected), "");
    }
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
    ++continued;
    if (HasFailure()) return;
  }
  EXPECT_GT(continued, 40) << "the walkthrough uses more places and fixtures than were continued";
  EXPECT_EQ(harness->main().currentLabel(), "finalpages");
}

}  // namespace
}  // namespace qs
