// The page's service worker, served beside it as crepomante-sw.js: it keeps the page, so that
// once opened over http(s) it opens and rolls offline too. A page in the cache is shown at once
// and fetched again behind it, so the next opening has whatever the host holds by then.
'use strict';

var CACHE = 'crepomante';

function sameOrigin(url) {
  return new URL(url).origin === self.location.origin;
}

// The page that registers the worker was loaded before it: it is kept from the start.
self.addEventListener('install', function (event) {
  event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true })
    .then(function (windows) {
      var pages = windows.map(function (client) { return client.url.replace(/#.*$/, ''); })
        .filter(sameOrigin);
      return caches.open(CACHE).then(function (cache) { return cache.addAll(pages); });
    })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || !sameOrigin(request.url))
    return;
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(request).then(function (kept) {
      var fresh = fetch(request).then(function (response) {
        if (response.ok)
          return cache.put(request, response.clone()).then(function () { return response; });
        return response;
      });
      if (!kept)
        return fresh;
      event.waitUntil(fresh.catch(function () { /* offline: the kept page is enough */ }));
      return kept;
    });
  }));
});
