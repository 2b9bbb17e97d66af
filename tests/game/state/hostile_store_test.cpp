/*
 * Lays something odd where the game keeps its record, such as a pipe, a link, a folder, extreme
 * values or a lock held elsewhere, then plays on from the title page. Each case names how to lay
 * it, what the log must say, whether continue is offered, and what must be true after one pickup.
 * One fixture serves the whole table, so the loop clears the folder, the lock and the harness
 * between cases. The files are looked at directly on disk, apart from the game's own store.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "game/state/my_var.hpp"
#include "support/game_fixture.hpp"
#include "support/log_capture.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;
using Record = std::map<std::string, StoreValue>;

// Follows links, and gives an empty string when the file cannot be opened.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tells the kind of the entry itself: a link to /dev/zero is a symlink here, where fs::status
// would report the device behind it.
fs::file_type kindOf(const fs::path& path) { return fs::symlink_status(path).type(); }

// A long game: the first `flags` progress flags set, in a view to continue from.
Record longGame(StoreValue lastFrame, int flags = 93) {
  Record r{{"lastFrame", lastFrame}, {"timerunss", 600}};
  // The count is tested last, so only saved Boolean fields use it up: with flags = 2 the first two
  // of them are set, whatever other fields stand between.
  for (const game::FieldInfo& f : game::MyVar::fields())
    if (f.saved && f.type == game::FieldType::Boolean && flags-- > 0) r[std::string(f.name)] = true;
  return r;
}

// Whatever the device holds in the record's place, the game starts, says what it met, and
// the player's record stays whole: in place, or moved aside, never deleted.
class HostileStore : public test::GameFixture {
 public:  // the cases' lambdas reach in through the fixture
  using GameFixture::folder;
  using GameFixture::main;
  fs::path record() const { return folder.path() / "quarvel.json"; }
  fs::path aside() const { return folder.path() / "quarvel.json.damaged"; }
  void write(const Record& r, const fs::path& file) const {
    fs::create_directories(file.parent_path());
    // The store takes a folder and a name without its extension, so synced/mine.json is written as
    // "mine" in "synced".
    LocalStore store(file.parent_path(), file.stem().string());
    for (const auto& [k, v] : r) store.set(k, v);
    ASSERT_TRUE(store.flush());
  }
  void write(const Record& r) const { write(r, record()); }
  // Another copy of the game, as the kernel sees it: a lock on the folder from elsewhere.
  void holdTheFolder() {
    // A flock belongs to the opened descriptor, not to the process, so this separate open
    // conflicts with the game's own lock even though both are in one process.
    otherCopy = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // LOCK_NB makes a folder already locked fail here at once instead of hanging the test.
    ASSERT_EQ(::flock(otherCopy, LOCK_EX | LOCK_NB), 0);
  }
  void TearDown() override {
    if (otherCopy >= 0) ::close(otherCopy);
  }
  // -1 while no lock is held; closing the descriptor lets the lock go.
  int otherCopy = -1;
};

TEST_F(HostileStore, EachOddRecordIsToldAndKeptWhileTheGamePlaysOn) {
  struct Case {
    const char* what;
    std::function<void(HostileStore&)> lay;
    const char* said;  // in the log
    bool continues;    // the title page offers continue
    // After the title page (and continue, when offered) and one pickup in a new or continued game.
    std::function<void(HostileStore&, Harness&)> check;
  };
  // The lambdas capture nothing and get the fixture passed in, so an ASSERT inside one ends that
  // lambda only. On the two overflow cases: the score is 7 times the seconds, and 7 * 306783378 =
  // 2147483646 still fits a 32-bit int while one second more would not. Both are cut to the
  // clock's limit all the same.
  const Case cases[] = {
      {"seconds that would overflow the score",
       [](HostileStore& t) { t.write({{"lastFrame", 4}, {"timerunss", 2147483646}, {"score", -14}}); },
       "timerunss 2147483646 is more than the clock shows", true,
       [](HostileStore& t, Harness& h) {
         h.advance(3000);
         // The clock stops at 999:59, which is 999 * 60 + 59 = 59999 seconds, so three more
         // seconds change nothing.
         EXPECT_EQ(t.main().timerunss, 59999);
         EXPECT_EQ(t.main().score, 7 * 59999);
         EXPECT_EQ(t.main().min + ":" + t.main().sec, "999:59");
       }},
      {"seconds one short of the score's overflow",
       [](HostileStore& t) { t.write({{"lastFrame", 4}, {"timerunss", 306783378}}); },
       "timerunss 306783378", true,
       [](HostileStore& t, Harness&) { EXPECT_EQ(t.main().score, 7 * 59999); }},
      {"a named pipe",
       [](HostileStore& t) { ASSERT_EQ(::mkfifo(t.record().c_str(), 0644), 0); },
       "not a regular file but a named pipe; kept aside", false,
       [](HostileStore& t, Harness&) {
         // The pipe itself was moved aside, and a regular file now stands in its place.
         EXPECT_EQ(kindOf(t.aside()), fs::file_type::fifo);
         EXPECT_EQ(kindOf(t.record()), fs::file_type::regular) << "the new game saves as usual";
       }},
      {"a link to a device",
       [](HostileStore& t) { fs::create_symlink("/dev/zero", t.record()); },
       "a device; kept aside", false,
       [](HostileStore& t, Harness&) { EXPECT_EQ(fs::read_symlink(t.aside()), "/dev/zero"); }},
      {"a link that names itself",
       [](HostileStore& t) { fs::create_symlink("quarvel.json", t.record()); },
       "cannot open the file", false,
       [](HostileStore& t, Harness&) { EXPECT_EQ(kindOf(t.aside()), fs::file_type::symlink); }},
      {"a folder where the record goes",
       [](HostileStore& t) { fs::create_directory(t.record()); },
       "a folder stands where the record goes", false,
       [](HostileStore& t, Harness&) { EXPECT_EQ(kindOf(t.record()), fs::file_type::directory); }},
      {"a link to the record kept elsewhere",
       [](HostileStore& t) {
         t.write(longGame(5), t.folder.path() / "synced" / "mine.json");
         // The target is relative to the folder that holds the link, so it names the file just
         // written.
         fs::create_symlink("synced/mine.json", t.record());
       },
       "", true,
       [](HostileStore& t, Harness& h) {
         EXPECT_EQ(h.main().currentLabel(), "f1");
         EXPECT_EQ(kindOf(t.record()), fs::file_type::symlink) << "the link stays";
         // The record as laid has no "array" key, so finding one shows that the pickup was saved
         // through the link.
         EXPECT_NE(readFile(t.folder.path() / "synced" / "mine.json").find("\"array\""), std::string::npos)
             << "the save went to the file the link names";
       }},
      {"a view written as 4.0",
       [](HostileStore& t) { t.write(longGame(4.0)); },
       "", true,
       [](HostileStore& t, Harness& h) {
         // The fraction 4.0 is taken as view 4, the one labelled "main".
         EXPECT_EQ(h.main().currentLabel(), "main");
         EXPECT_TRUE(h.game().vars.wall_seen1);
         EXPECT_EQ(t.main().timerunss, 600);
       }},
      {"a long game with a view out of range",
       [](HostileStore& t) { t.write(longGame(99)); },
       "a saved game with no view to continue from; kept aside", false,
       [](HostileStore& t, Harness&) {
         // Looked for in the file kept aside, because by now the new game has saved a record of
         // its own.
         EXPECT_NE(readFile(t.aside()).find("\"lastFrame\": 99"), std::string::npos) << "the new game did not erase it";
       }},
      {"another copy of the game on the same folder",
       [](HostileStore& t) {
         // The record is written before the lock is taken, since the store that writes it needs
         // the folder too.
         t.write(longGame(4));
         t.holdTheFolder();
       },
       "another copy of the game is using this folder", true,
       [](HostileStore& t, Harness&) {
         // The pickup would have added an "array" key, as it does in the linked case above.
         EXPECT_EQ(readFile(t.record()).find("\"array\""), std::string::npos) << "the other copy's record is untouched";
       }},
      {"one item a hundred thousand times",
       [](HostileStore& t) { t.write({{"lastFrame", 4}, {"array", std::vector<int>(100'000, 3)}}); },
       "item 3 of array is unusable", true,
       [](HostileStore& t, Harness&) { EXPECT_EQ(t.main().array, (std::vector<int>{7, 3})); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.reset();
    if (otherCopy >= 0) ::close(otherCopy);
    // Marks the lock as gone, so that TearDown does not close the same descriptor number a second
    // time.
    otherCopy = -1;
    c.lay(*this);
    // Listens from Info up, and from before the start, when the record is first met.
    test::LogCapture log(LogLevel::Info);
    Harness& h = startAtTitle();
    ASSERT_EQ(shown("loadbtn"), c.continues);
    if (c.continues) {
      ASSERT_EQ(h.tap("loadbtn"), "");
      h.advance(200);
      ASSERT_TRUE(h.settle());
    } else {
      playIntoMain();
    }
    EXPECT_TRUE(log.mentions(c.said)) << (log.lines.empty() ? "(nothing said)" : log.lines.front());
    // The new item goes to the front, so a record of repeated 3s ends as {7, 3}.
    h.game().inventory.subtakeInv(7);  // a pickup flushes at once
    ASSERT_TRUE(h.settle());
    h.runtime().app().raise(AppEvent::Deactivate);
    c.check(*this, h);
    // Ends this game before the next turn resets the folder under it; h must not be used after
    // this.
    harness.reset();
  }
}

}  // namespace
}  // namespace qs
