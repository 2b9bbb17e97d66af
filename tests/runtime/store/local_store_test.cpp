/*
 * Drives LocalStore against real files in a folder made for each test. The usual path is to set
 * values, flush, then build a second LocalStore on the same folder and name, so that what is
 * compared came from disk and not from the first store's memory. Other tests plant damaged bytes,
 * leftover temporaries or obstacles first and check what a load or flush makes of them. Captured
 * warnings are part of the result: a load or refusal that loses data must say so, and normal work
 * must stay silent.
 */
#include "runtime/store/local_store.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string_view>

#include "runtime/log.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Record = std::map<std::string, StoreValue>;

// Replaces whatever the file held. The stream is a temporary, so it is flushed and closed when the
// statement ends and a store built on the next line sees the bytes.
void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as "", the same as an empty one, so tests check existence
// separately where the difference matters.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every path under a folder with its bytes, so a test can say "nothing on disk changed".
std::map<fs::path, std::string> snapshot(const fs::path& folder) {
  std::map<fs::path, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Folders get a marker instead of bytes, so one that appears or vanishes changes the map even
    // when it is empty.
    entries[entry.path()] = entry.is_regular_file() ? readFile(entry.path()) : "<folder>";
  }
  return entries;
}

class LocalStoreTest : public ::testing::Test {
 protected:

  [[nodiscard]] fs::path recordPath() const { return dir_ / "progress.json"; }
  // Each process writes through a temporary file of its own.
  [[nodiscard]] fs::path tempPath() const { return dir_ / ("progress.json.tmp-" + std::to_string(::getpid())); }

  test::TempFolder folder_;
  // Refers into folder_, so folder_ must stay declared above it; warnings_ depends on log_ in the
  // same way.
  const fs::path& dir_ = folder_.path();
  test::LogCapture log_;
  std::vector<std::string>& warnings_ = log_.lines;
};

