// On a phone: nothing scrolls sideways and every control is at least 44 px high. Printed: the
// cards alone, four to an A4 page.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { afterRoll, chooseLooks, fragment, launch, openPage, problem, roll, waitForRolls } from './support.mjs';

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
  const controls = [...document.querySelectorAll('input, select, textarea, button, summary, a[href], pre[tabindex]')]
    .filter((c) => c.getClientRects().length > 0)
    .map((c) => {
      const box = c.getBoundingClientRect();
      return { what: c.id || c.textContent.trim() || c.tagName, height: box.height, right: box.right };
    });
  return { width, scrollWidth: document.documentElement.scrollWidth, controls };
}

for (const [w, h] of [[360, 740], [390, 844]]) {
  describe(`at ${w} × ${h}`, () => {
    for (const [testo, locale] of [['100', 'it-IT'], ['130', 'it-IT'], ['130', 'en-GB']]) {
      const english = locale === 'it-IT' ? '' : ', in English';
      it(`nothing scrolls sideways, even with long texts in the cards and the output, text ${testo} %${english}`, async () => {
        const page = await openPage(browser, wide, { viewport: { width: w, height: h }, isMobile: true, hasTouch: true, locale });
        await waitForRolls(page, 1);
        await chooseLooks(page, { testo });
        await page.click('summary');  // Aspetto's panel open too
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
    }

    for (const locale of ['it-IT', 'en-GB']) {
      it(`"Tira" is on the first screen${locale === 'it-IT' ? '' : ', "Roll" in English'}`, async () => {
        const page = await openPage(browser, '', { viewport: { width: w, height: h }, isMobile: true, hasTouch: true, locale });
        const bottom = await page.evaluate(() => document.querySelector('.principale').getBoundingClientRect().bottom);
        assert.ok(bottom <= h, `"Tira" ends at ${bottom} px`);
        await page.context().close();
      });
    }

    it('every control is at least 44 px high, the names file\'s too', async () => {
      const page = await openPage(browser, '', { viewport: { width: w, height: h }, isMobile: true, hasTouch: true });
      await page.selectOption('#nomi', 'file');
      await page.click('summary');
      const seen = await page.evaluate(measure);
      assert.ok(seen.controls.length >= 20, `${seen.controls.length} controls`);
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

// A refusal stands under the field that caused it, in view after the tap and holding the focus,
// even with a crowd of twelve between the forms; the next roll that goes through clears it.
describe('refusals at 360 × 740, under their fields', () => {
  const crowd = fragment({ clan: 'tutti', generazione: 'tutte', quanti: '12', seme: 'folla', formato: 'text' });
  const cases = [
    { name: 'a mistyped code, from "Rifai"', field: 'codice',
      act: async (page) => { await page.fill('#codice', '4a36 a30q 2vqd0 x'); await page.click('button:has-text("Rifai")'); } },
    { name: 'Quanti "0", from "Tira"', field: 'quanti',
      act: async (page) => { await page.fill('#quanti', '0'); await page.click('button:has-text("Tira")'); } },
    { name: 'an empty Generazione, from "Tira"', field: 'generazione',
      act: async (page) => { await page.fill('#generazione', ''); await page.click('button:has-text("Tira")'); } },
    { name: 'notes without a code', field: 'note',
      act: async (page) => { await page.fill('#note', 'nessuno stasera'); await page.click('button:has-text("Dalle note")'); } },
    { name: 'a form the address names that the page does not have', field: 'formato',
      act: (page) => page.evaluate(() => { location.hash = '#clan=tutti&generazione=9&formato=pdf'; }) },
  ];
  for (const row of cases) {
    it(row.name, async () => {
      const page = await openPage(browser, crowd, { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
      await waitForRolls(page, 1);
      assert.equal(await afterRoll(page, () => row.act(page)), false);
      const seen = await page.evaluate((id) => {
        const said = document.getElementById(`${id}-rifiuto`);
        const box = said.getBoundingClientRect();
        return {
          under: said.previousElementSibling.id, role: said.getAttribute('role'),
          focused: document.activeElement === said, inView: box.top >= 0 && box.bottom <= innerHeight,
          invalid: document.getElementById(id).getAttribute('aria-invalid'),
          described: document.getElementById(id).getAttribute('aria-describedby').split(' ')[0],
          others: document.querySelectorAll('.rifiuto').length,
        };
      }, row.field);
      assert.deepEqual(seen, { under: row.field, role: 'alert', focused: true, inView: true,
        invalid: 'true', described: `${row.field}-rifiuto`, others: 1 });
      assert.notEqual(await problem(page), '');
      await page.context().close();
    });
  }

  it('a names file with no name, under Nomi; choosing the program\'s names clears it', async () => {
    const page = await openPage(browser, crowd, { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
    await waitForRolls(page, 1);
    await page.selectOption('#nomi', 'file');
    await page.setInputFiles('#nomi-file', { name: 'vuoto.txt', mimeType: 'text/plain', buffer: Buffer.from('# nessuno\n') });
    await page.waitForSelector('#nomi-rifiuto');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'nomi-rifiuto');
    assert.equal(await problem(page), 'Nomi "vuoto.txt": nessun nome nel file');
    await page.selectOption('#nomi', 'programma');
    assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('.rifiuto, [aria-invalid]').length,
      document.getElementById('nomi').getAttribute('aria-describedby')]), [0, 'nomi-aiuto']);
    await page.context().close();
  });

  it('the roll that goes through clears the refusal', async () => {
    const page = await openPage(browser, crowd, { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
    await waitForRolls(page, 1);
    await page.fill('#quanti', 'tre');
    assert.equal(await afterRoll(page, () => page.click('button:has-text("Tira")')), false);
    await page.fill('#quanti', '3');
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')));
    assert.deepEqual(await page.evaluate(() => [document.querySelectorAll('.rifiuto, [aria-invalid]').length,
      document.getElementById('quanti').getAttribute('aria-describedby')]), [0, 'quanti-aiuto']);
    await page.context().close();
  });
});

describe('on a phone, the cards and Quanti', () => {
  it('a long name, with the note the notes gave it, wraps whole on its card', async () => {
    const page = await openPage(browser, '', { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
    const notes = roll(['--clan', 'Brujah', '--generation', '9', '--seed', 'nota']).out
      .replace(/^Nome .*$/m, 'Nome              Seynabou Giuliani (la ricettatrice del porto vecchio)');
    await page.fill('#note', notes);
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Dalle note")')));
    // In the list, and on the card its name opens.
    await page.tap('.png-nome');
    for (const where of ['.png-nome .png-chi', '.scheda h3']) {
      const name = await page.evaluate((selector) => {
        const shown = document.querySelector(selector);
        return { text: shown.textContent, lines: Math.round(shown.getBoundingClientRect().height / parseFloat(getComputedStyle(shown).lineHeight)),
          clipped: shown.scrollWidth > shown.clientWidth };
      }, where);
      assert.equal(name.text, 'Seynabou Giuliani (la ricettatrice del porto vecchio)', where);
      assert.ok(name.lines >= 2, `${where}: ${name.lines} line`);
      assert.equal(name.clipped, false, where);
    }
    await page.context().close();
  });

  it('the quick counts set Quanti, and show which it holds', async () => {
    const page = await openPage(browser, '', { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true });
    const pressed = () => page.evaluate(() => [...document.querySelectorAll('[data-quanti]')]
      .map((b) => b.getAttribute('aria-pressed')));
    assert.deepEqual(await pressed(), ['true', 'false', 'false']);
    await page.tap('button[data-quanti="20"]');
    assert.equal(await page.inputValue('#quanti'), '20');
    assert.deepEqual(await pressed(), ['false', 'false', 'true']);
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')));
    assert.equal(await page.locator('.scheda').count(), 20);
    await page.fill('#quanti', '7');
    assert.deepEqual(await pressed(), ['false', 'false', 'false']);
    await page.context().close();
  });
});
