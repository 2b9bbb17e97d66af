/*
 * Turns the JSON table of lock codes into two maps, frame lists for dial locks and button names
 * for sequence locks. Each entry is checked on its own, so a bad one costs only its own lock the
 * code and adds a line to the problems. An unreadable file or a root that is no object leaves both
 * maps empty. Looking up a name without an entry gives an empty list, which the locks take as
 * having no code.
 */
#include "game/locks/lock_codes.hpp"

#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/log.hpp"

namespace qs::game {
namespace {

using nlohmann::json;

// A dial code: a non-empty list of frame numbers from 1.
bool readDials(const json& value, std::vector<int>& out) {
  if (!value.is_array() || value.empty()) return false;
  for (const json& v : value) {
    // The range is tested as long long before the value is narrowed to int, so a number too large
    // for int is refused instead of wrapping.
    if (!v.is_number_integer() || v.get<long long>() < 1 || v.get<long long>() > 10000) return false;
    // On a later failure the numbers already added stay in out, so the caller must drop the list
    // when the result is false.
    out.push_back(v.get<int>());
  }
  return true;
}

bool readPresses(const json& value, std::vector<std::string>& out) {
  if (!value.is_array() || value.empty()) return false;
  for (const json& v : value) {
    if (!v.is_string() || v.get<std::string>().empty()) return false;
    out.push_back(v.get<std::string>());
  }
  return true;
}

}  // namespace

LockCodes LockCodes::load(const std::filesystem::path& assetsDir, std::vector<std::string>& problems) {
  LockCodes codes;
  const std::filesystem::path file = assetsDir / kFileName;
  std::ifstream in(file);
  if (!in) {
    problems.push_back(file.string() + ": cannot be read; no lock can open");
    return codes;
  }
  // The last argument turns exceptions off: broken JSON comes back as a discarded value, which is
  // no object and so ends in the next test.
  const json root = json::parse(in, nullptr, false);
  if (!root.is_object()) {
    problems.push_back(file.string() + ": not a JSON object; no lock can open");
    return codes;
  }
  const std::string where = std::string(kFileName) + ": ";
  if (const auto d = root.find("dials"); d != root.end() && d->is_object()) {
    for (const auto& [lock, value] : d->items()) {
      std::vector<int> frames;
      if (readDials(value, frames)) codes.dials_[lock] = std::move(frames);
      else problems.push_back(where + "the dials of '" + lock + "' are not a list of frame numbers from 1");
    }
  } else {
    problems.push_back(where + "has no object 'dials'");
  }
  if (const auto s = root.find("sequences"); s != root.end() && s->is_object()) {
    // A name takes that lock's code; it is followed once, so the table names each code once.
    for (const auto& [lock, value] : s->items()) {
      // If A is given as "B" and B as ["m1", "m2"], A gets the presses m1, m2. If B is itself a
      // name, readPresses meets a string instead of a list and A is reported; an unknown name
      // leaves code null and is reported too.
      const json* code = &value;
      if (value.is_string()) {
        const auto other = s->find(value.get<std::string>());
        code = other != s->end() ? &*other : nullptr;
      }
      std::vector<std::string> presses;
      if (code && readPresses(*code, presses)) codes.presses_[lock] = std::move(presses);
      else problems.push_back(where + "the sequence of '" + lock + "' is neither a list of button names nor the name of one");
    }
  } else {
    problems.push_back(where + "has no object 'sequences'");
  }
  return codes;
}

LockCodes LockCodes::loadLogged(const std::filesystem::path& assetsDir) {
  std::vector<std::string> problems;
  LockCodes codes = load(assetsDir, problems);
  for (const std::string& p : problems) logError(p);
  return codes;
}

const std::vector<int>& LockCodes::dials(const std::string& lock) const {
  // Static because the caller receives a reference, which must stay valid after this call returns.
  static const std::vector<int> none;
  const auto it = dials_.find(lock);
  return it != dials_.end() ? it->second : none;
}

const std::vector<std::string>& LockCodes::presses(const std::string& lock) const {
  static const std::vector<std::string> none;
  const auto it = presses_.find(lock);
  return it != presses_.end() ? it->second : none;
}

}  // namespace qs::game
