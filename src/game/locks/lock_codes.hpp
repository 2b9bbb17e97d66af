#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace qs::game {

// The code of every lock, read from `codes.json` in the content folder: the one table that the
// locks, the drawn clues and the walkthrough share.
class LockCodes {
 public:
  static constexpr const char* kFileName = "codes.json";

  // Reads what it can; every problem is appended, naming the entry. A lock whose code is
  // missing or damaged has none, and stays shut.
  static LockCodes load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems);
  // The same, with the problems in the log.
  static LockCodes loadLogged(const std::filesystem::path& assetsDir);

  // The frame each dial must show, d1 first; empty for a lock without a code.
  [[nodiscard]] const std::vector<int>& dials(const std::string& lock) const;
  // The buttons pressed in order; empty for a lock without a code.
  [[nodiscard]] const std::vector<std::string>& presses(const std::string& lock) const;
  [[nodiscard]] const std::map<std::string, std::vector<int>>& allDials() const { return dials_; }
  [[nodiscard]] const std::map<std::string, std::vector<std::string>>& allPresses() const { return presses_; }

 private:
  std::map<std::string, std::vector<int>> dials_;
  std::map<std::string, std::vector<std::string>> presses_;
};

}  // namespace qs::game
