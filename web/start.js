"use strict";
// Chooses the build the page can run and starts it. Threads need cross-origin isolation; a host
// that sends no isolation headers gets them from the service worker, which takes over on the
// next load, so the first visit loads once more. Where isolation is still refused the
// single-thread build plays.
(async () => {
  const status = document.getElementById("status");
  if ("serviceWorker" in navigator) {
    try {
      await navigator.serviceWorker.register("sw.js");
      if (!self.crossOriginIsolated && !navigator.serviceWorker.controller && !sessionStorage.getItem("quarvel-reloaded")) {
        await navigator.serviceWorker.ready;
        sessionStorage.setItem("quarvel-reloaded", "1");
        location.reload();
        return;
      }
    } catch (error) {
      console.warn("no offline play: the service worker could not be registered: " + error);
    }
  }
  // "?build=single" plays the fallback where threads would run, as the browser tests do.
  const threads = self.crossOriginIsolated && typeof SharedArrayBuffer === "function";
  const variant = threads && new URLSearchParams(location.search).get("build") !== "single" ? "threads" : "single";
  window.Module = {
    canvas: document.getElementById("canvas"),
    // The content is the same for both builds and is kept once, beside this page.
    locateFile: (file) => (file.endsWith(".data") ? file : variant + "/" + file),
    setStatus: (text) => { status.textContent = text; },
    onRuntimeInitialized: () => {
      status.remove();
      // The service worker keeps this build for offline play, and not the other one. Asked
      // once the build's files have come, it fetches none of them a second time.
      if ("serviceWorker" in navigator) navigator.serviceWorker.ready.then((ready) => ready.active.postMessage({ keep: variant }));
    },
  };
  document.documentElement.dataset.build = variant;
  const script = document.createElement("script");
  script.src = variant + "/quarvel.js";
  document.body.appendChild(script);
})();
