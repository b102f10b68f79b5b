// On a phone: nothing scrolls sideways and every control is at least 44 px high. Printed: the
// cards alone, four to an A4 page.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { afterRoll, fragment, launch, openPage, waitForRolls } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

// Long texts that could push the page wide: an unbroken word, markup, a right-to-left run.
const wide = fragment({
  clan: 'Nosferatu' + 'x'.repeat(3000) + ',<b>' + '\u05D0'.repeat(500) + '</b>,Brujah',
  generazione: '5-14', quanti: '100', seme: 'largo', formato: 'csv',
});

// Every control the page shows, with how high it is and whether it sticks out to the side; every
// card is laid out, even those out of sight, which the page leaves for when they scroll in.
function measure() {
  for (const card of document.querySelectorAll('.scheda'))
    card.style.contentVisibility = 'visible';
  const width = document.documentElement.clientWidth;
  const controls = [...document.querySelectorAll('input, select, textarea, button, a[href], pre[tabindex]')]
    .filter((c) => c.getClientRects().length > 0)
    .map((c) => {
      const box = c.getBoundingClientRect();
      return { what: c.id || c.textContent.trim() || c.tagName, height: box.height, right: box.right };
    });
  return { width, scrollWidth: document.documentElement.scrollWidth, controls };
}

for (const [w, h] of [[360, 740], [390, 844]]) {
  describe(`at ${w} × ${h}`, () => {
    it('nothing scrolls sideways, even with long texts in the cards and the output', async () => {
      const page = await openPage(browser, wide, { viewport: { width: w, height: h }, isMobile: true, hasTouch: true });
      await waitForRolls(page, 1);
      for (const form of ['csv', 'text']) {
        await afterRoll(page, () => page.selectOption('#formato', form));
        const seen = await page.evaluate(measure);
        assert.equal(seen.width, w);
        assert.ok(seen.scrollWidth <= w, `${form}: the page is ${seen.scrollWidth} px wide`);
        for (const control of seen.controls)
          assert.ok(control.right <= w + 0.5, `${control.what} reaches ${control.right} px`);
      }
      assert.deepEqual(page.problems, []);
      await page.context().close();
    });

    it('every control is at least 44 px high, the names file\'s too', async () => {
      const page = await openPage(browser, '', { viewport: { width: w, height: h }, isMobile: true, hasTouch: true });
      await page.selectOption('#nomi', 'file');
      const seen = await page.evaluate(measure);
      assert.ok(seen.controls.length >= 14, `${seen.controls.length} controls`);
      for (const control of seen.controls)
        assert.ok(control.height >= 44, `${control.what} is ${control.height} px high`);
      await page.context().close();
    });
  });
}

describe('printed', () => {
  const pagesOf = (pdf) => pdf.toString('latin1').match(/\/Type\s*\/Page\b/g).length;

  for (const [count, pages] of [[12, 3], [4, 1], [5, 2], [1, 1]]) {
    it(`${count} cards make ${pages} A4 page${pages > 1 ? 's' : ''}`, async () => {
      const page = await openPage(browser, fragment({ clan: 'tutti', generazione: '8-12', quanti: String(count), seme: 'stampa', formato: 'json' }));
      await waitForRolls(page, 1);
      const pdf = await page.pdf({ format: 'A4', preferCSSPageSize: true });
      assert.equal(pagesOf(pdf), pages);
      await page.context().close();
    });
  }

  it('shows the cards and nothing else, each card whole on its page', async () => {
    const page = await openPage(browser, fragment({ clan: 'tutti', generazione: 'tutte', quanti: '8', seme: 'carta', formato: 'text' }));
    await waitForRolls(page, 1);
    await page.emulateMedia({ media: 'print' });
    const seen = await page.evaluate(() => {
      const visible = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== 'hidden';
      const cards = [...document.querySelectorAll('.scheda')];
      return {
        cards: cards.filter(visible).length,
        others: [...document.querySelectorAll('form, pre, header.testata, footer, #annuncio, h2')].filter(visible).map((e) => e.id || e.tagName),
        clipped: cards.filter((c) => c.scrollHeight > c.clientHeight + 1).length,
      };
    });
    assert.deepEqual(seen, { cards: 8, others: [], clipped: 0 });
    await page.context().close();
  });
});
