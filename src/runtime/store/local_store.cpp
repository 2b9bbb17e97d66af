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

const char* fileKind(mode_t mode) {
  if (S_ISFIFO(mode)) return "a named pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something else";
}

fs::path tempName(const fs::path& file) {
  fs::path temp = file;
  temp += ".tmp-" + std::to_string(::getpid());
  return temp;
}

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
    : folder_(std::move(folder)), name_(std::move(name)), files_(&files), lock_(FolderLock::of(files, folder_)) {
  load();
}

std::filesystem::path LocalStore::filePath() const { return folder_ / (name_ + ".json"); }

std::filesystem::path LocalStore::target() const {
  const fs::path path = filePath();
  std::error_code ec;
  if (!fs::is_symlink(path, ec)) return path;
  // The player (or a sync tool) keeps the record elsewhere: write there, keep the link.
  fs::path named = fs::weakly_canonical(path, ec);
  return ec ? path : named;
}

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

void LocalStore::setAside(const std::string& why) {
  values_.clear();
  std::error_code ec;
  if (writable() && fs::symlink_status(filePath(), ec).type() != fs::file_type::not_found) (void)moveAside(why);
}

bool LocalStore::writable() {
  if (lock_->retry() != FolderLock::State::Elsewhere) return true;
  logDebug("store " + filePath().string() + ": not written, another copy of the game holds the folder");
  return false;
}

bool LocalStore::flush() {
  const std::string bytes = serialize(values_);
  if (!writable()) return false;
  if (bytes.empty()) return removeFiles();

  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (ec) {
    logWarning("store: cannot create folder " + folder_.string() + ": " + ec.message());
    return false;
  }
  if (!writable()) return false;  // the folder is new, and another copy may have been first

  const fs::path file = target();
  // A name of this process's own: a second copy on a folder that cannot be locked must not
  // truncate the file this one is writing.
  const fs::path temp = tempName(file);
  FileDescriptor fd(*files_, files_->open(temp, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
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
  } else if (files_->rename(temp, file) != 0) {
    failed = "rename into place";
  }
  if (failed != nullptr) {
    const int err = errno;
    logWarning("store: cannot " + std::string(failed) + " " + temp.string() + ": " +
               errnoText(err) + "; " + file.string() + " is left as it was");
    files_->unlink(temp);
    return false;
  }
  return syncFolder(*files_, file.parent_path());
}

bool LocalStore::removeFiles() {
  const fs::path file = target();
  std::vector<fs::path> doomed;
  std::error_code ec;
  // Only a plain file is a record to delete; anything else in its place was kept aside on
  // load or is not ours.
  if (fs::is_regular_file(file, ec)) doomed.push_back(file);
  // Temporary files left by any process that died mid-flush, whatever its number.
  for (const fs::path& folder : {folder_, file.parent_path()}) {
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      const std::string entry = it->path().filename().string();
      if (entry.starts_with(file.filename().string() + ".tmp") && it->is_regular_file(ec)) doomed.push_back(it->path());
    }
    ec.clear();
  }
  bool removedAny = false;
  for (const fs::path& path : doomed) {
    if (fs::remove(path, ec)) {
      removedAny = true;
    } else if (ec) {
      logWarning("store: cannot delete " + path.string() + ": " + ec.message());
      return false;
    }
  }
  return !removedAny || syncFolder(*files_, file.parent_path());
}

// A record that cannot be used is moved out of the way, so that the next flush cannot destroy
// what the player had.
bool LocalStore::moveAside(const std::string& what) {
  const fs::path path = filePath();
  std::error_code ec;
  for (int n = 0; n < kMaxKeptAside; ++n) {
    fs::path aside = path;
    aside += n == 0 ? std::string(".damaged") : ".damaged-" + std::to_string(n);
    if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
    fs::rename(path, aside, ec);
    if (ec) break;
    logWarning("store " + path.string() + ": " + what + "; kept aside as " + aside.string() +
               " and starting with an empty record");
    return true;
  }
  logWarning("store " + path.string() + ": " + what + "; starting with an empty record (it could not be kept aside" +
             (ec ? ": " + ec.message() : std::string()) + ")");
  return false;
}

void LocalStore::load() {
  const fs::path path = filePath();
  auto keepAside = [this, &path](const std::string& what) {
    if (saving()) return (void)moveAside(what);
    logWarning("store " + path.string() + ": " + what + "; left in place for the copy of the game that holds the folder");
  };

  // Without waiting: a named pipe or a device in the record's place would block a plain open
  // before anything could look at what it is. Links are followed to the file they name.
  FileDescriptor fd(*files_, files_->open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC, 0));
  if (!fd.valid()) {
    const int err = errno;
    if (err == ENOENT) return;  // nothing saved yet (or a link to a file not made yet)
    if (err == ENOTDIR) return;  // no folder: nothing can be saved there either
    return keepAside("cannot open the file: " + errnoText(err));
  }
  struct stat info {};
  std::string text;
  if (files_->fstat(fd.get(), info) != 0) return keepAside("cannot tell what the file is");
  // A folder by that name was made by someone on purpose: it is left alone, and saves fail.
  if (S_ISDIR(info.st_mode)) return logWarning("store " + path.string() + ": a folder stands where the record goes; nothing is saved until it is moved");
  if (!S_ISREG(info.st_mode)) return keepAside(std::string("not a regular file but ") + fileKind(info.st_mode));
  if (info.st_size > kMaxRecordBytes) return keepAside("larger than any record (" + std::to_string(info.st_size) + " bytes)");
  if (!readAll(*files_, fd.get(), text)) {
    const int err = errno;
    return keepAside("cannot read the file: " + errnoText(err));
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
