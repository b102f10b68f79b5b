// Read in any light: a light and a dark look, the system's until one is chosen, and a text size,
// both kept on the device; in the dark look the cards are dim too, and printed they are paper.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { chooseLooks, fragment, launch, openPage, waitForRolls } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const crowd = fragment({ clan: 'tutti', generazione: 'tutte', quanti: '4', seme: 'luce', formato: 'text' });

// Relative luminance (WCAG) of a computed rgb() colour.
function luminance(rgb) {
  const [r, g, b] = rgb.match(/\d+(\.\d+)?/g).slice(0, 3).map((c) => {
    const v = Number(c) / 255;
    return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}

// What the look shows: the page's ground, a card's paper and ink, and the metas a browser reads.
const seen = (page) => page.evaluate(() => {
  const card = document.querySelector('.scheda');
  return {
    choice: document.getElementById('tema').value,
    ground: getComputedStyle(document.body).backgroundColor,
    paper: card && getComputedStyle(card).backgroundColor,
    ink: card && getComputedStyle(card).color,
    scheme: document.querySelector('meta[name="color-scheme"]').content,
    theme: document.querySelector('meta[name="theme-color"]').content,
  };
});
const dark = (colour) => luminance(colour) < 0.05;

describe('the look', () => {
  it('follows the system until one is chosen; the device keeps the choice', async () => {
    const page = await openPage(browser, crowd, { colorScheme: 'light' });
    await waitForRolls(page, 1);
    let look = await seen(page);
    assert.deepEqual([look.choice, dark(look.ground), dark(look.paper), look.scheme], ['sistema', false, false, 'light dark']);
    await page.emulateMedia({ colorScheme: 'dark' });
    // The browser's theme colour follows as the system's choice is told to the page.
    await page.waitForFunction(() => document.querySelector('meta[name="theme-color"]').content === '#17122b');
    look = await seen(page);
    assert.deepEqual([dark(look.ground), dark(look.paper), dark(look.ink)], [true, true, false]);

    await chooseLooks(page, { tema: 'chiaro' });
    await page.reload();
    await waitForRolls(page, 1);
    look = await seen(page);
    assert.deepEqual([look.choice, dark(look.ground), look.scheme, look.theme], ['chiaro', false, 'light', '#efebf4']);

    await page.emulateMedia({ colorScheme: 'light' });
    await chooseLooks(page, { tema: 'scuro' });
    look = await seen(page);
    assert.deepEqual([dark(look.ground), dark(look.paper), look.scheme], [true, true, 'dark']);
    await chooseLooks(page, { tema: 'sistema' });
    assert.equal(dark((await seen(page)).ground), false);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });

  it('printed, the cards are paper and ink at the usual size, whatever the look and text size', async () => {
    const page = await openPage(browser, crowd, { colorScheme: 'dark' });
    await waitForRolls(page, 1);
    await chooseLooks(page, { testo: '130' });
    await page.emulateMedia({ media: 'print' });
    const printed = await page.evaluate(() => {
      const card = document.querySelector('.scheda');
      return { paper: getComputedStyle(card).backgroundColor, dt: getComputedStyle(card.querySelector('dt')).color,
        root: getComputedStyle(document.documentElement).fontSize };
    });
    assert.deepEqual(printed, { paper: 'rgb(255, 255, 255)', dt: 'rgb(77, 69, 60)', root: '16px' });
    await page.context().close();
  });
});

describe('the text size', () => {
  it('has three steps, which every text and control follows, and the device keeps', async () => {
    const page = await openPage(browser, '', { viewport: { width: 360, height: 740 } });
    const size = () => page.evaluate(() => ({
      root: getComputedStyle(document.documentElement).fontSize,
      tira: document.querySelector('.principale').getBoundingClientRect().height,
    }));
    const sizes = [];
    for (const testo of ['100', '115', '130']) {
      await chooseLooks(page, { testo });
      sizes.push(await size());
    }
    assert.deepEqual(sizes.map((s) => s.root), ['16px', '18.4px', '20.8px']);
    assert.ok(sizes[0].tira < sizes[1].tira && sizes[1].tira < sizes[2].tira, JSON.stringify(sizes));
    await page.reload();
    await page.waitForSelector('html[data-pronto]');
    assert.equal(await page.inputValue('#testo'), '130');
    assert.equal((await size()).root, '20.8px');
    await page.context().close();
  });
});
