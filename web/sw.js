"use strict";
// Keeps the files of one version of the site, so that after one visit the game starts and plays
// offline, and gives the page the cross-origin isolation that threads need where the host does
// not. Of the two builds it keeps the one the page plays: the page names it once it has chosen.
const CACHE = "quarvel-@VERSION@";
const SHARED = [@SHARED@];
const BUILDS = {@BUILDS@};

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(SHARED)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// A file of the site fetched while the page played is kept as it arrives, so the played build is
// not downloaded twice; what the page fetched before this worker took it over is fetched here.
const SITE = new Set(SHARED.concat(...Object.values(BUILDS)));
const arriving = new Map();  // file -> its keeping, while it comes from the network

self.addEventListener("message", (event) => {
  const files = BUILDS[event.data && event.data.keep];
  if (!files) return;
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(files.map((file) =>
    cache.match(file).then((kept) => kept || arriving.get(file) || cache.add(file))))));
});

function isolated(response) {
  if (response.type === "opaque") return response;
  const headers = new Headers(response.headers);
  headers.set("Cross-Origin-Opener-Policy", "same-origin");
  headers.set("Cross-Origin-Embedder-Policy", "require-corp");
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  const file = request.url.slice(self.registration.scope.length).split("?")[0];
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true })
    .then((kept) => kept || fetch(request).then((response) => {
      if (response.ok && SITE.has(file)) {
        const keeping = cache.put(request, response.clone()).finally(() => arriving.delete(file));
        arriving.set(file, keeping);
        event.waitUntil(keeping);
      }
      return response;
    })))
    .then(isolated));
});
