/*
 * Compares the lock tables, the codes and the clip library with one another and returns what it
 * finds, leaving the reaction to the caller. One function lists the classes and named children
 * that the locks rely on, another looks for keys that cannot light up, and the last matches codes
 * with table rows in both directions. An empty problem list means that its checks found nothing.
 */
#include <algorithm>

#include "game/content_requirements.hpp"
#include "game/locks/black_pieces.hpp"
#include "game/locks/lock_codes.hpp"
#include "game/locks/lock_table.hpp"

namespace qs::game {

// The dials of a lock are all of the class `<lock>_dial`, so that the library can be held to how
// far they must go.
std::vector<ClassRequirement> lockRequirements(const LockCodes& codes) {
  std::vector<ClassRequirement> out;
  for (const DialLockRow& row : dialLockTable()) {
    const std::vector<int>& code = codes.dials(row.className);
    ClassRequirement panel{row.className, 1, 1, {}, {}};
    // The number of dials comes from the code: three frame numbers ask for d1, d2 and d3, the
    // names DialLock looks up, and a lock without a code asks for none.
    for (std::size_t k = 1; k <= code.size(); ++k) panel.instances.push_back({"d" + std::to_string(k), 1});
    out.push_back(std::move(panel));
    // The dial class is held to the highest frame in the code, so 2, 5, 3 asks for 5. The test for
    // an empty code must come first, since max_element would then return the end iterator, which
    // cannot be dereferenced.
    if (!code.empty()) out.push_back({row.className + "_dial", 0, *std::max_element(code.begin(), code.end()), {}, {}});
  }
  for (const SequenceLockRow& row : sequenceLockTable()) {
    ClassRequirement panel{row.className, 1, 1, {}, {}};
    for (const std::string& b : row.buttons) panel.instances.push_back({b, 1});
    out.push_back(std::move(panel));
  }
  out.push_back({BlackPiecePanel::kClassName,
                 2,
                 1,
                 {},
                 {{"b1", 1}, {"b2", 1}, {"w1", 1}, {"b1", 2}, {"b2", 2}, {"d1", 2}, {"d2", 2}, {"n1", 2}, {"n2", 2}}});
  out.push_back({"Symbol68_419_socket", 2, 1, {}, {}});
  out.push_back({"Symbol70copy2_421", 30, 1, {}, {}});
  out.push_back({"Symbol70copy_425", 28, 1, {}, {}});
  return out;
}

std::vector<std::string> lockKeyProblems(const Library& library) {
  std::vector<std::string> problems;
  for (const SequenceLockRow& row : sequenceLockTable()) {
    const ClipClass* lock = library.findClass(row.className);
    if (!lock) continue;  // the class requirements name a missing lock
    for (const std::string& b : row.buttons) {
      const ChildDef* key = childOn(*lock, b, 1);
      const ClipClass* cls = key ? library.findClass(key->ref) : nullptr;
      // SequenceLock lights a key by sending it to frame 2, so a class with a single frame is
      // reported. A key that cannot be found on the lock or in the library is passed over here.
      if (cls && cls->frames < 2)
        problems.push_back("class '" + row.className + "': its key '" + b + "' (class '" + cls->name +
                           "') has no lit look on frame 2");
    }
  }
  return problems;
}

std::vector<std::string> lockCodeProblems(const LockCodes& codes) {
  std::vector<std::string> problems;
  const std::string where = std::string(LockCodes::kFileName) + ": ";
  for (const DialLockRow& row : dialLockTable())
    if (codes.dials(row.className).empty()) problems.push_back(where + "no code for the dial lock '" + row.className + "'");
  for (const SequenceLockRow& row : sequenceLockTable()) {
    const auto& presses = codes.presses(row.className);
    if (presses.empty()) problems.push_back(where + "no code for the sequence lock '" + row.className + "'");
    // Only the row's own buttons are armed, so each press must be one of them: with buttons m1 to
    // m8, a press m9 is reported. An empty code has already been reported above and adds nothing
    // here.
    for (const std::string& press : presses)
      if (std::find(row.buttons.begin(), row.buttons.end(), press) == row.buttons.end())
        problems.push_back(where + "'" + row.className + "' has no button '" + press + "' to press");
  }
  // Generic over the table type, since both kinds of row have a className.
  const auto isRow = [](const auto& table, const std::string& name) {
    return std::any_of(table.begin(), table.end(), [&](const auto& row) { return row.className == name; });
  };
  // The opposite direction: load accepts an entry under any name, so a misspelt class would
  // otherwise sit in the map without a lock to use it.
  for (const auto& [lock, code] : codes.allDials())
    if (!isRow(dialLockTable(), lock)) problems.push_back(where + "'" + lock + "' is no dial lock");
  for (const auto& [lock, code] : codes.allPresses())
    if (!isRow(sequenceLockTable(), lock)) problems.push_back(where + "'" + lock + "' is no sequence lock");
  return problems;
}

}  // namespace qs::game
