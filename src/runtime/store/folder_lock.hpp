#pragma once

#include <filesystem>
#include <memory>

#include "runtime/store/file_ops.hpp"

namespace qs {

// One process at a time may write into a store folder: a second copy of the game on the same
// folder would otherwise interleave its saves with the first one's. Every store of this process
// in the folder shares one lock, taken when the first of them opens and let go with the last.
class FolderLock {
 public:
  enum class State {
    Held,       // this process may write here
    Elsewhere,  // another process holds the folder: read, never write
    Absent,     // no folder yet (or none that can be locked); asked again before a write
  };

  // The lock of `folder` this process has, taken now when it has none.
  static std::shared_ptr<FolderLock> of(FileOps& files, const std::filesystem::path& folder);

  FolderLock(FileOps& files, std::filesystem::path folder);
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  [[nodiscard]] State state() const { return state_; }
  // Tries again when the folder was absent, as it is before the first save ever.
  State retry();

 private:
  void take();

  FileOps& files_;
  std::filesystem::path folder_;
  int fd_ = -1;
  State state_ = State::Absent;
};

}  // namespace qs
