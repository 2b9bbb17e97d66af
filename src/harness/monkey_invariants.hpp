#pragma once

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace qs {

class Harness;

// What must hold after every event of random play; each check returns what broke, or empty.
class InvariantWatch {
 public:
  explicit InvariantWatch(Harness& harness) : h_(harness) {}

  std::string check();
  // The process ended and a new one started: times and sounds begin again.
  void restarted();
  // Every saved field as the record on the device holds it, taken before a restart.
  [[nodiscard]] nlohmann::json savedRecord() const;
  // After continue: every field of `record` has come back.
  std::string restoredFrom(const nlohmann::json& record);

 private:
  std::string checkBar();
  std::string checkCounters();
  std::string checkFlags();
  std::string checkClockAndMusic();
  std::string checkInputLock();

  Harness& h_;
  std::map<std::string, bool> flags_;  // progress flags seen after the last event, while in a view
  bool flagsKnown_ = false;
  int clockBaseSeconds_ = 0;
  double clockBaseMs_ = 0;
  double lockedSinceMs_ = -1;
  std::size_t soundsBefore_ = 0;  // sounds of ended processes are not playing
};

}  // namespace qs
