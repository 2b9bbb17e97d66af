#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "runtime/store/file_ops.hpp"

namespace qs {

// One typed value of a stored record. Numbers keep their kind: an int read back is an int.
using StoreValue = std::variant<bool, int, double, std::string, std::vector<int>>;

// A named key-value record kept as one file in a folder. The record lives in memory; flush()
// writes it to the device so that a crash at any moment leaves either the old file or the new
// one. A damaged file is reported in the log and read as an empty record.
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
  // Bytes of the current record as it would be written; 0 when the record is empty.
  [[nodiscard]] std::size_t size() const;

 private:
  void load();
  [[nodiscard]] std::filesystem::path tempPath() const;
  // Flushing an empty record: the record has no bytes, so its file goes.
  bool removeFiles();

  std::filesystem::path folder_;
  std::string name_;
  FileOps* files_;
  std::map<std::string, StoreValue> values_;
};

}  // namespace qs
