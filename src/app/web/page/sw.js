// Keeps the game for offline play: every file of the page is answered from the
// network when it answers (so a new build is picked up), else from the cache.
"use strict";

const CACHE = "fieldwork";
const FILES = [
  "./", "index.html", "fieldwork-page.js", "fieldwork-sound.js", "fieldwork.js", "fieldwork.wasm",
  "manifest.webmanifest", "icon-192.png", "icon-512.png", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf",
];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() => caches.match(request, { ignoreSearch: true }).then((hit) => hit || Response.error())));
});
