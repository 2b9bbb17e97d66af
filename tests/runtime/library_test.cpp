/*
 * Writes small asset folders to disk, loads them as a library and checks both what was understood
 * and what was complained about. The fixture lays down a valid base of stage settings, one picture
 * and one font, and a test adds its own class files before calling load(). Loading does not stop
 * at a bad entry: complaints are gathered as text in the problems list, and the library comes back
 * with what could be used. Tests look for fragments of those texts, so the wording of the messages
 * is part of what is checked.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/library.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;

class LibraryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write("library.json", R"({"stage": {"width": 800, "height": 480}, "frameRate": 30})");
    write("pictures/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="-5 -5 10 10"><circle r="5"/></svg>)");
    // A test below loads with this in place and expects no problems, so loading does not parse the
    // font's contents.
    write("fonts/Face.ttf", "not really a font, but it is there");
  }
  void write(const std::string& name, const std::string& text) {
    fs::create_directories((dir / name).parent_path());
    std::ofstream(dir / name) << text;
  }
  Library load() {
    // Emptied first so that the list holds the problems of this load alone.
    problems.clear();
    return Library::load(dir, problems);
  }
  // Both fragments must stand in the same message, so that a file name from one problem and a
  // detail from another do not count as a match.
  bool saidSomething(const std::string& a, const std::string& b) {
    for (const auto& p : problems)
      if (p.find(a) != std::string::npos && p.find(b) != std::string::npos) return true;
    return false;
  }

  test::TempFolder folder;
  // Refers to the path inside folder, so it must be declared after it: members are initialized in
  // the order they are declared.
  const fs::path& dir = folder.path();
  std::vector<std::string> problems;
};

TEST_F(LibraryTest, ReadsClassesWithLabelsSpansAndInheritedKeys) {
  write("library/a.json", R"({"classes": {
    "Door": {"frames": 10, "labels": {"open": 4}, "stops": [1, 10], "children": [
      {"name": "leaf", "picture": "dot", "x": 5, "y": 6, "from": 2, "to": 9,
       "keys": [{"frame": 2, "alpha": 0, "tween": true}, {"frame": 6, "x": 50}]},
      {"name": "sign", "text": {"font": "Face", "size": 12, "value": "EXIT", "align": "center"}}]}}})");
  const Library lib = load();
  // The message is evaluated only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  const ClipClass* door = lib.findClass("Door");
  ASSERT_NE(door, nullptr);
  EXPECT_EQ(door->frameOf("open"), 4);
  // A label holds from its frame onward: frame 7 has none of its own and takes the one set on
  // frame 4.
  EXPECT_EQ(door->labelAt(7), "open");
  EXPECT_TRUE(door->stopsAt(10));
  const ChildDef& leaf = door->children[0];
  EXPECT_FALSE(leaf.covers(1));
  // The span includes both ends, 2 and 9.
  EXPECT_TRUE(leaf.covers(9));
  const Placement mid = leaf.placementAt(4);
  // The first key has no x and takes 5 from the child itself. Frame 4 is (4 - 2) / (6 - 2) = 0.5
  // of the way to the second key, so x is 5 + 0.5 * 45 = 27.5.
  EXPECT_DOUBLE_EQ(mid.x, 27.5);
  EXPECT_DOUBLE_EQ(mid.y, 6) << "a key that leaves y out keeps the earlier y";
  EXPECT_DOUBLE_EQ(mid.alpha, 0) << "and alpha from the key before";
  // Past the last key, its placement holds to the end of the span.
  EXPECT_DOUBLE_EQ(leaf.placementAt(9).x, 50);
  EXPECT_EQ(door->children[1].text.value, "EXIT");
  const PictureAsset* dot = lib.findPicture("dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_DOUBLE_EQ(dot->viewBox.x, -5);
}

TEST_F(LibraryTest, ProblemsNameTheFileAndTheEntryAndTheRestStillLoads) {
  struct Case {
    const char* file;
    const char* text;
    const char* mentions;
  };
  // Each entry is a file with something wrong in it and a part of the message it must bring. Two
  // limits on frames meet here: 0 is within the accepted range 0..10000 but still refused as too
  // few, while 1e300 is outside it. The last entry has a bad frame count as well as a bad scale
  // and expects the scale to be named, so checking must go on after the first problem in a class.
  const Case cases[] = {
      {"library/broken.json", "{ not json", "is not a JSON object"},
      {"library/zero.json", R"({"classes": {"Empty": {"frames": 0}}})", "needs at least one frame"},
      {"library/both.json", R"({"classes": {"Both": {"children": [{"name": "x", "picture": "dot", "clip": "Door"}]}}})",
       "exactly one of"},
      {"library/ref.json", R"({"classes": {"Ref": {"children": [{"name": "y", "clip": "Nowhere"}]}}})",
       "unknown class 'Nowhere'"},
      {"library/pic.json", R"({"classes": {"Pic": {"children": [{"name": "z", "picture": "gone"}]}}})",
       "missing picture 'gone'"},
      {"library/label.json", R"({"classes": {"Lab": {"frames": 2, "labels": {"far": 9}}}})", "label 'far'"},
      {"library/span.json", R"({"classes": {"Span": {"frames": 2, "children": [{"name": "w", "picture": "dot", "to": 5}]}}})",
       "outside frames"},
      {"library/font.json", R"({"classes": {"Font": {"children": [{"name": "t", "text": {"font": "Nope"}}]}}})",
       "missing font 'Nope'"},
      {"pictures/bad.svg", "<svg xmlns='http://www.w3.org/2000/svg'></svg>", "no usable viewBox"},
      // Found by fuzzing: entries of the wrong kind threw, and a huge count was converted blindly.
      {"library/filterkind.json", R"({"classes": {"F1": {"children": [{"name": "f", "picture": "dot", "filters": [{"type": 7}]}]}}})",
       "'type' is not a string"},
      {"library/filterlist.json", R"({"classes": {"F2": {"children": [{"name": "f", "picture": "dot", "filters": [3]}]}}})",
       "a filter is not an object"},
      {"library/fontkind.json", R"({"classes": {"F3": {"children": [{"name": "t", "text": {"font": 3, "align": []}}]}}})",
       "'font' is not a string"},
      {"library/huge.json", R"({"classes": {"Huge": {"frames": 1e300}}})", "'frames' 1e+300 is outside 0..10000"},
      {"library/absurd.json", R"({"classes": {"Absurd": {"frames": 2e9, "children": [{"name": "p", "picture": "dot", "scaleX": 10000}]}}})",
       "'scaleX' 10000 is outside -16..16"},
  };
  write("library/good.json", R"({"classes": {"Good": {"frames": 3}}})");
  // The files are loaded together, so one that stopped the load would also hide the messages
  // expected from others.
  for (const Case& c : cases) write(c.file, c.text);
  const Library lib = load();
  for (const Case& c : cases) EXPECT_TRUE(saidSomething(c.file, c.mentions)) << c.file << ": " << c.mentions;
  EXPECT_NE(lib.findClass("Good"), nullptr);
  // Its only child names an unknown class, and the class itself is still there.
  EXPECT_NE(lib.findClass("Ref"), nullptr) << "a class keeps its good parts";
}

TEST_F(LibraryTest, AClassDefinedTwiceNamesBothFiles) {
  write("library/a.json", R"({"classes": {"Twice": {"frames": 2}}})");
  write("library/b.json", R"({"classes": {"Twice": {"frames": 5}}})");
  const Library lib = load();
  EXPECT_TRUE(saidSomething("b.json", "a.json"));
  // The definition from a.json, with 2 frames, is kept and the one from b.json, with 5, is not.
  EXPECT_EQ(lib.findClass("Twice")->frames, 2);
}

}  // namespace
}  // namespace qs
