#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/store/file_ops.hpp"
#include "runtime/store/folder_lock.hpp"

namespace qs {

// One typed value of a stored record. Numbers keep their kind: an int read back is an int.
using StoreValue = std::variant<bool, int, double, std::string, std::vector<int>>;

// A named key-value record kept as one file in a folder. The record lives in memory; flush()
// writes it to the device so that a crash at any moment leaves either the old file or the new
// one. A file that cannot be used is reported in the log, moved aside for the player and read as
// an empty record. While another process writes into the same folder, this one reads but never
// writes (the log says so once).
class LocalStore {
 public:
  LocalStore(std::filesystem::path folder, std::string name, FileOps& files = posixFileOps());

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] std::filesystem::path filePath() const;

  [[nodiscard]] std::optional<StoreValue> get(const std::string& key) const;
  void set(const std::string& key, StoreValue value);
  [[nodiscard]] bool contains(const std::string& key) const { return values_.contains(key); }
  [[nodiscard]] const std::map<std::string, StoreValue>& values() const { return values_; }

  // Writes the whole record to the device; false (and a log line) when that failed.
  bool flush();
  // Empties the record and deletes its file.
  void clear();
  // Moves the file out of the way whole, for a record the caller could not use, and empties the
  // record; nothing is deleted.
  void setAside(const std::string& why);
  // False while another copy of the game holds the folder: flushes then leave the device alone.
  [[nodiscard]] bool saving() const { return lock_->state() != FolderLock::State::Elsewhere; }
  // Bytes of the current record as it would be written; 0 when the record is empty.
  [[nodiscard]] std::size_t size() const;

 private:
  void load();
  // Where the record's bytes go: the file a link in its place names, or the place itself.
  [[nodiscard]] std::filesystem::path target() const;
  // Flushing an empty record: the record has no bytes, so its file goes.
  bool removeFiles();
  // Moves the file aside; false (and nothing moved) when it could not be.
  bool moveAside(const std::string& what);
  [[nodiscard]] bool writable();

  std::filesystem::path folder_;
  std::string name_;
  FileOps* files_;
  std::shared_ptr<FolderLock> lock_;
  std::map<std::string, StoreValue> values_;
};

}  // namespace qs
