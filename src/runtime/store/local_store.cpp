#include "runtime/store/local_store.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "runtime/log.hpp"

namespace qs {
namespace {

// A saved game is a few kilobytes; anything far larger is not one.
constexpr long kMaxRecordBytes = 1 << 20;
constexpr int kMaxKeptAside = 100;

namespace fs = std::filesystem;
using Json = nlohmann::json;

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

std::string errnoText(int err) { return std::generic_category().message(err); }

// Closes on every exit path so an early failure return never leaks the descriptor.
class FileDescriptor {
 public:
  FileDescriptor(FileOps& files, int fd) : files_(files), fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) files_.close(fd_);
  }
  [[nodiscard]] int get() const { return fd_; }
  [[nodiscard]] bool valid() const { return fd_ >= 0; }
  // Reports the close error, which is where some file systems first say a write was lost.
  int release() {
    const int result = files_.close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  FileOps& files_;
  int fd_;
};

bool readAll(FileOps& files, int fd, std::string& out) {
  char buffer[4096];
  for (;;) {
    const ssize_t n = files.read(fd, buffer, sizeof buffer);
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
}

bool writeAll(FileOps& files, int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = files.write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The rename (or unlink) is only durable once the folder entry itself reaches the device.
bool syncFolder(FileOps& files, const fs::path& folder) {
  FileDescriptor dir(files, files.open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  if (!dir.valid() || files.fsync(dir.get()) != 0) {
    const int err = errno;
    logWarning("store: cannot sync folder " + folder.string() + ": " + errnoText(err));
    return false;
  }
  return true;
}

// The writer throws on text that is not UTF-8; refusing it at set() keeps flush() and size()
// total and points the log at the caller that produced the text.
bool encodable(const std::string& text) {
  try {
    (void)Json(text).dump();
    return true;
  } catch (const Json::type_error&) {
    return false;
  }
}

// Why a value cannot be written so that it reads back as the same value; empty when it can.
std::string unstorableReason(const StoreValue& value) {
  if (const auto* d = std::get_if<double>(&value); d && !std::isfinite(*d)) {
    return "the number is not finite";
  }
  if (const auto* s = std::get_if<std::string>(&value); s && !encodable(*s)) {
    return "the text is not UTF-8";
  }
  return {};
}

Json toJson(const StoreValue& value) {
  return std::visit(Overloaded{
                        [](bool b) { return Json(b); },
                        [](int i) { return Json(i); },
                        [](double d) { return Json(d); },
                        [](const std::string& s) { return Json(s); },
                        [](const std::vector<int>& list) { return Json(list); },
                    },
                    value);
}

std::optional<int> toInt(const Json& j) {
  constexpr auto lo = std::numeric_limits<int>::min();
  constexpr auto hi = std::numeric_limits<int>::max();
  if (j.is_number_unsigned()) {
    const auto u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(hi)) return std::nullopt;
    return static_cast<int>(u);
  }
  const auto i = j.get<std::int64_t>();
  if (i < lo || i > hi) return std::nullopt;
  return static_cast<int>(i);
}

// Either the value, or why the stored kind is not one this record holds.
using Decoded = std::variant<StoreValue, std::string>;

Decoded fromJson(const Json& j) {
  if (j.is_boolean()) return StoreValue{j.get<bool>()};
  if (j.is_number_integer()) {
    if (auto i = toInt(j)) return StoreValue{*i};
    return std::string("integer out of 32-bit range");
  }
  if (j.is_number_float()) return StoreValue{j.get<double>()};
  if (j.is_string()) return StoreValue{j.get<std::string>()};
  if (j.is_array()) {
    std::vector<int> list;
    list.reserve(j.size());
    for (const Json& item : j) {
      std::optional<int> i = item.is_number_integer() ? toInt(item) : std::nullopt;
      if (!i) return std::string("list holding something other than a 32-bit integer");
      list.push_back(*i);
    }
    return StoreValue{std::move(list)};
  }
  return std::string("value of unsupported kind ") + j.type_name();
}

std::string serialize(const std::map<std::string, StoreValue>& values) {
  if (values.empty()) return {};
  Json object = Json::object();
  for (const auto& [key, value] : values) object[key] = toJson(value);
  // Indented so that a player's damaged record can still be read and mended by hand.
  return object.dump(2) + "\n";
}

}  // namespace

LocalStore::LocalStore(std::filesystem::path folder, std::string name, FileOps& files)
    : folder_(std::move(folder)), name_(std::move(name)), files_(&files) {
  load();
}

std::filesystem::path LocalStore::filePath() const { return folder_ / (name_ + ".json"); }

std::filesystem::path LocalStore::tempPath() const { return folder_ / (name_ + ".json.tmp"); }

std::optional<StoreValue> LocalStore::get(const std::string& key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

void LocalStore::set(const std::string& key, StoreValue value) {
  const std::string reason = encodable(key) ? unstorableReason(value) : "the key is not UTF-8";
  if (!reason.empty()) {
    logWarning("store " + filePath().string() + ": refused key \"" + key + "\": " + reason);
    return;
  }
  values_.insert_or_assign(key, std::move(value));
}

std::size_t LocalStore::size() const { return serialize(values_).size(); }

void LocalStore::clear() {
  values_.clear();
  (void)flush();
}

bool LocalStore::flush() {
  const std::string bytes = serialize(values_);
  if (bytes.empty()) return removeFiles();

  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    logWarning("store: cannot create folder " + folder_.string() + ": " + ec.message());
    return false;
  }

  const fs::path temp = tempPath();
  FileDescriptor fd(*files_, files_->open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    const int err = errno;
    logWarning("store: cannot create " + temp.string() + ": " + errnoText(err));
    return false;
  }

  const char* failed = nullptr;
  if (!writeAll(*files_, fd.get(), bytes)) {
    failed = "write";
  } else if (files_->fsync(fd.get()) != 0) {
    failed = "sync";
  } else if (fd.release() != 0) {
    failed = "close";
  } else if (files_->rename(temp, filePath()) != 0) {
    failed = "rename into place";
  }
  if (failed != nullptr) {
    const int err = errno;
    logWarning("store: cannot " + std::string(failed) + " " + temp.string() + ": " +
               errnoText(err) + "; " + filePath().string() + " is left as it was");
    files_->unlink(temp);
    return false;
  }
  return syncFolder(*files_, folder_);
}

bool LocalStore::removeFiles() {
  bool removedAny = false;
  for (const fs::path& path : {filePath(), tempPath()}) {
    std::error_code ec;
    if (fs::remove(path, ec)) {
      removedAny = true;
    } else if (ec && ec != std::errc::not_a_directory) {  // no folder, so nothing to delete
      logWarning("store: cannot delete " + path.string() + ": " + ec.message());
      return false;
    }
  }
  return !removedAny || syncFolder(*files_, folder_);
}

void LocalStore::load() {
  const fs::path path = filePath();
  auto reject = [&path](const std::string& what) {
    logWarning("store " + path.string() + ": " + what + "; starting with an empty record");
  };
  // A record that cannot be read at all is moved out of the way, so that the next flush
  // cannot destroy what the player had.
  auto keepAside = [&path](const std::string& what) {
    std::error_code ec;
    for (int n = 0; n < kMaxKeptAside; ++n) {
      fs::path aside = path;
      aside += n == 0 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
      if (fs::exists(aside, ec)) continue;
      fs::rename(path, aside, ec);
      if (!ec) {
        logWarning("store " + path.string() + ": " + what + "; kept aside as " + aside.string() +
                   " and starting with an empty record");
        return;
      }
      break;
    }
    logWarning("store " + path.string() + ": " + what + "; starting with an empty record (it could not be kept aside)");
  };

  FileDescriptor fd(*files_, files_->open(path, O_RDONLY | O_CLOEXEC, 0));
  if (!fd.valid()) {
    const int err = errno;
    if (err == ENOENT || err == ENOTDIR) return;  // nothing saved yet
    return reject("cannot open the file: " + errnoText(err));
  }
  struct stat info {};
  std::string text;
  if (files_->fstat(fd.get(), info) != 0 || !S_ISREG(info.st_mode)) return reject("not a regular file");
  if (info.st_size > kMaxRecordBytes) return keepAside("larger than any record (" + std::to_string(info.st_size) + " bytes)");
  if (!readAll(*files_, fd.get(), text)) {
    const int err = errno;
    return reject("cannot read the file: " + errnoText(err));
  }

  Json document;
  try {
    document = Json::parse(text);
  } catch (const Json::parse_error& e) {
    return keepAside("not valid JSON (at byte " + std::to_string(e.byte) + ")");
  } catch (const Json::out_of_range&) {  // a number too large for any type
    return keepAside("not a record: it holds a number beyond any range");
  }
  if (!document.is_object()) {
    return keepAside(std::string("not a JSON object but ") + document.type_name());
  }

  std::string skipped;
  for (const auto& [key, item] : document.items()) {
    Decoded decoded = fromJson(item);
    if (auto* value = std::get_if<StoreValue>(&decoded)) {
      values_.emplace(key, std::move(*value));
    } else {
      if (!skipped.empty()) skipped += ", ";
      skipped += "\"" + key + "\" (" + std::get<std::string>(decoded) + ")";
    }
  }
  if (!skipped.empty()) {
    logWarning("store " + path.string() + ": skipped damaged keys " + skipped +
               "; the other keys are kept");
  }
}

}  // namespace qs
