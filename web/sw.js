// Keeps the page, its code and its data for offline play. scripts/build-web
// writes the build's version and file list into the two lines below; a new
// version caches the new files and drops the old ones.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'driftwood-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('driftwood-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

// The cached copy first (the files of one version never change); anything else,
// or a file missing from the cache, from the network.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});
