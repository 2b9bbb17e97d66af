#pragma once

#include <vector>

namespace qs {
class LocalStore;
}

namespace qs::game {

struct MyVar;

// A saved record comes from outside the game: these take out what it cannot use, one log
// line each, so the field keeps its initial value.
void dropUnusableValues(MyVar& vars, std::vector<int>& heldItems, int& secondsPlayed);
// The saved view to continue from, when the record has a usable one.
bool hasUsableView(const LocalStore& store);
// Empties the store for a new game. A record the title page could not continue is moved
// aside instead of deleted: it may be a long game that a hand edit or a newer version left
// unreadable here.
void clearForNewGame(LocalStore& store);
// Names the record's keys that the game does not know, in one log line.
void reportUnknownKeys(const LocalStore& store, const std::vector<const char*>& ownKeys);

}  // namespace qs::game