TEST_F(LocalStoreTest, EveryKindRoundTripsExactly) {
  // The s suffix matters for the text with a zero byte: it keeps the literal's full length, where
  // a plain C string would end at "nul".
  const Record record{
      {"", true},
      {"off", false},
      {"int_min", INT_MIN},
      {"int_max", INT_MAX},
      {"whole_double", 3.0},
      {"tenth", 0.1},
      {"tiny", std::numeric_limits<double>::denorm_min()},
      {"huge", 1e300},
      {"empty_text", ""s},
      {"text", "quote \" backslash \\ line\nbreak \u00fcn\u00efc\u00f6de \U0001F680 nul\0end"s},
      {"empty_list", std::vector<int>{}},
      {"list", std::vector<int>{INT_MIN, -1, 0, 7, INT_MAX}},
  };
  // The "saves" folder does not exist yet, so the flush has to create it.
  LocalStore store(dir_ / "saves", "progress");
  for (const auto& [key, value] : record) store.set(key, value);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(store.filePath(), dir_ / "saves" / "progress.json");

  // Comparing variants also compares which kind each value is: 3.0 must not come back as 3.
  EXPECT_EQ(LocalStore(dir_ / "saves", "progress").values(), record);
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(LocalStoreTest, LaterFlushReplacesTheRecordAndLeavesNoTemp) {
  LocalStore store(dir_, "progress");
  store.set("room", 1);
  store.set("door_open", false);
  ASSERT_TRUE(store.flush());
  // Changes the key from an int to text and leaves door_open alone: the second flush must write
  // the whole record, not just the changed key.
  store.set("room", "airlock"s);
  ASSERT_TRUE(store.flush());

  EXPECT_EQ(LocalStore(dir_, "progress").values(),
            (Record{{"room", "airlock"s}, {"door_open", false}}));
  EXPECT_FALSE(fs::exists(tempPath()));
}

TEST_F(LocalStoreTest, SizeIsTheFlushedByteCount) {
  LocalStore store(dir_, "progress");
  EXPECT_EQ(store.size(), 0u);

  store.set("inventory", std::vector<int>{4, 8, 15});
  store.set("ratio", 2.5);
  // Taken before the flush, so it has to predict the byte count; a store that has only loaded the
  // file must report the same number.
  const std::size_t expected = store.size();
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(fs::file_size(recordPath()), expected);
  EXPECT_EQ(LocalStore(dir_, "progress").size(), expected);
}

TEST_F(LocalStoreTest, ClearDeletesTheFileAndAnyLeftoverTemp) {
  LocalStore store(dir_, "progress");
  store.set("room", 3);
  ASSERT_TRUE(store.flush());
  writeFile(tempPath(), "{\"half\": ");

  store.clear();
  EXPECT_TRUE(store.values().empty());
  EXPECT_EQ(store.size(), 0u);
  EXPECT_FALSE(fs::exists(recordPath()));
  EXPECT_FALSE(fs::exists(tempPath()));
  EXPECT_TRUE(LocalStore(dir_, "progress").values().empty());

  // Clearing a store whose folder was never made must neither create the folder nor warn.
  LocalStore never_saved(dir_ / "missing", "progress");
  never_saved.clear();
  EXPECT_FALSE(fs::exists(dir_ / "missing"));
  EXPECT_TRUE(warnings_.empty());
}

TEST_F(LocalStoreTest, DamagedFileIsReportedKeptOnDiskAndReplacedOnlyByFlush) {
  struct Case {
    const char* name;
    std::string bytes;
    Record kept;
    const char* reason;
    bool keptAside;  // unreadable as a whole: moved out of the way, not left to be overwritten
  };
  // Numbers sit just past a limit: 2147483648 is INT_MAX + 1, -2147483649 is INT_MIN - 1, and
  // 4294967296 is 2^32, which would become 0 if cut to 32 bits. The 1 with 400 zeros exceeds the
  // largest double, about 1.8e308. The huge case is 2097152 spaces and then a valid {}, so only
  // its size can condemn it.
  const Case cases[] = {
      {"garbage", "this is not json {", {}, "not valid JSON", true},
      {"empty file", "", {}, "not valid JSON", true},
      {"cut short", R"({"room": 3, "door": )", {}, "not valid JSON", true},
      {"array", "[1, 2, 3]", {}, "not a JSON object", true},
      // Found by fuzzing: the reader threw on a number that fits no type.
      {"number beyond any range", "{\"n\": 1" + std::string(400, '0') + "}", {}, "beyond any range", true},
      {"huge", std::string(2 << 20, ' ') + "{}", {}, "larger than any record", true},
      {"bad keys among good",
       R"({"room": 3, "note": null, "name": "Ada", "nested": {"x": 1}})",
       {{"room", 3}, {"name", "Ada"s}},
       "\"note\"", false},
      {"int out of range",
       R"({"big": 2147483648, "small": -2147483649, "low": -2147483648})",
       {{"low", INT_MIN}},
       "32-bit", false},
      {"lists holding non-integers",
       R"({"codes": [1, "two"], "ratios": [1, 2.5], "wide": [4294967296], "none": []})",
       {{"none", std::vector<int>{}}},
       "\"ratios\"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings_.clear();
    writeFile(recordPath(), c.bytes);

    LocalStore store(dir_, "progress");
    EXPECT_EQ(store.values(), c.kept);
    // One warning per load, however many keys are dropped: the list case loses codes, ratios and
    // wide, yet logs a single line.
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(recordPath().string()), std::string::npos) << warnings_[0];
    EXPECT_NE(warnings_[0].find(c.reason), std::string::npos) << warnings_[0];
    if (c.keptAside) {
      EXPECT_FALSE(fs::exists(recordPath()));
      EXPECT_EQ(readFile(fs::path(recordPath().string() + ".damaged")), c.bytes);
      // Removed so that the next case cannot pass on this one's copy.
      fs::remove(recordPath().string() + ".damaged");
    } else {
      EXPECT_EQ(readFile(recordPath()), c.bytes);
    }

    store.set("fresh", 1);
    ASSERT_TRUE(store.flush());
    Record expected = c.kept;
    expected["fresh"] = 1;
    EXPECT_EQ(LocalStore(dir_, "progress").values(), expected);
    // Still the one warning from the first load: the flushed file no longer holds the bad entries,
    // so reloading it is silent.
    EXPECT_EQ(warnings_.size(), 1u);
  }
}

TEST_F(LocalStoreTest, FailedFlushLeavesTheDiskAsItWas) {
  struct Case {
    const char* name;
    // Builds the obstacle and returns the folder the store should use.
    std::function<fs::path(const fs::path&)> prepare;
  };
  const Case cases[] = {
      {"folder path is a regular file",
       [](const fs::path& dir) {
         writeFile(dir / "saves", "not a folder");
         return dir / "saves";
       }},
      {"temp path is taken by a folder",
       [](const fs::path& dir) {
         LocalStore old(dir, "progress");
         old.set("old", 1);
         EXPECT_TRUE(old.flush());
         fs::create_directory(dir / ("progress.json.tmp-" + std::to_string(::getpid())));
         return dir;
       }},
      {"record path is a folder, so the rename fails",
       [](const fs::path& dir) {
         fs::create_directory(dir / "progress.json");
         // Gives the snapshot contents to compare, so emptying the folder to make way for the
         // record would be noticed.
         writeFile(dir / "progress.json" / "keep", "x");
         return dir;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts each case from an empty folder, since an obstacle left by the previous one could make
    // the flush fail for the wrong reason.
    fs::remove_all(dir_);
    fs::create_directory(dir_);
    warnings_.clear();

    const fs::path folder = c.prepare(dir_);
    // Taken after the obstacle is built but before the store exists, so changes made by loading
    // count as well as those made by flushing.
    const auto before = snapshot(dir_);
    LocalStore store(folder, "progress");
    store.set("new", 2);
    EXPECT_FALSE(store.flush());
    EXPECT_FALSE(warnings_.empty());
    EXPECT_EQ(snapshot(dir_), before);
    // The failure costs only the write; the value is still held in memory.
    EXPECT_EQ(store.get("new"), StoreValue{2});
  }
}

TEST_F(LocalStoreTest, LeftoverTempFromACrashIsIgnoredOnLoad) {
  writeFile(recordPath(), R"({"room": 4})");
  // Holds 5 where the record holds 4, so the loaded value tells which file was read.
  writeFile(tempPath(), R"({"room": 5, "half)");
  EXPECT_EQ(LocalStore(dir_, "progress").values(), (Record{{"room", 4}}));

  // A complete temp is still not the record: the rename that would have made it one never ran.
  fs::remove(recordPath());
  writeFile(tempPath(), R"({"room": 5})");
  LocalStore store(dir_, "progress");
  EXPECT_TRUE(store.values().empty());
  EXPECT_TRUE(warnings_.empty());

  store.set("room", 6);
  ASSERT_TRUE(store.flush());
  EXPECT_FALSE(fs::exists(tempPath()));
}

TEST_F(LocalStoreTest, RefusesValuesTheFileCouldNotGiveBack) {
  struct Case {
    const char* name;
    std::string key;
    StoreValue value;
  };
  // JSON has no number for NaN or infinity. The byte 0xff never occurs in UTF-8, and 0xc3 opens a
  // two-byte sequence that is left unfinished here.
  const Case cases[] = {
      {"not a number", "ratio", std::nan("")},
      {"infinite", "ratio", std::numeric_limits<double>::infinity()},
      {"text not UTF-8", "ratio", "\xff\xfe"s},
      {"key not UTF-8", "\xc3", 1},
  };
  LocalStore store(dir_, "progress");
  store.set("ratio", 0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    warnings_.clear();
    store.set(c.key, c.value);
    EXPECT_EQ(warnings_.size(), 1u);
  }
  // Three of the cases aim at "ratio", which already holds 0.5: a refused set must keep the old
  // value, not erase it.
  EXPECT_EQ(store.values(), (Record{{"ratio", 0.5}}));
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(LocalStore(dir_, "progress").values(), store.values());
}

}  // namespace
}  // namespace qs
