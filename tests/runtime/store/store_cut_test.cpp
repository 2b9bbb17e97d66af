#include <fcntl.h>
#include <sys/file.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "runtime/store/local_store.hpp"
#include "support/log_capture.hpp"
#include "support/temp_folder.hpp"

namespace qs {
namespace {

namespace fs = std::filesystem;
using Record = std::map<std::string, StoreValue>;

enum class Damage { Dropped, Torn, Garbage };

// Stands between the store and the device and keeps a model of what the device holds for
// sure (synced) beside what only the cache holds. The cut-th step of a flush (a write, a
// sync or a rename) never happens, and nothing after it: the process is gone.
class CuttingFiles final : public FileOps {
 public:
  CuttingFiles(fs::path folder, int cutAt, std::size_t writeChunk) : folder_(std::move(folder)), cutAt_(cutAt), chunk_(writeChunk) {
    for (const auto& entry : fs::directory_iterator(folder_)) {
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      cached_[entry.path().filename()] = durable_[entry.path().filename()] = newFile(bytes, bytes);
    }
  }

  int open(const fs::path& path, int flags, mode_t mode) override {
    if (dead_) return failed();
    const int fd = ::open(path.c_str(), flags, mode);
    if (fd < 0) return fd;
    if (flags & O_DIRECTORY) fileOf_[fd] = kFolder;
    else if (flags & O_TRUNC) fileOf_[fd] = cached_[path.filename()] = newFile("", "");
    else if (auto it = cached_.find(path.filename()); it != cached_.end()) fileOf_[fd] = it->second;
    return fd;
  }
  ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
  int fstat(int fd, struct stat& info) override { return ::fstat(fd, &info); }
  ssize_t write(int fd, const void* bytes, std::size_t size) override {
    if (!step("write")) return failed();
    // Short writes, as a device may give, so that a flush has many steps to cut.
    const ssize_t n = ::write(fd, bytes, std::min(size, chunk_));
    if (n > 0) files_[static_cast<std::size_t>(fileOf_.at(fd))].cached.append(static_cast<const char*>(bytes), static_cast<std::size_t>(n));
    return n;
  }
  int fsync(int fd) override {
    const int file = fileOf_.at(fd);
    if (!step(file == kFolder ? "sync folder" : "sync")) return failed();
    if (file == kFolder) durable_ = cached_;
    else files_[static_cast<std::size_t>(file)].durable = files_[static_cast<std::size_t>(file)].cached;
    return 0;  // the model is the device here; the real one need not wait
  }
  int close(int fd) override {
    fileOf_.erase(fd);
    return ::close(fd);  // a dead process's descriptors close too
  }
  int rename(const fs::path& from, const fs::path& to) override {
    if (!step("rename")) return failed();
    cached_[to.filename()] = cached_.at(from.filename());
    cached_.erase(from.filename());
    return ::rename(from.c_str(), to.c_str());
  }
  int unlink(const fs::path& path) override {
    if (dead_) return failed();
    cached_.erase(path.filename());
    return ::unlink(path.c_str());
  }
  int lockExclusive(int fd) override { return dead_ ? failed() : ::flock(fd, LOCK_EX | LOCK_NB); }

  [[nodiscard]] int steps() const { return steps_; }
  [[nodiscard]] const std::vector<std::string>& order() const { return order_; }
  // The folders a restart may find: the synced one, and the cached one when it differs.
  [[nodiscard]] std::vector<std::map<fs::path, int>> possibleFolders() const {
    if (durable_ == cached_) return {durable_};
    return {durable_, cached_};
  }

