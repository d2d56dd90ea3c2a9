// Keeps the whole site in a cache so the game starts with no network after the first visit.
// The cache's name carries a hash of the files, so a new build replaces the old cache.
const CACHE = 'tessel-@SITE_HASH@';
const FILES = ['./', 'index.html', 'app.js', 'tessel.js', 'tessel.wasm', 'tessel.data',
               'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
               'screenshot-HomeScreen.png', 'screenshot-GamePlay.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('tessel-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The cache first (the site is one build, all or nothing), the network for anything else.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
