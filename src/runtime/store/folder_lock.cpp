#include "runtime/store/folder_lock.hpp"

#include <fcntl.h>

#include <cerrno>
#include <map>
#include <system_error>

#include "runtime/log.hpp"

namespace qs {

std::shared_ptr<FolderLock> FolderLock::of(FileOps& files, const std::filesystem::path& folder) {
  // Keyed by the absolute path: two spellings of one folder must not lock against each other.
  static std::map<std::filesystem::path, std::weak_ptr<FolderLock>> live;
  std::error_code ec;
  std::filesystem::path key = std::filesystem::absolute(folder, ec).lexically_normal();
  if (ec) key = folder;
  if (auto held = live[key].lock()) return held;
  auto made = std::make_shared<FolderLock>(files, folder);
  live[key] = made;
  return made;
}

FolderLock::FolderLock(FileOps& files, std::filesystem::path folder) : files_(files), folder_(std::move(folder)) {
  take();
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) files_.close(fd_);
}

FolderLock::State FolderLock::retry() {
  if (state_ == State::Absent) take();
  return state_;
}

// The folder itself is locked, so no file of ours appears in it before the first save.
void FolderLock::take() {
  const int fd = files_.open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  if (fd < 0) return;  // no folder yet: nothing to guard until one is made
  if (files_.lockExclusive(fd) == 0) {
    fd_ = fd;
    state_ = State::Held;
    return;
  }
  const int err = errno;
  files_.close(fd);
  if (err == EWOULDBLOCK) {
    state_ = State::Elsewhere;
    logWarning("store " + folder_.string() +
               ": another copy of the game is using this folder; this copy saves nothing until it is started alone");
  } else {
    // A file system without locks still keeps one copy's saves whole; only two at once are unguarded.
    state_ = State::Held;
    logInfo("store " + folder_.string() + ": the folder cannot be locked (" + std::generic_category().message(err) +
            "); saving without a lock");
  }
}

}  // namespace qs
