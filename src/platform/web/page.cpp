/*
 * Bridges the game and its browser page. C++ calls run small scripts, and the scripts answer
 * through the exported qs_page_ functions, which pass the event to a stored handler or log it.
 * Each registering call stores its handler before its script runs, so the callback finds it set.
 * Saved data lives in an in-memory file system backed by IndexedDB: mounting fills it from
 * storage, and later changes reach storage when saveLastingFolder syncs them.
 */
#include "platform/web/page.hpp"

#include <emscripten.h>

#include "runtime/log.hpp"

namespace qs::page {
namespace {

// clang-format off
// Where the browser keeps nothing (storage refused, as in some private windows), the game plays
// from memory and the player is told once, over the page; the line goes a while after the first
// touch, by when a game is under way.
EM_JS(void, mountJs, (const char* folder), {
  Module.qsTellNoSavedGame = () => {
    if (Module.qsToldNoSavedGame) return;
    Module.qsToldNoSavedGame = true;
    const line = document.createElement("div");
    line.id = "no-saved-game";
    line.textContent = "This browser keeps no saved game: progress ends when the page closes.";
    document.body.appendChild(line);
    const goLater = () => setTimeout(() => line.remove(), 10000);
    window.addEventListener("pointerdown", goLater, { once: true, capture: true });
  };
  const path = UTF8ToString(folder);
  FS.mkdirTree(path);
  FS.mount(IDBFS, {}, path);
  FS.syncfs(true, (error) => {
    if (error) {
      console.warn("the saved game could not be read from the browser's storage: " + error);
      Module.qsTellNoSavedGame();
    }
    _qs_page_ready();
  });
});

// Saves never overlap each other: one asked for while another runs only sets qsSaveAgain, and the
// callback then starts one more. Three calls during a sync thus cost a single extra sync, which
// carries all their changes. mountJs must have run first, as it defines qsTellNoSavedGame.
EM_JS(void, saveJs, (), {
  if (Module.qsSaving) { Module.qsSaveAgain = true; return; }
  const save = () => {
    Module.qsSaving = true;
    Module.qsSaveAgain = false;
    FS.syncfs(false, (error) => {
      Module.qsSaving = false;
      if (error) {
        console.warn("the saved game could not be written to the browser's storage: " + error);
        Module.qsTellNoSavedGame();
      }
      if (Module.qsSaveAgain) save();
    });
  };
  save();
});

EM_JS(void, askForLastingStorageJs, (), {
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persist().then((granted) => { if (!granted) _qs_page_storage_refused(); }, () => _qs_page_storage_refused());
});

// Leaving the page can fire both visibilitychange and pagehide, so the handler must bear hearing
// true twice. On pageshow, persisted is set only when the browser restores a kept page; an
// ordinary load reports nothing.
EM_JS(void, onVisibilityJs, (), {
  const tell = (isHidden) => _qs_page_visibility(isHidden ? 1 : 0);
  document.addEventListener("visibilitychange", () => tell(document.visibilityState === "hidden"));
  window.addEventListener("pagehide", () => tell(true));
  window.addEventListener("pageshow", (e) => { if (e.persisted) tell(false); });
});

EM_JS(int, onlineJs, (), { return navigator.onLine ? 1 : 0; });

EM_JS(void, onNetworkJs, (), {
  for (const name of ["online", "offline"]) window.addEventListener(name, () => _qs_page_network());
});

// With noopener the new page gets no window.opener handle on the game's page.
EM_JS(void, openJs, (const char* address), {
  window.open(UTF8ToString(address), "_blank", "noopener");
});

EM_JS(void, keepScreenOnJs, (int on), {
  if (!navigator.wakeLock) return;
  if (on && !Module.qsWakeLock) {
    // Holds the place until the promise settles, so repeated calls do not request a second lock.
    Module.qsWakeLock = "asking";
    // The browser releases the lock itself when the page is hidden; clearing qsWakeLock then lets
    // a later call ask again.
    navigator.wakeLock.request("screen").then(
        (lock) => { Module.qsWakeLock = lock; lock.addEventListener("release", () => { Module.qsWakeLock = null; }); },
        () => { Module.qsWakeLock = null; });
  } else if (!on && Module.qsWakeLock && Module.qsWakeLock !== "asking") {
    Module.qsWakeLock.release();
    Module.qsWakeLock = null;
  }
});

EM_JS(void, restartJs, (), { location.reload(); });

EM_JS(void, markFirstFrameJs, (), { performance.mark("quarvel-first-frame"); });
// clang-format on

void (*readyHandler)() = nullptr;
void (*visibilityHandler)(bool) = nullptr;
void (*networkHandler)() = nullptr;

}  // namespace
}  // namespace qs::page

// What the page's script calls back.
extern "C" {
EMSCRIPTEN_KEEPALIVE void qs_page_ready() { qs::page::readyHandler(); }
EMSCRIPTEN_KEEPALIVE void qs_page_visibility(int hidden) { qs::page::visibilityHandler(hidden != 0); }
EMSCRIPTEN_KEEPALIVE void qs_page_network() { qs::page::networkHandler(); }
EMSCRIPTEN_KEEPALIVE void qs_page_storage_refused() {
  qs::logWarning("the browser did not grant lasting storage: it may clear the saved game when space runs short");
}
}

namespace qs::page {

void mountLastingFolder(const std::string& folder, void (*ready)()) {
  readyHandler = ready;
  mountJs(folder.c_str());
}
void saveLastingFolder() { saveJs(); }
void askForLastingStorage() { askForLastingStorageJs(); }
// Each call adds listeners and none are removed: after a second call the newest handler would hear
// every event twice.
void onVisibility(void (*hidden)(bool)) {
  visibilityHandler = hidden;
  onVisibilityJs();
}
bool online() { return onlineJs() != 0; }
void onNetworkChange(void (*changed)()) {
  networkHandler = changed;
  onNetworkJs();
}
void openInNewTab(const std::string& address) { openJs(address.c_str()); }
void keepScreenOn(bool on) { keepScreenOnJs(on ? 1 : 0); }
void markFirstFrame() { markFirstFrameJs(); }
void restart() { restartJs(); }

}  // namespace qs::page
