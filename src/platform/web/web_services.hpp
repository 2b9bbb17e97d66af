#pragma once

#include <optional>
#include <string>
#include <vector>

#include "runtime/network.hpp"
#include "runtime/services/services.hpp"
#include "runtime/store/file_ops.hpp"

namespace qs {

// Links open in a new tab. The game addresses its own pages as files of its content folder,
// which the site serves at the same path below its own address.
class WebBrowser : public Browser {
 public:
  void open(const std::string& address) override;
  [[nodiscard]] static std::string siteAddress(const std::string& address);
};

// The one network the browser tells of.
class WebNetwork : public NetworkInfo {
 public:
  [[nodiscard]] std::optional<std::vector<NetworkInterface>> interfaces() const override;
};

// The device's file operations on a folder kept in the browser's storage: every change that
// ends a write (a rename into place, a removal) is handed on to the storage at once.
class LastingFileOps final : public FileOps {
 public:
  int open(const std::filesystem::path& path, int flags, mode_t mode) override { return device().open(path, flags, mode); }
  ssize_t read(int fd, void* buffer, std::size_t size) override { return device().read(fd, buffer, size); }
  ssize_t write(int fd, const void* bytes, std::size_t size) override { return device().write(fd, bytes, size); }
  int fsync(int fd) override { return device().fsync(fd); }
  int fstat(int fd, struct stat& info) override { return device().fstat(fd, info); }
  int close(int fd) override { return device().close(fd); }
  int rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  int unlink(const std::filesystem::path& path) override;
  int lockExclusive(int fd) override { return device().lockExclusive(fd); }

 private:
  static FileOps& device() { return posixFileOps(); }
};

}  // namespace qs
