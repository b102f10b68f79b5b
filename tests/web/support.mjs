// What the page's tests share: the page that scripts/build-web built, the roller of the same
// build, and Debian's Chromium driven by playwright-core (which never downloads a browser of its
// own: it is handed /usr/bin/chromium).
//
//   CREPOMANTE_WEB_PAGE   the page (build/web/crepomante.html when not set)
//   CREPOMANTE_ROLL       the roller (build/dev/cli/crepomante-roll when not set)
//   CREPOMANTE_CHROMIUM   the browser (/usr/bin/chromium when not set)
import { spawnSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { chromium } from 'playwright-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

export const pagePath = resolve(process.env.CREPOMANTE_WEB_PAGE || `${root}/build/web/crepomante.html`);
export const rollerPath = resolve(process.env.CREPOMANTE_ROLL || `${root}/build/dev/cli/crepomante-roll`);
const browserPath = process.env.CREPOMANTE_CHROMIUM || '/usr/bin/chromium';

for (const [what, path] of [['page', pagePath], ['roller', rollerPath], ['browser', browserPath]])
  if (!existsSync(path))
    throw new Error(`no ${what} at ${path}: build it first (scripts/test builds both)`);

export const pageUrl = pathToFileURL(pagePath).href;

export function launch() {
  return chromium.launch({ executablePath: browserPath });
}

// The roller's run: its standard output and error as UTF-8 text, and its status.
// The roller without the machine's locale, so that it speaks Italian unless --language says
// otherwise, as the page does unless it is told.
const rollerEnvironment = Object.fromEntries(Object.entries(process.env)
  .filter(([name]) => !['LANG', 'LANGUAGE', 'LC_ALL', 'LC_MESSAGES'].includes(name)));

export function roll(args, input) {
  const run = spawnSync(rollerPath, args, { input, maxBuffer: 1 << 30, env: rollerEnvironment });
  if (run.error)
    throw run.error;
  return { status: run.status, out: run.stdout.toString('utf8'), err: run.stderr.toString('utf8') };
}

// The roller's one-line message, without its name.
export function message(run) {
  return run.err.replace(/^crepomante-roll: /, '').replace(/\n$/, '');
}

// A page on the address (a fragment of the page's own, or a whole address), its module ready;
// errors of its script and its console's errors are collected in page.problems. The browser
// speaks Italian unless options give another locale: the page follows its languages.
export async function openPage(browser, fragment = '', options = {}) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 900 }, locale: 'it-IT', ...options });
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  page.on('console', (line) => { if (line.type() === 'error') page.problems.push(line.text()); });
  const address = fragment.startsWith('http') || fragment.startsWith('file:') ? fragment
    : pageUrl + fragment;
  await page.goto(address);
  await page.waitForSelector('html[data-pronto]');
  return page;
}

// How many rolls the page has shown, and how many it refused.
export async function counts(page) {
  return page.evaluate(() => ({
    shown: Number(document.documentElement.dataset.tiri || 0),
    refused: Number(document.documentElement.dataset.rifiuti || 0),
  }));
}

// Runs act (which should make the page roll) and waits for the roll to be shown or refused.
export async function afterRoll(page, act) {
  const before = await counts(page);
  await act();
  await page.waitForFunction((was) => {
    const data = document.documentElement.dataset;
    return Number(data.tiri || 0) > was.shown || Number(data.rifiuti || 0) > was.refused;
  }, before);
  const after = await counts(page);
  return after.shown > before.shown;
}

export async function waitForRolls(page, shown) {
  await page.waitForFunction((n) => Number(document.documentElement.dataset.tiri || 0) >= n, shown);
}

export const shown = (page) => page.evaluate(() => document.getElementById('uscita').textContent);
// A refusal, shown under the field it is about, or else what the crowd was told beside it (codes
// of the notes passed over).
export const problem = (page) => page.evaluate(() =>
  (document.querySelector('.rifiuto') || document.getElementById('problema')).textContent);
export const note = (page) => page.evaluate(() => document.getElementById('nota').textContent);

// The fragment for the page's settings, as the page writes it.
export function fragment(pairs) {
  return '#' + Object.entries(pairs)
    .map(([key, value]) => `${key}=${encodeURIComponent(value).replace(/%2C/gi, ',')}`).join('&');
}

// Chooses the page's look ("sistema", "chiaro", "scuro") and text size ("100", "115", "130") as a
// user does, through "Aspetto", which is closed again after.
export async function chooseLooks(page, { tema, testo }) {
  await page.click('summary');
  if (tema)
    await page.selectOption('#tema', tema);
  if (testo)
    await page.selectOption('#testo', testo);
  await page.click('summary');
}
