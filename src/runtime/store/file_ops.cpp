/*
 * Passes the store's file operations straight to the POSIX calls, with no retries, so callers
 * handle EINTR, short writes and errno themselves.
 */
#include "runtime/store/file_ops.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <unistd.h>

namespace qs {
namespace {

class PosixFileOps final : public FileOps {
 public:
  int open(const std::filesystem::path& path, int flags, mode_t mode) override { return ::open(path.c_str(), flags, mode); }
  ssize_t read(int fd, void* buffer, std::size_t size) override { return ::read(fd, buffer, size); }
  ssize_t write(int fd, const void* bytes, std::size_t size) override { return ::write(fd, bytes, size); }
  int fsync(int fd) override { return ::fsync(fd); }
  int fstat(int fd, struct stat& info) override { return ::fstat(fd, &info); }
  int close(int fd) override { return ::close(fd); }
  // Replaces an existing target in one step, so a flush leaves either the old record or the new
  // one.
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    return ::rename(from.c_str(), to.c_str());
  }
  int unlink(const std::filesystem::path& path) override { return ::unlink(path.c_str()); }
  // The lock lasts while the descriptor stays open, so FolderLock keeps its own until destruction.
  int lockExclusive(int fd) override { return ::flock(fd, LOCK_EX | LOCK_NB); }
};

}  // namespace

FileOps& posixFileOps() {
  static PosixFileOps ops;
  return ops;
}

}  // namespace qs
