/*
 * Saves a well-filled game through MyVar and LocalStore, takes the raw bytes of the file, damages
 * them by cutting, flipping bits, enlarging or swapping a value's type, and hands each result to
 * the fuzzer's own check, where an empty answer means no problem. The tests share one temporary
 * folder: the intact record is made under "good" and the damaged ones are checked under "damaged".
 * The last test also loads the fields itself and compares them with a fresh MyVar.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fuzz/fuzz_entries.hpp"
#include "game/state/my_var.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;
using game::FieldType;
using game::MyVar;

// A record with every saved field away from its initial value, as a long game leaves it.
std::string fullRecord(const fs::path& folder) {
  MyVar vars;
  for (const game::FieldInfo& f : MyVar::fields()) {
    if (f.type == FieldType::Boolean) vars.set(f.name, true);
    else if (f.type == FieldType::String) vars.set(f.name, "f3");
  }
  // The loop above gives values to Boolean and String fields only, so these three are set by name.
  vars.lastFrame = 6;
  vars.IconCount1 = 2;
  vars.tyre = 1;
  LocalStore store(folder, "quarvel");
  vars.saveTo(store);
  // These keys go straight into the store, after the fields of MyVar, so one file holds both.
  store.set("array", std::vector<int>{3, 12, 7, 30});
  store.set("timerunss", 754);
  store.set("min", std::string("12"));
  store.set("sec", std::string("34"));
  store.set("score", 5278);
  store.set("gameStatus", false);
  // The bytes returned below are read from disk, so the flush must come first.
  EXPECT_TRUE(store.flush());
  std::ifstream in(store.filePath(), std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class RecordCorruption : public ::testing::Test {
 protected:
  // The same promises the fuzzer holds the reader to: nothing unusable loaded, nothing of an
  // unreadable record loaded, and the unreadable file kept aside whole.
  void expectSafe(const std::string& bytes, const std::string& what) {
    const std::string broken = fuzz::savedRecordProblem(bytes, folder.path() / "damaged");
    EXPECT_EQ(broken, "") << what;
  }
  test::TempFolder folder;
  test::LogCapture quiet;
};

TEST_F(RecordCorruption, EveryTruncationIsReadSafely) {
  const std::string record = fullRecord(folder.path() / "good");
  // A nearly empty record would leave the loop few cuts to try and still pass.
  ASSERT_GT(record.size(), 2000u);
  for (std::size_t length = 0; length < record.size(); ++length) expectSafe(record.substr(0, length), "cut at " + std::to_string(length));
}

TEST_F(RecordCorruption, EveryFlippedBitIsReadSafely) {
  const std::string record = fullRecord(folder.path() / "good");
  for (std::size_t at = 0; at < record.size(); ++at) {
    std::string damaged = record;
    // Byte 10, for example, gets the mask 1 << 2, which is 4.
    damaged[at] = static_cast<char>(damaged[at] ^ (1 << (at % 8)));  // every bit position, across the bytes
    expectSafe(damaged, "bit " + std::to_string(at % 8) + " of byte " + std::to_string(at));
  }
}

TEST_F(RecordCorruption, OversizedRecordsAreKeptAsideOrReadWhole) {
  const std::string record = fullRecord(folder.path() / "good");
  std::string tenTimes;
  for (int i = 0; i < 10; ++i) tenTimes += record;
  expectSafe(tenTimes, "the record ten times over");
  // Spaces after a JSON value are allowed, so this one still parses, unlike the ten copies in a
  // row.
  expectSafe(record + std::string(9 * record.size(), ' '), "the record padded to ten times its size");
  expectSafe(std::string(2 << 20, '{'), "larger than any record");
}

TEST_F(RecordCorruption, AFieldOfTheWrongTypeKeepsItsInitialValueAndTheRestLoads) {
  const std::string record = fullRecord(folder.path() / "good");
  const nlohmann::json good = nlohmann::json::parse(record);
  const MyVar initial;
  for (const game::FieldInfo& f : MyVar::fields()) {
    if (!f.saved) continue;
    SCOPED_TRACE(f.name);
    nlohmann::json damaged = good;
    // The new value must be of a kind the field does not have: a number for a String, text for the
    // others.
    damaged[std::string(f.name)] = f.type == FieldType::String ? nlohmann::json(7) : nlohmann::json("seven");
    expectSafe(damaged.dump(2), "wrong type");
    LocalStore store(folder.path() / "damaged", "quarvel");
    MyVar vars;
    vars.loadFrom(store);
    EXPECT_EQ(vars.get(f.name), initial.get(f.name));
    EXPECT_TRUE(vars.lastFrame == 6 || f.name == "lastFrame") << "the other fields still load";
  }
}

}  // namespace
}  // namespace qs
