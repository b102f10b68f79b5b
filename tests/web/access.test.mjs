// Accessible: axe-core finds no violation (labels, names, contrast at WCAG AA among its rules) in
// any state the page shows, new results are announced, and all of it works by keyboard.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { afterRoll, chooseLooks, fragment, launch, openPage, problem, roll, shown, waitForRolls } from './support.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

// axe-core's whole run, evaluated through the browser's own protocol: the page's policy lets no
// script of anyone else's in.
// The cards out of sight are checked as the page leaves them, placed in the room it keeps for them
// but not drawn until they scroll in: text of theirs that fell outside that room would stand on
// the section's dark ground.
async function violations(page) {
  await page.evaluate(axeSource);
  const found = await page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] },
      resultTypes: ['violations'],
    });
    return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
  });
  return found;
}

describe('axe-core', () => {
  const states = [
    { name: 'the page as it opens', fragment: '' },
    { name: 'Aspetto open', fragment: '', then: (page) => page.click('summary') },
    { name: 'a crowd with its cards, a note and the text form', fragment: fragment({ clan: 'tutti,Lasombra', generazione: 'tutte', quanti: '12', seme: 'axe', formato: 'text' }) },
    { name: 'a refused roll with its alert', fragment: fragment({ codice: '0NQ1-B1P1-KQ8NR-7' }) },
    { name: 'a crowd, then a refused code with its alert above the cards', fragment: fragment({ clan: 'tutti', generazione: 'tutte', quanti: '12', seme: 'axe', formato: 'json' }),
      then: async (page) => {
        await page.fill('#codice', 'nessun codice');
        assert.equal(await afterRoll(page, () => page.click('#modulo-codice [type=submit]')), false);
      } },
  ];
  // Both looks on both phones, and in each look the largest text; the light look on a computer;
  // in English, both phones, in the light look and in the dark one at the largest text.
  const views = [[1024, 900, 'light', '100'], [390, 844, 'light', '100'], [360, 740, 'light', '100'],
    [390, 844, 'dark', '100'], [360, 740, 'dark', '100'], [360, 740, 'light', '130'], [360, 740, 'dark', '130'],
    [390, 844, 'light', '100', 'en-GB'], [360, 740, 'dark', '130', 'en-GB']];
  for (const state of states) {
    for (const [w, h, colorScheme, testo, locale = 'it-IT'] of views) {
      it(`${state.name}, at ${w} px, ${colorScheme}, text ${testo} %${locale === 'it-IT' ? '' : ', in English'}`, async () => {
        const page = await openPage(browser, state.fragment, { viewport: { width: w, height: h }, colorScheme, locale });
        if (testo !== '100')
          await chooseLooks(page, { testo });
        if (state.fragment)
          await page.waitForFunction(() => document.documentElement.dataset.tiri || document.documentElement.dataset.rifiuti);
        await page.selectOption('#nomi', 'file');  // the file's control shown too
        await state.then?.(page);
        assert.deepEqual(await violations(page), []);
        await page.context().close();
      });
    }
  }
});

describe('announced', () => {
  it('a new crowd is told in the live region, a refusal in the alert', async () => {
    const page = await openPage(browser);
    assert.equal(await page.getAttribute('#annuncio', 'aria-live'), 'polite');
    assert.equal(await page.getAttribute('#annuncio', 'role'), 'status');
    assert.equal(await page.getAttribute('#problema', 'role'), 'alert');
    await page.fill('#quanti', '12');
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')));
    assert.equal(await page.textContent('#annuncio'), '12 personaggi tirati.');
    // The same words again still change the region, so that it is read out again.
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')));
    assert.equal(await page.textContent('#annuncio'), '12 personaggi tirati.\u00a0');
    await page.fill('#codice', 'nessun codice');
    assert.equal(await afterRoll(page, () => page.click('button:has-text("Rifai")')), false);
    assert.match(await page.textContent('#codice-rifiuto'), /^codice non valido: "nessun codice": /);
    assert.equal(await page.getAttribute('#codice-rifiuto', 'role'), 'alert');
    await page.context().close();
  });
});

describe('by keyboard', () => {
  it('Tab reaches every control in the order they stand', async () => {
    const page = await openPage(browser);
    const reached = [];
    for (let i = 0; i < 20; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => document.activeElement.id || document.activeElement.textContent.trim()));
    }
    assert.deepEqual(reached.slice(0, 18), ['Vai alla folla', 'Aspetto', 'clan', 'generazione',
      'quanti', '6', '12', '20', 'seme', 'nomi', 'Tira', 'formato', 'copia', 'uscita', 'codice',
      'Rifai', 'note', 'Dalle note']);
    await page.context().close();
  });

  it('a crowd rolled, its form changed and copied, codes and notes rebuilt, all without a pointer', async () => {
    const page = await openPage(browser);
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.focus('#clan');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('Ventrue, Tremere');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('10-8');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Control+A');
    await page.keyboard.type('5');
    for (let i = 0; i < 4; ++i)  // past the quick counts
      await page.keyboard.press('Tab');
    await page.keyboard.type('tastiera');
    assert.ok(await afterRoll(page, () => page.keyboard.press('Enter')));
    assert.equal(await page.evaluate(() => document.activeElement.id), 'folla', 'the crowd gets the focus');
    const args = ['--clan', 'Ventrue, Tremere', '--generation', '10-8', '--count', '5', '--seed', 'tastiera'];
    assert.equal(await shown(page), roll(args).out);

    await page.focus('#formato');
    assert.ok(await afterRoll(page, () => page.keyboard.press('ArrowDown')));
    assert.equal(await shown(page), roll([...args, '--format', 'json']).out);
    await page.focus('#copia');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('annuncio').textContent.startsWith('Copiato'));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()), roll([...args, '--format', 'json']).out);

    const code = JSON.parse(roll([...args, '--format', 'json']).out.split('\n')[2]).code;
    await page.focus('#codice');
    await page.keyboard.type(code.toLowerCase());
    assert.ok(await afterRoll(page, () => page.keyboard.press('Enter')), await problem(page));
    assert.equal(await shown(page), roll(['--code', code, '--format', 'json']).out);

    await page.focus('#note');
    await page.keyboard.type(`uno\n${code}\n`);
    await page.keyboard.press('Tab');
    assert.ok(await afterRoll(page, () => page.keyboard.press('Enter')));
    assert.equal(await shown(page), roll(['--code', code, '--format', 'json']).out);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });

  it('the skip link leads to the crowd', async () => {
    const page = await openPage(browser, fragment({ clan: 'tutti', generazione: 'tutte', quanti: '3', seme: 'salto', formato: 'text' }));
    await waitForRolls(page, 1);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'folla');
    await page.context().close();
  });
});
