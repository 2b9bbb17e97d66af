/*
 * Checks the game's progress variables through the field table that MyVar::fields() gives: initial
 * values, reset, access by name, and saving to and loading from a LocalStore. Most checks walk
 * that table or compare whole toJson() results, so a field added to it is covered without a test
 * of its own. mutateAll() first moves the fields off their initial values, which is what lets a
 * skipped field show after a reset or a round trip. Since json counts 0 and 0.0 as equal, number
 * kinds are compared separately where they matter.
 */
#include "game/state/my_var.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "runtime/log.hpp"

namespace qs::game {
namespace {

using nlohmann::json;

// Gives every field a value unlike its initial one and unlike every other field's, so a field
// that is skipped, or copied into the wrong place, shows.
void mutateAll(MyVar& v) {
  int n = 0;
  for (const FieldInfo& f : MyVar::fields()) {
    // Counts every field, whatever its type, so the numbers and strings made from it do not
    // repeat: a third field would get 1003, 3.5 or "s3".
    ++n;
    json value;
    switch (f.type) {
      // The only value unlike the initial false, so Booleans differ from their start but not from
      // one another.
      case FieldType::Boolean: value = true; break;
      case FieldType::Int: value = 1000 + n; break;
      // The half keeps the value from being whole, so it cannot pass for an Int.
      case FieldType::Number: value = n + 0.5; break;
      case FieldType::String: value = "s" + std::to_string(n); break;
    }
    // A refused value ends only this function; the test is marked failed but the caller runs on.
    ASSERT_TRUE(v.set(f.name, value)) << f.name;
  }
}

std::vector<std::string> savedNames() {
  std::vector<std::string> names;
  for (const FieldInfo& f : MyVar::fields()) {
    if (f.saved) names.emplace_back(f.name);
  }
  return names;
}

TEST(MyVarTest, StartsAtTheInitialValuesOfANewGame) {
  // Booleans are filled in from the table as false, while fields of the other types are listed by
  // hand, so adding one of those means adding it below.
  json expected = json::object();
  for (const FieldInfo& f : MyVar::fields()) {
    if (f.type == FieldType::Boolean) expected[std::string(f.name)] = false;
  }
  expected.update(json{{"lastFrame", 0}, {"pframe", ""}, {"bgf", 1},      {"TopCount", 0.0},
                       {"panelFrame", 1.0}, {"cframe", 1},  {"IconCount", 0.0}, {"IconCount1", 0.0},
                       {"IconCount2", 0.0}, {"IconCount3", 0.0}, {"IconCount4", 0.0},
                       {"ClueCount", 0.0},  {"tyre", 0.0},  {"t1", 0.0},     {"t2", 0.0},
                       {"tx1", 0.0},        {"ty1", 0.0},   {"tx2", 0.0},    {"ty2", 0.0}});
  const json actual = MyVar{}.toJson();
  EXPECT_EQ(actual, expected);
  // json finds 0 equal to 0.0, so an Int where a Number belongs needs its own look.
  for (const auto& [name, value] : expected.items()) {
    // A missing name yields a null json here, which fails the comparison of types instead of
    // throwing.
    EXPECT_EQ(actual.value(name, json()).type(), value.type()) << name;
  }
}

TEST(MyVarTest, ResetRestoresEveryFieldButKeepsTheStore) {
  // A folder of its own: a store folder takes one writer at a time, and tests run side by side.
  const test::TempFolder folder;
  LocalStore store(folder.path(), "my_var_reset");
  MyVar v;
  v.so = &store;
  mutateAll(v);
  const json fresh = MyVar{}.toJson();
  const json mutated = v.toJson();
  // Proves that mutateAll() changed each field; otherwise the comparison after the reset could
  // pass on a field that had not moved.
  for (const auto& [name, value] : fresh.items()) ASSERT_NE(mutated.at(name), value) << name;

  v.reset_fun();

  EXPECT_EQ(v.toJson(), fresh);
  // The store pointer is not part of toJson(), so it needs a check of its own.
  EXPECT_EQ(v.so, &store);
}

TEST(MyVarTest, PlacementFlagsByStemAndPlace) {
  struct Case {
    std::string_view stem;
    int k;
    // A pointer to member names the field without an object; it is joined to v in the loop.
    bool MyVar::*expected;  // nullptr: no such flag
  };
  const Case cases[] = {
      {"iron_hitted", 1, &MyVar::iron_hitted1},
      {"iron_hitted", 4, &MyVar::iron_hitted4},
      {"iron_hitted", 5, nullptr},
      {"iron_hitted", 0, nullptr},
      {"iron_hitted", -1, nullptr},
      {"steel_hitted", 3, &MyVar::steel_hitted3},
      {"plate_hitted", 4, &MyVar::plate_hitted4},
      {"btn_hitted", 6, &MyVar::btn_hitted6},
      {"btn_hitted", 7, nullptr},
      {"cylinder_hitted", 3, &MyVar::cylinder_hitted3},
      {"cylinder_hitted", 4, nullptr},
      {"black_hitted", 2, &MyVar::black_hitted2},
      {"black_hitted", 5, nullptr},
      // Real fields, but not of a placement family.
      {"knife_hitted", 1, nullptr},
      {"wall_seen", 1, nullptr},
  };
  MyVar v;
  for (const Case& c : cases) {
    // The null case is split off first, as applying a null member pointer is undefined. Comparing
    // addresses then shows that flag() returns the very field and not merely one of equal value.
    bool* const want = c.expected == nullptr ? nullptr : &(v.*c.expected);
    EXPECT_EQ(v.flag(c.stem, c.k), want) << c.stem << c.k;
  }
}

TEST(MyVarTest, FlagByNameIsOnlyForBooleans) {
  MyVar v;
  // The pointer leads into v itself, so the write through it on the next line must show up in
  // get().
  ASSERT_EQ(v.flag("need2"), &v.need2);
  *v.flag("need2") = true;
  EXPECT_EQ(v.get("need2"), json(true));
  EXPECT_EQ(v.flag("lastFrame"), nullptr);
  EXPECT_EQ(v.flag("pframe"), nullptr);
  EXPECT_EQ(v.flag("so"), nullptr);
  EXPECT_EQ(v.flag("nosuch"), nullptr);
}

TEST(MyVarTest, SetByNameChecksTheKind) {
  struct Case {
    std::string_view name;
    json value;
    bool accepted;
    json stored;  // what get returns afterwards when accepted
  };
  // An Int takes a whole number in either notation, so 7.0 is stored as 7, but refuses 7.5. It
  // also refuses 3000000000, which is above 2147483647, while the lowest 32-bit value,
  // -2147483648, is taken. A Number takes whole numbers too and stores 3 as 3.0. Nothing is
  // converted between Booleans, strings and numbers.
  const Case cases[] = {
      {"wall_seen1", true, true, true},
      {"wall_seen1", 1, false, {}},
      {"wall_seen1", "true", false, {}},
      {"lastFrame", 7, true, 7},
      {"lastFrame", 7.0, true, 7},
      {"lastFrame", 7.5, false, {}},
      {"lastFrame", "7", false, {}},
      {"lastFrame", false, false, {}},
      {"lastFrame", 3000000000LL, false, {}},
      {"lastFrame", -2147483648LL, true, -2147483648LL},
      {"TopCount", 3, true, 3.0},
      {"TopCount", 2.5, true, 2.5},
      {"TopCount", true, false, {}},
      {"TopCount", nullptr, false, {}},
      {"pframe", "f3", true, "f3"},
      {"pframe", 3, false, {}},
      {"nosuch", true, false, {}},
      {"so", nullptr, false, {}},
  };
  for (const Case& c : cases) {
    // A new object for each case, so no case sees what an earlier one stored.
    MyVar v;
    const json before = v.toJson();
    EXPECT_EQ(v.set(c.name, c.value), c.accepted) << c.name << " = " << c.value;
    if (c.accepted) {
      const std::optional<json> got = v.get(c.name);
      ASSERT_TRUE(got) << c.name;
      EXPECT_EQ(*got, c.stored) << c.name;
      // json compares 3 and 3.0 equal; the kind must still be the field's.
      EXPECT_EQ(got->is_number_float(), MyVar::field(c.name)->type == FieldType::Number);
    } else {
      // A refused value must leave the whole object as it was, not just the named field.
      EXPECT_EQ(v.toJson(), before) << c.name << " = " << c.value;
    }
  }
  EXPECT_FALSE(MyVar{}.get("nosuch"));
  EXPECT_FALSE(MyVar{}.get("so"));
}

TEST(MyVarTest, SavedGameCarriesEverythingButTheShellState) {
  const std::vector<std::string> saved = savedNames();
  // Pins the size of the saved record, so adding or removing a saved field has to be a deliberate
  // change here too.
  EXPECT_EQ(saved.size(), 188u);

  std::set<std::string> unsaved;
  for (const FieldInfo& f : MyVar::fields()) {
    if (!f.saved) unsaved.emplace(f.name);
  }
  EXPECT_EQ(unsaved, (std::set<std::string>{"yes_Clicked", "no_Clicked", "screenDismiss", "monopen",
                                            "monVal", "Hint_clicked", "pause_clicked"}));

  const test::TempFolder folder;
  LocalStore store(folder.path(), "my_var_keys");
  MyVar v;
  mutateAll(v);
  v.saveTo(store);
  std::vector<std::string> keys;
  for (const auto& entry : store.values()) keys.push_back(entry.first);
  // The field table has an order of its own, while the store's entries are expected sorted by key,
  // so only the names are sorted.
  std::vector<std::string> sortedSaved = saved;
  std::sort(sortedSaved.begin(), sortedSaved.end());
  EXPECT_EQ(keys, sortedSaved);
}

class MyVarStoreTest : public testing::Test {
 protected:
  test::LogCapture log_;
  // Bound to log_, which must therefore stay declared above it, as members are set up in the order
  // they are declared.
  std::vector<std::string>& warnings_ = log_.lines;
};

TEST_F(MyVarStoreTest, RoundTripKeepsKindsAndSkipsMissingAndWrongKeys) {
  MyVar source;
  mutateAll(source);
  const test::TempFolder folder;
  LocalStore written(folder.path(), "my_var_written");
  source.saveTo(written);

  EXPECT_EQ(written.get("bgf"), StoreValue{source.bgf});
  EXPECT_EQ(written.get("TopCount"), StoreValue{source.TopCount});
  EXPECT_EQ(written.get("pframe"), StoreValue{source.pframe});
  EXPECT_EQ(written.get("wall_seen5"), StoreValue{true});

  // A record as an older or damaged build could leave it.
  LocalStore record(folder.path(), "my_var_record");
  // Leaves out tyre, to show what loading does with a key that is not there.
  for (const auto& [key, value] : written.values()) {
    if (key != "tyre") record.set(key, value);
  }
  record.set("pframe", 3);
  record.set("lastFrame", 5.0);  // a whole number written as a fraction is still that number
  record.set("bgf", 2.5);
  record.set("TopCount", 4);
  record.set("monopen", true);

  // The preset values differ from both the initial and the source ones, so a field that loading
  // left alone can be told from one it reset or filled.
  MyVar target;
  target.tyre = 1.5;
  target.pframe = "f2";
  target.lastFrame = 9;
  target.loadFrom(record);

  json expected = source.toJson();
  // The unsaved fields were changed in source but stay false in target, even monopen, which the
  // record does hold.
  for (const FieldInfo& f : MyVar::fields()) {
    if (!f.saved) expected[std::string(f.name)] = false;
  }
  expected["tyre"] = 1.5;
  expected["pframe"] = "f2";
  expected["lastFrame"] = 5;
  // The fraction 2.5 is refused and target had no preset for bgf, so its initial 1 remains.
  expected["bgf"] = 1;
  expected["TopCount"] = 4.0;
  EXPECT_EQ(target.toJson(), expected);

  // Only the two refused values are warned about; the missing tyre and the unsaved monopen pass
  // without a word.
  ASSERT_EQ(warnings_.size(), 2u);
  const auto warned = [&](std::string_view key) {
    return std::count_if(warnings_.begin(), warnings_.end(), [&](const std::string& w) {
      // The quotes keep a key from matching inside a longer name.
      return w.find("'" + std::string(key) + "'") != std::string::npos;
    });
  };
  EXPECT_EQ(warned("pframe"), 1);
  EXPECT_EQ(warned("bgf"), 1);
}

}  // namespace
}  // namespace qs::game
