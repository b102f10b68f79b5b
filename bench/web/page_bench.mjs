// The page's size and speed, in Debian's Chromium on this machine (scripts/bench-web):
//   the page gzipped (target: at most 130 KB);
//   ready, from the start of its opening to its module ready and its controls live (150 ms);
//   100 000 characters rolled in the page, as JSON lines (1.5 s);
//   a crowd of 100 shown: from "Tira" to the cards and the output on screen (100 ms), in Italian
//   and in English.
// Each figure is the median of its runs, with the fastest and slowest beside it.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { gzipSync, brotliCompressSync } from 'node:zlib';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const require = createRequire(`${root}/tests/web/package.json`);
const { chromium } = require('playwright-core');
const pagePath = resolve(process.env.CREPOMANTE_WEB_PAGE || `${root}/build/web/crepomante.html`);
const url = pathToFileURL(pagePath).href;
const runs = Number(process.argv[2] || 21);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const figure = (name, values, unit, target) => {
  const sorted = [...values].sort((a, b) => a - b);
  const within = target === undefined ? '' : median(values) <= target ? '  (within target)' : '  (OVER TARGET)';
  const aim = target === undefined ? '' : `; target ${target} ${unit}`;
  console.log(`${name.padEnd(44)} ${median(values).toFixed(1).padStart(8)} ${unit}   ` +
    `(${sorted[0].toFixed(1)} to ${sorted[sorted.length - 1].toFixed(1)}, ${values.length} runs${aim})${within}`);
};

const bytes = readFileSync(pagePath);
const gzipped = gzipSync(bytes, { level: 9 }).length;
console.log(`${'the page'.padEnd(44)} ${(bytes.length / 1024).toFixed(1).padStart(8)} KiB, ` +
  `gzipped ${(gzipped / 1024).toFixed(1)} KiB (${gzipped} bytes; target 130 KB), ` +
  `brotli ${(brotliCompressSync(bytes).length / 1024).toFixed(1)} KiB`);

const browser = await chromium.launch({ executablePath: process.env.CREPOMANTE_CHROMIUM || '/usr/bin/chromium' });
const context = await browser.newContext({ locale: 'it-IT' });

// Ready: the page's own mark, taken when its module is ready and its controls answer, counted
// from the start of the navigation.
const ready = [];
const firstCrowd = [];
for (let i = 0; i < runs; ++i) {
  const page = await context.newPage();
  await page.goto(url + '#clan=tutti&generazione=8-12&quanti=12&seme=elisio&formato=json');
  await page.waitForSelector('html[data-tiri]');
  ready.push(Number(await page.getAttribute('html', 'data-pronto')));
  firstCrowd.push(await page.evaluate(() => performance.now()));
  await page.close();
}
figure('ready after opening (from disk)', ready, 'ms', 150);

const page = await context.newPage();
await page.goto(url);
await page.waitForSelector('html[data-pronto]');

// 100 000 characters through the module's own entry, as "Tira" calls it, the output kept in the
// module; then the same read out as one JavaScript string, as the page would show it.
for (const form of ['json', 'text']) {
  const rolled = [];
  const read = [];
  for (let i = 0; i < Math.min(runs, 7); ++i) {
    const [roll, text] = await page.evaluate((form) => {
      const encoder = new TextEncoder();
      const put = (slot, text) => {
        const bytes = encoder.encode(text);
        Module.HEAPU8.set(bytes, Module._crepomante_slot(slot, bytes.length));
      };
      put(0, 'tutti'); put(1, 'tutte'); put(2, '100000'); put(3, 'banco'); put(8, form);
      const start = performance.now();
      if (Module._crepomante_roll_batch(100000, 0) !== 0)
        throw new Error('refused');
      const rolledAt = performance.now();
      const at = Module._crepomante_result(0);
      const shown = new TextDecoder().decode(Module.HEAPU8.subarray(at, at + Module._crepomante_result_size(0)));
      if (shown.length < 100000)
        throw new Error('short');
      return [rolledAt - start, performance.now() - start];
    }, form);
    rolled.push(roll);
    read.push(text);
  }
  figure(`100 000 characters rolled, ${form}`, rolled, 'ms', 1500);
  figure(`  and read out as one string, ${form}`, read, 'ms');
}

// A crowd of 100: "Tira" pressed, until the cards and the output have been laid out and painted
// (the second animation frame after the roll is shown); then the same in English.
for (const [lingua, language] of [['it', ''], ['en', ', in English']]) {
  const shown = [];
  if (lingua !== 'it') {
    await page.click('summary');
    await page.selectOption('#lingua', lingua);
    await page.click('summary');
  }
  await page.fill('#quanti', '100');
  await page.fill('#clan', 'tutti');
  await page.fill('#generazione', 'tutte');
  for (let i = 0; i < runs; ++i) {
    await page.fill('#seme', `folla ${i}`);
    shown.push(await page.evaluate(() => new Promise((done) => {
      const before = Number(document.documentElement.dataset.tiri || 0);
      const start = performance.now();
      const watch = new MutationObserver(() => {
        if (Number(document.documentElement.dataset.tiri || 0) === before)
          return;
        watch.disconnect();
        requestAnimationFrame(() => requestAnimationFrame(() => done(performance.now() - start)));
      });
      watch.observe(document.documentElement, { attributes: true });
      document.querySelector('#modulo-tiro button[type=submit]').click();
    })));
  }
  figure(`a crowd of 100 shown, cards and output${language}`, shown, 'ms', 100);
}
await browser.close();