  // Lays the folder out as the device holds it after the cut: synced bytes stand, the rest of
  // each file is lost, cut short or overwritten with garbage.
  void layOut(const std::map<fs::path, int>& folder, Damage damage, std::mt19937& random) const {
    for (const auto& entry : fs::directory_iterator(folder_)) fs::remove(entry.path());
    for (const auto& [name, file] : folder) {
      const File& f = files_[static_cast<std::size_t>(file)];
      std::string bytes = f.durable;
      if (f.cached.size() > f.durable.size()) {
        const std::string unsynced = f.cached.substr(f.durable.size());
        if (damage == Damage::Torn) bytes += unsynced.substr(0, unsynced.size() / 2);
        if (damage == Damage::Garbage)
          for (std::size_t i = 0; i < unsynced.size(); ++i) bytes += static_cast<char>(random() & 0xff);
      }
      std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
  }

 private:
  static constexpr int kFolder = -1;
  struct File {
    std::string cached, durable;
  };

  int newFile(std::string cached, std::string durable) {
    files_.push_back({std::move(cached), std::move(durable)});
    return static_cast<int>(files_.size()) - 1;
  }
  bool step(const char* what) {
    if (dead_ || ++steps_ == cutAt_) {
      dead_ = true;
      return false;
    }
    if (order_.empty() || order_.back() != what) order_.emplace_back(what);
    return true;
  }
  static int failed() {
    errno = EIO;
    return -1;
  }

  fs::path folder_;
  int cutAt_;
  std::size_t chunk_;
  bool dead_ = false;
  int steps_ = 0;
  std::vector<std::string> order_;
  std::vector<File> files_;
  std::map<fs::path, int> cached_, durable_;  // name in the folder -> file
  std::map<int, int> fileOf_;                 // open descriptor -> file, or kFolder
};

Record recordWith(int n) {
  return {{"lastFrame", n}, {"array", std::vector<int>{n, 7, 12}}, {"pad", std::string(300 + 40 * n, 'a' + static_cast<char>(n))}};
}

void writeRecord(const fs::path& folder, const Record& record) {
  LocalStore store(folder, "quarvel");
  for (const auto& [k, v] : record) store.set(k, v);
  ASSERT_TRUE(store.flush());
}

TEST(StoreCut, AFlushIsWriteThenSyncThenRenameThenSyncOfTheFolder) {
  test::TempFolder folder;
  CuttingFiles files(folder.path(), 0, 64);
  LocalStore store(folder.path(), "quarvel", files);
  for (const auto& [k, v] : recordWith(1)) store.set(k, v);
  ASSERT_TRUE(store.flush());
  EXPECT_EQ(files.order(), (std::vector<std::string>{"write", "sync", "rename", "sync folder"}));
}

// After a cut at every step of a flush, with every way the unsynced bytes can be lost, a
// restart loads exactly the record before the flush or the one it wrote.
TEST(StoreCut, EveryCutLeavesTheOldRecordOrTheNew) {
  const struct {
    const char* what;
    bool oldOnDevice;
    std::size_t writeChunk;
  } cases[] = {{"first flush, short writes", false, 7}, {"replacing a record, short writes", true, 7},
               {"replacing a record, whole writes", true, 1 << 16}};
  std::mt19937 random(20261223);
  int cuts = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempFolder folder;
    const Record before = c.oldOnDevice ? recordWith(1) : Record{};
    const Record after = recordWith(2);
    // An uncut flush counts the steps there are to cut.
    CuttingFiles counting(folder.path(), 0, c.writeChunk);
    {
      LocalStore store(folder.path(), "quarvel", counting);
      for (const auto& [k, v] : after) store.set(k, v);
      ASSERT_TRUE(store.flush());
    }
    const int steps = counting.steps();
    for (int cut = 1; cut <= steps; ++cut) {
      folder.reset();
      if (c.oldOnDevice) writeRecord(folder.path(), before);
      CuttingFiles files(folder.path(), cut, c.writeChunk);
      {
        test::LogCapture quiet;
        LocalStore store(folder.path(), "quarvel", files);
        for (const auto& [k, v] : after) store.set(k, v);
        EXPECT_FALSE(store.flush()) << "cut " << cut;
      }
      ++cuts;
      for (const auto& layout : files.possibleFolders())
        for (Damage damage : {Damage::Dropped, Damage::Torn, Damage::Garbage}) {
          files.layOut(layout, damage, random);
          test::LogCapture log;
          const Record loaded = LocalStore(folder.path(), "quarvel").values();
          EXPECT_TRUE(loaded == before || loaded == after) << "cut " << cut << " damage " << static_cast<int>(damage);
          EXPECT_TRUE(log.lines.empty()) << "cut " << cut << ": " << log.lines.front();
        }
    }
    EXPECT_GT(steps, c.writeChunk < 100 ? 40 : 3) << "every write, sync and rename was cut";
  }
  EXPECT_GT(cuts, 100);
}

}  // namespace
}  // namespace qs
