#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>

namespace qs {

// The file operations the store makes, with POSIX meanings and errno on failure, so that a
// test can stand between the store and the device and cut a flush anywhere.
class FileOps {
 public:
  virtual ~FileOps() = default;
  virtual int open(const std::filesystem::path& path, int flags, mode_t mode) = 0;
  virtual ssize_t read(int fd, void* buffer, std::size_t size) = 0;
  virtual ssize_t write(int fd, const void* bytes, std::size_t size) = 0;
  virtual int fsync(int fd) = 0;
  virtual int fstat(int fd, struct stat& info) = 0;
  virtual int close(int fd) = 0;
  virtual int rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual int unlink(const std::filesystem::path& path) = 0;
  // An exclusive lock on the open file that does not wait: EWOULDBLOCK while another holds it.
  virtual int lockExclusive(int fd) = 0;
};

// The device itself.
FileOps& posixFileOps();

}  // namespace qs
