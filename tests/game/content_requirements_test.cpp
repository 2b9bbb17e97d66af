/*
 * Proves that the content check notices damage, by breaking one thing at a time in a copy of the
 * shipped library and looking for the exact message in what contentProblems returns. Each test
 * first requires the untouched library to load without problems, and the first also requires its
 * content check to be empty, so a message can be put down to the damage. The class names and
 * messages belong to the shipped assets and must change along with them. The last test checks flag
 * names on their own, without a library.
 */
#include "game/content_requirements.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace qs {
namespace {

// One child to remove and the message its loss must cause. Exactly one of childClass and childName
// is set in each row, the other being null.
struct LostChild {
  const char* what;
  const char* holder;
  const char* childClass;  // the child is found by its class when this is set...
  const char* childName;   // ...and by its instance name otherwise
  const char* reported;
};

// Content the game needs, each piece taken away alone: the validator must name what is gone.
const LostChild kLostChildren[] = {
    {"NetworkCheckClip", "Ads", "Symbol6copy2_298", nullptr, "class 'Ads' holds no 'Symbol6copy2_298' on frame 4"},
    {"SecondColourPanel", "Symbol83_353", "Symbol191_361", nullptr,
     "class 'Symbol83_353' holds no 'Symbol191_361' on frame 2"},
    {"SlidingGate", "Symbol245_647", nullptr, "m1", "class 'Symbol245_647' has no 'm1' on frame 1"},
    {"FinalWheelFitted", "Symbol200_483", nullptr, "wh", "class 'Symbol200_483' has no 'wh' on frame 2"},
    {"NumbersBoardCell", "Symbol1copy7_575", nullptr, "m18", "class 'Symbol1copy7_575' has no 'm18' on frame 2"},
    {"DotsBoardCell", "Symbol214_668", nullptr, "m24", "class 'Symbol214_668' has no 'm24' on frame 1"},
};

// Makes gtest print the row's short name in place of the raw bytes of the struct.
void PrintTo(const LostChild& c, std::ostream* os) { *os << c.what; }

class LostContent : public ::testing::TestWithParam<LostChild> {};

TEST_P(LostContent, IsReportedByTheValidator) {
  const LostChild& c = GetParam();
  std::vector<std::string> problems;
  Library library = Library::load(QS_DEFAULT_ASSETS, problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  ASSERT_TRUE(game::contentProblems(library).empty()) << "the library as it is";
  // A copy is edited and handed back under the same name; the check below relies on it taking the
  // place of the intact class.
  ClipClass damaged = *library.findClass(c.holder);
  // Removes every child that matches, not just the first, since a second placement of the same
  // class could still meet the requirement.
  std::erase_if(damaged.children, [&](const ChildDef& child) {
    return c.childClass ? child.ref == c.childClass : child.name == c.childName;
  });
  library.addClass(std::move(damaged));
  problems = game::contentProblems(library);
  // Other problems may be reported alongside; the test asks only that this one is among them.
  EXPECT_NE(std::find(problems.begin(), problems.end(), c.reported), problems.end())
      << (problems.empty() ? "no problem found" : problems.front());
}

INSTANTIATE_TEST_SUITE_P(Each, LostContent, ::testing::ValuesIn(kLostChildren),
                         [](const auto& param) { return std::string(param.param.what); });

// Builds a text child of 200 by 30 that is present from one frame to another. Its single key sits
// on the first of those frames; callers set the position on that key.
ChildDef strayText(int from, int to) {
  ChildDef text;
  text.kind = ChildDef::Kind::Text;
  text.text.width = 200;
  text.text.height = 30;
  text.from = from;
  text.to = to;
  text.keys.push_back({});
  text.keys.front().frame = from;
  return text;
}

// A text over the middle of the stage in every view, above the layer: alone, or shown by a
// clip on a frame of its own other than its first, as a caption is.
TEST(LabelOverPanel, IsReportedByTheValidator) {
  std::vector<std::string> problems;
  Library library = Library::load(QS_DEFAULT_ASSETS, problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  ClipClass caption;
  caption.name = "StrayCaption";
  caption.frames = 3;
  // The text is on frame 2 of 3 only, so a check that looked at just the first frame of a nested
  // clip would miss it.
  caption.children.push_back(strayText(2, 2));
  library.addClass(std::move(caption));
  for (const bool nested : {false, true}) {
    ClipClass main = *library.findClass("Ads");
    ChildDef label = strayText(4, 13);
    // The second pass turns the same child into a clip that holds the text, keeping its frames,
    // name and position, so both passes must give the same message.
    if (nested) {
      label.kind = ChildDef::Kind::Clip;
      label.ref = "StrayCaption";
    }
    label.name = "stray";
    label.keys.front().placement.x = 300;
    label.keys.front().placement.y = 200;
    main.children.push_back(label);
    // A fresh copy for each pass, so the stray child of the first is gone before the second is
    // tried.
    Library damaged = library;
    damaged.addClass(std::move(main));
    problems = game::contentProblems(damaged);
    EXPECT_NE(std::find(problems.begin(), problems.end(), "Symbol5_66 m1 (Symbol1_67): stray shows text over its open panel"),
              problems.end())
        << (nested ? "in a clip: " : "alone: ") << (problems.empty() ? "no problem found" : problems.front());
  }
}

// Every press of a sequence lock lights its key, whether the lock keeps it lit or only flashes it:
// a key class drawn with one look only is reported, whichever lock it is on.
TEST(LockKeyWithoutLitLook, IsReportedByTheValidator) {
  std::vector<std::string> problems;
  const Library library = Library::load(QS_DEFAULT_ASSETS, problems);
  ASSERT_TRUE(problems.empty()) << problems.front();
  const struct {
    const char* keyClass;
    const char* reported;
  } cases[] = {
      {"Symbol191_355_red", "class 'Symbol191_355': its key 'm1' (class 'Symbol191_355_red') has no lit look on frame 2"},
      {"Symbol191_355_blue", "class 'Symbol191_361': its key 'm2' (class 'Symbol191_355_blue') has no lit look on frame 2"},
      {"Symbol216_690_key", "class 'Symbol216_690': its key 'm8' (class 'Symbol216_690_key') has no lit look on frame 2"},
      {"Symbol202_491_key", "class 'Symbol202_491': its key 's12' (class 'Symbol202_491_key') has no lit look on frame 2"},
  };
  for (const auto& c : cases) {
    Library damaged = library;
    ClipClass key = *damaged.findClass(c.keyClass);
    // Cutting the class to one frame also means dropping the children that start later; what
    // starts on frame 1 stays, so the key still has its unlit look.
    key.frames = 1;
    std::erase_if(key.children, [](const ChildDef& child) { return child.from > 1; });
    damaged.addClass(std::move(key));
    problems = game::contentProblems(damaged);
    EXPECT_NE(std::find(problems.begin(), problems.end(), c.reported), problems.end())
        << c.keyClass << ": " << (problems.empty() ? "no problem found" : problems.front());
  }
}

TEST(TableFlags, OnlyAFlagOfTheRegistryOrNoneAtAllPasses) {
  EXPECT_EQ(game::flagNameProblem("place", "Symbol1_1", "needle_taken"), "");
  EXPECT_EQ(game::flagNameProblem("place", "Symbol1_1", ""), "") << "a row without that flag";
  EXPECT_EQ(game::flagNameProblem("place", "Symbol1_1", "needle_takn"),
            "place 'Symbol1_1' names 'needle_takn', which is no flag of the registry");
  EXPECT_NE(game::flagNameProblem("place", "Symbol1_1", "lastFrame"), "") << "a number is no flag";
  EXPECT_EQ(game::tableFlagProblems(), std::vector<std::string>{}) << "the game's own tables";
}

}  // namespace
}  // namespace qs
