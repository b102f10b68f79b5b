// The page's service worker, served beside it as crepomante-sw.js: it keeps the page, so that
// once opened over http(s) it opens and rolls offline too. A page in the cache is shown at once
// and fetched again behind it, so the next opening has whatever the host holds by then.
//
// It keeps two addresses and nothing else of its host: the page that registered it and its own
// script, each without its query or fragment. "crepomante.html?x=1" is the page, served from
// and kept under the one entry; any other page of the folder goes to the network untouched.
'use strict';

var CACHE = 'crepomante';

function bare(url) {
  var address = new URL(url);
  address.search = '';
  address.hash = '';
  return address.href;
}

// The page that registers the worker was loaded before it: it is kept from the start.
self.addEventListener('install', function (event) {
  event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true })
    .then(function (windows) {
      var kept = [bare(self.location.href)];
      windows.forEach(function (client) {
        var page = bare(client.url);
        if (new URL(page).origin === self.location.origin && kept.indexOf(page) < 0)
          kept.push(page);
      });
      return caches.open(CACHE).then(function (cache) { return cache.addAll(kept); });
    })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET')
    return;
  var address = bare(request.url);
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(address).then(function (kept) {
      // Not one of its own: the host answers, and nothing is kept.
      if (!kept)
        return fetch(request);
      var fresh = fetch(request).then(function (response) {
        if (response.ok && !response.redirected)
          return cache.put(address, response.clone()).then(function () { return response; });
        return response;
      });
      event.waitUntil(fresh.catch(function () { /* offline: the kept page is enough */ }));
      return kept;
    });
  }));
});
