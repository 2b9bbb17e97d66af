#pragma once

#include <string>

namespace qs::page {

// The browser page the game runs in, for the few things SDL does not reach.

// Mounts the browser's lasting storage (IndexedDB) at `folder` and reads what it holds; `ready`
// runs once the folder shows it, or at once with an empty folder when the browser keeps nothing.
// Where the browser refuses to read or write it, the player sees a line saying progress is not
// kept, and the game plays on.
void mountLastingFolder(const std::string& folder, void (*ready)());
// Starts writing the folder's changes to the browser's storage; returns at once.
void saveLastingFolder();
// Asks the browser not to evict the storage under pressure; a refusal is logged, and the game
// plays on with storage the browser may clear.
void askForLastingStorage();
// Runs `hidden(true)` the moment the page goes to the background or away, and `hidden(false)`
// when it is shown again: the browser stops drawing a hidden page, so a frame would come too late.
void onVisibility(void (*hidden)(bool));
// Whether the browser believes it is online.
bool online();
// Runs `changed` each time the browser goes online or offline.
void onNetworkChange(void (*changed)());
void openInNewTab(const std::string& address);
// Keeps the screen on while `on`, where the browser lets a page ask.
void keepScreenOn(bool on);
// Marks the moment the first frame is drawn in the page's timeline, for the browser figures.
void markFirstFrame();
// Starts the page again from its first screen: what ending the game means on the web.
void restart();

}  // namespace qs::page
