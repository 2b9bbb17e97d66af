/*
 * Feeds arbitrary bytes to three readers: the saved record, a library file and a script. The first
 * two read from disk, so their bytes are written into a per-process scratch folder first, while a
 * script is parsed straight from memory. Problems that a reader reports are expected and ignored;
 * a crash or a broken promise counts as a failure. Broken promises abort the process, except in
 * the record check, which returns them as text so that a caller can choose what to do.
 */
#include "fuzz/fuzz_entries.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/state/my_var.hpp"
#include "game/state/record_check.hpp"
#include "harness/script.hpp"
#include "runtime/library.hpp"
#include "runtime/log.hpp"
#include "runtime/store/local_store.hpp"

namespace qs::fuzz {
namespace {

namespace fs = std::filesystem;

// The readers log every problem they meet; millions of inputs must not print millions of lines.
void quietLog() {
  static const bool once = [] {
    setLogSink([](LogLevel, std::string_view) {});
    return true;
  }();
  (void)once;
}

// One folder per process, so parallel fuzzing jobs do not share files.
const fs::path& scratch() {
  // Only the path is made here, once per process; the callers create the folders under it.
  static const fs::path folder = [] {
    fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("quarvel-fuzz-" + std::to_string(::getpid()));
  }();
  return folder;
}

// The temporary stream closes at the end of the statement, so the bytes are on file before a
// reader opens it.
void writeFile(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The store keeps anything larger aside unread.
constexpr std::size_t kLargestRecord = 1 << 20;

// Unlike assert, this also holds in builds with NDEBUG.
void require(bool promise, const char* what) {
  if (promise) return;
  std::fprintf(stderr, "broken promise: %s\n", what);
  std::abort();
}

// A missing key or a value of another type leaves the field at its default.
template <class T>
void readKey(const LocalStore& store, const char* key, T& field) {
  if (auto v = store.get(key); v && std::holds_alternative<T>(*v)) field = std::get<T>(*v);
}

// The range is tested before the cast because converting a double that int cannot hold is
// undefined. NaN fails the first comparison, and 2.5 fails the last, as 2.5 != 2.
bool wholeIn(double v, double lo, double hi) { return v >= lo && v <= hi && v == static_cast<int>(v); }

}  // namespace

std::string savedRecordProblem(std::string_view bytes, const fs::path& folder) {
  const fs::path file = folder / "quarvel.json";
  fs::create_directories(folder);
  // A copy set aside for an earlier input would otherwise be compared with this one.
  fs::remove(folder / "quarvel.json.damaged");
  writeFile(file, bytes);

  LocalStore store(folder, "quarvel");
  game::MyVar vars;
  vars.loadFrom(store);
  std::vector<int> held;
  int seconds = 0;
  readKey(store, "array", held);
  readKey(store, "timerunss", seconds);
  game::dropUnusableValues(vars, held, seconds);

  if (vars.lastFrame != 0 && (vars.lastFrame < 4 || vars.lastFrame > 13)) return "lastFrame is neither a view nor none";
  for (int id : held) {
    if (id < 1 || id > 36) return "a held id names no item";
    if (std::count(held.begin(), held.end(), id) != 1) return "a held id stands twice";
  }
  for (double counter : {vars.IconCount, vars.IconCount1, vars.IconCount2, vars.IconCount3, vars.IconCount4})
    if (!wholeIn(counter, 0, 4)) return "a stack counter is not a whole number from 0 to 4";
  if (!wholeIn(vars.tyre, 0, 2)) return "tyre is not 0, 1 or 2";
  if (vars.TopCount != 0 && !wholeIn(vars.TopCount, 1, 12)) return "TopCount is no spot";
  if (seconds < 0) return "the seconds played are negative";
  // A record that cannot be read as a whole is kept, byte for byte, for the player.
  const std::size_t first = bytes.find_first_not_of(" \t\r\n");
  // Valid JSON is not enough: "[1]" is accepted by the parser but is no object, so it counts as
  // unreadable, as does blank input.
  const bool whole = first != std::string_view::npos && bytes[first] == '{' && nlohmann::json::accept(bytes);
  // True when the outcome is the wrong way round: readable but gone, or unreadable but still
  // there. Above 1048576 bytes even a readable record may be moved.
  if (whole == !fs::exists(file) && bytes.size() <= kLargestRecord)
    return whole ? "a readable record was moved aside" : "an unreadable record was left in place";
  if (!fs::exists(file) && readFile(folder / "quarvel.json.damaged") != bytes)
    return "the record kept aside is not the damaged file";
  if (!whole && !store.values().empty()) return "part of an unreadable record was loaded";
  return {};
}

void savedRecord(std::string_view bytes) {
  quietLog();
  if (const std::string broken = savedRecordProblem(bytes, scratch() / "store"); !broken.empty()) {
    std::fprintf(stderr, "broken promise: %s\n", broken.c_str());
    std::abort();
  }
}

void libraryFile(std::string_view bytes) {
  quietLog();
  const fs::path assets = scratch() / "assets";
  // The fixed files are written on the first call only; each input then replaces just fuzzed.json.
  static const bool laidOut = [&assets] {
    fs::create_directories(assets / "library");
    fs::create_directories(assets / "pictures");
    writeFile(assets / "library.json", R"({"stage": {"width": 800, "height": 480}, "frameRate": 30})");
    writeFile(assets / "pictures" / "dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><circle cx="2" cy="2" r="2"/></svg>)");
    return true;
  }();
  (void)laidOut;
  writeFile(assets / "library" / "fuzzed.json", bytes);
  std::vector<std::string> problems;
  const Library library = Library::load(assets, problems);
  (void)library;
}

// Parses the script without running any of its lines.
void playScript(std::string_view bytes) {
  quietLog();
  std::vector<std::string> problems;
  const Script script = Script::parse(std::string(bytes), problems);
  for (const ScriptLine& line : script.lines) require(!line.words.empty(), "a parsed line has a command");
}

}  // namespace qs::fuzz
