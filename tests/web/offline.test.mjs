// Offline: from disk the page asks the network for nothing, and its policy would refuse it if it
// tried; served from 127.0.0.1 it offers a manifest with the program's icon and a service worker,
// and once opened it rolls with the server gone.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { dirname, join } from 'node:path';
import { afterRoll, fragment, launch, openPage, pagePath, pageUrl, roll, shown, waitForRolls } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const evening = { clan: 'tutti', generazione: '8-12', quanti: '12', seme: 'elisio', formato: 'json' };
const eveningArgs = ['--clan', 'tutti', '--generation', '8-12', '--count', '12', '--seed', 'elisio', '--format', 'json'];

describe('from disk', () => {
  it('asks the network for nothing while it opens, rolls and shows the crowd', async () => {
    const context = await browser.newContext({ locale: 'it-IT' });
    const asked = [];
    context.on('request', (request) => asked.push(request.url()));
    const page = await context.newPage();
    await page.goto(pageUrl + fragment(evening));
    await waitForRolls(page, 1);
    await page.setViewportSize({ width: 360, height: 740 });
    await afterRoll(page, () => page.selectOption('#formato', 'markdown'));
    assert.deepEqual(asked.filter((url) => !url.startsWith('data:')), [pageUrl + fragment(evening)].map((u) => u.replace(/#.*/, '')));
    await context.close();
  });

  it('its policy refuses any request a script might make', async () => {
    const page = await openPage(browser);
    const refused = await page.evaluate(async () => {
      const seen = [];
      document.addEventListener('securitypolicyviolation', (event) => seen.push(event.effectiveDirective));
      const tries = [
        fetch('http://127.0.0.1:9/').then(() => 'fetched', () => 'refused'),
        new Promise((done) => { const image = new Image(); image.onerror = () => done('refused'); image.onload = () => done('loaded'); image.src = 'http://127.0.0.1:9/x.png'; }),
      ];
      const script = document.createElement('script');
      script.textContent = 'window.iniettato = true';
      document.body.appendChild(script);
      const results = await Promise.all(tries);
      await new Promise((done) => setTimeout(done, 100));
      return { results, seen: seen.sort(), injected: window.iniettato === true };
    });
    assert.deepEqual(refused, { results: ['refused', 'refused'], seen: ['connect-src', 'img-src', 'script-src-elem'], injected: false });
    await page.context().close();
  });
});

describe('served over http', () => {
  let server;
  let address;
  const sockets = new Set();
  before(async () => {
    const folder = dirname(pagePath);
    const files = { '/crepomante.html': 'text/html; charset=utf-8', '/crepomante-sw.js': 'text/javascript' };
    server = createServer((request, response) => {
      const path = new URL(request.url, 'http://127.0.0.1').pathname;
      if (path === '/altra.html') {
        response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-cache' });
        response.end('<!doctype html><title>altra</title>');
        return;
      }
      if (!files[path]) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': files[path], 'Cache-Control': 'no-cache' });
      response.end(readFileSync(join(folder, path)));
    });
    server.on('connection', (socket) => { sockets.add(socket); socket.on('close', () => sockets.delete(socket)); });
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    address = `http://127.0.0.1:${server.address().port}/crepomante.html`;
  });
  after(() => { for (const socket of sockets) socket.destroy(); server.close(); });

  it('offers a manifest with the program\'s icon, installs its worker, and rolls with the server gone', async () => {
    const context = await browser.newContext({ locale: 'it-IT' });
    const page = await context.newPage();
    page.problems = [];
    page.on('pageerror', (error) => page.problems.push(error.message));
    await page.goto(address + fragment(evening));
    await waitForRolls(page, 1);
    const manifest = await page.evaluate(async () => {
      const link = await new Promise((done) => {
        const look = () => { const found = document.querySelector('link[rel="manifest"]'); if (found) done(found); else setTimeout(look, 20); };
        look();
      });
      return JSON.parse(decodeURIComponent(link.href.replace(/^data:application\/manifest\+json,/, '')));
    });
    assert.equal(manifest.name, 'Crepomante');
    assert.equal(manifest.display, 'standalone');
    assert.equal(manifest.start_url, address);
    assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['128x128', '192x192', '512x512']);
    assert.ok(manifest.icons.every((icon) => icon.src.startsWith('data:image/png;base64,')));

    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);

    // It keeps its page and its own script, each once whatever the query, and no other page.
    const visitor = await context.newPage();
    for (const other of ['crepomante.html?x=1', 'crepomante.html?x=2', 'altra.html', 'altra.html?x=1'])
      await visitor.goto(new URL(other, address).href);
    await visitor.close();
    const kept = await page.evaluate(async () => {
      const cache = await caches.open('crepomante');
      return (await cache.keys()).map((request) => new URL(request.url).pathname + new URL(request.url).search).sort();
    });
    assert.deepEqual(kept, ['/crepomante-sw.js', '/crepomante.html']);

    for (const socket of sockets) socket.destroy();
    await new Promise((done) => server.close(done));
    await page.reload();
    await page.waitForSelector('html[data-pronto]');
    await waitForRolls(page, 1);
    assert.equal(await shown(page), roll(eveningArgs).out);

    // A new tab, offline too, on another crowd.
    const other = await context.newPage();
    await other.goto(address + fragment({ ...evening, seme: 'senza rete', formato: 'text' }));
    await other.waitForSelector('html[data-tiri]');
    assert.equal(await shown(other), roll(['--clan', 'tutti', '--generation', '8-12', '--count', '12', '--seed', 'senza rete']).out);
    assert.deepEqual(page.problems, []);
    await context.close();
  });
});
