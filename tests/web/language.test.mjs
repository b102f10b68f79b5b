// The page in English beside Italian: the browser's languages choose, the switch in "Aspetto"
// wins and is kept on the device and in the address, a switch words the same crowd again, and in
// English nothing the page says is left in Italian. Also the page's size with both inside.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import {
  afterRoll, fragment, launch, message, pagePath, pageUrl, roll, shown, waitForRolls,
} from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const evening = { clan: 'tutti', generazione: '8-12', quanti: '6', seme: 'lingua', formato: 'text' };
const eveningArgs = (lingua, format = 'text') => ['--clan', 'tutti', '--generation', '8-12',
  '--count', '6', '--seed', 'lingua', '--format', format, '--language', lingua];

// A page whose browser asks for these languages, in this order.
async function openAsking(languages, address = '') {
  const context = await browser.newContext({ locale: languages[0] });
  await context.addInitScript((list) => {
    Object.defineProperty(Navigator.prototype, 'languages', { get: () => list });
  }, languages);
  const page = await context.newPage();
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(error.message));
  await page.goto(pageUrl + address);
  await page.waitForSelector('html[data-pronto]');
  return page;
}

const lang = (page) => page.evaluate(() => document.documentElement.lang);
const heading = (page) => page.textContent('#titolo-tiro');

// The characters shown, by code and name, whatever the language.
const cast = (page) => page.evaluate(() => [...document.querySelectorAll('.png')].map((item) => ({
  code: item.querySelector('.scheda .codice code').textContent,
  name: item.querySelector('.png-chi').textContent,
})));

async function chooseLanguage(page, lingua) {
  await page.click('summary');
  const rolled = await afterRoll(page, () => page.selectOption('#lingua', lingua));
  await page.click('summary');
  return rolled;
}

describe('the language chosen', () => {
  const asked = [
    [['en-US'], 'en'],
    [['fr-FR', 'en-GB', 'it-IT'], 'en'],
    [['de-DE', 'it-CH', 'en'], 'it'],
    [['it-IT'], 'it'],
    [['de-DE', 'fr-FR'], 'it'],
  ];
  for (const [languages, expected] of asked) {
    it(`a browser asking for ${languages.join(', ')} gets the page in ${expected}`, async () => {
      const page = await openAsking(languages);
      assert.equal(await lang(page), expected);
      assert.equal(await heading(page), expected === 'en' ? 'Roll a crowd' : 'Tira una folla');
      assert.equal(await page.inputValue('#lingua'), expected);
      assert.deepEqual(page.problems, []);
      await page.context().close();
    });
  }

  it('the address\'s language wins over the browser\'s, and the address keeps it', async () => {
    const page = await openAsking(['it-IT'], fragment({ ...evening, lingua: 'en' }));
    await waitForRolls(page, 1);
    assert.equal(await lang(page), 'en');
    assert.equal(await shown(page), roll(eveningArgs('en')).out);
    assert.equal(await page.evaluate(() => location.hash), fragment({ ...evening, lingua: 'en' }));
    await page.context().close();
  });
});

describe('the switch', () => {
  it('words the same crowd again, and is kept across a reload, in the address and on the device', async () => {
    const page = await openAsking(['it-IT'], fragment(evening));
    await waitForRolls(page, 1);
    const italian = await cast(page);
    assert.equal(await shown(page), roll(eveningArgs('it')).out);
    assert.equal(await page.evaluate(() => location.hash), fragment(evening), 'no language in the address until one is chosen');

    assert.ok(await chooseLanguage(page, 'en'));
    assert.equal(await lang(page), 'en');
    assert.equal(await shown(page), roll(eveningArgs('en')).out);
    assert.deepEqual(await cast(page), italian, 'the same codes and names');
    const address = await page.evaluate(() => location.hash);
    assert.equal(address, fragment({ ...evening, lingua: 'en' }));

    await page.reload();
    await waitForRolls(page, 1);
    assert.equal(await lang(page), 'en');
    assert.equal(await shown(page), roll(eveningArgs('en')).out);

    // The address alone, on another device of an Italian browser.
    const other = await openAsking(['it-IT'], address);
    await waitForRolls(other, 1);
    assert.equal(await lang(other), 'en');
    assert.equal(await shown(other), roll(eveningArgs('en')).out);
    await other.context().close();

    // The device alone: the page opened without an address on the same browser.
    const again = await page.context().newPage();
    await again.goto(pageUrl);
    await again.waitForSelector('html[data-pronto]');
    assert.equal(await lang(again), 'en');
    await again.close();

    assert.ok(await chooseLanguage(page, 'it'));
    assert.equal(await lang(page), 'it');
    assert.equal(await heading(page), 'Tira una folla');
    assert.equal(await shown(page), roll(eveningArgs('it')).out);
    assert.equal(await page.evaluate(() => location.hash), fragment({ ...evening, lingua: 'it' }));
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });

  it('a scene with a kept NPC stays as it is, its hooks in the new language', async () => {
    const page = await openAsking(['en-US'], fragment({ ...evening, formato: 'json' }));
    await waitForRolls(page, 1);
    const before = await cast(page);
    await page.click('.png:nth-child(2) .tieni');
    assert.ok(await chooseLanguage(page, 'it'));
    assert.deepEqual(await cast(page), before);
    assert.equal(await page.getAttribute('.png:nth-child(2) .tieni', 'aria-pressed'), 'true');
    assert.equal(await shown(page), roll(eveningArgs('it', 'json')).out);
    assert.match(await page.evaluate(() => location.hash), /&scena=[^&]*!.*&lingua=it$/);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
});

// Every text the page shows or says, its attributes' words included; but the names, which the
// lists and the notes give in either language.
async function pageTexts(page) {
  return page.evaluate(() => {
    const texts = [];
    const walker = document.createTreeWalker(document.documentElement, NodeFilter.SHOW_TEXT);
    while (walker.nextNode()) {
      const node = walker.currentNode;
      if (node.parentElement.closest('script, style, .scheda h3, .png-chi:first-child'))
        continue;
      const text = node.textContent.replace(/\s+/g, ' ').trim();
      if (text)
        texts.push(text);
    }
    for (const element of document.querySelectorAll('[aria-label], [placeholder], [title], meta[name="description"]'))
      for (const attribute of ['aria-label', 'placeholder', 'title', 'content'])
        if (element.hasAttribute(attribute))
          texts.push(element.getAttribute(attribute));
    return texts;
  });
}

// The Italian of the page's table that its English does not also say (such as "Clan" or
// "tutti"), in the pieces that a text is made of around its {facts} and its *marks*.
async function italianOnly(page) {
  const words = await page.evaluate(() => PAGE_WORDS);
  const pieces = (text) => text.split(/\{\w+\}|[*`]/).map((piece) => piece.trim()).filter((piece) => /\p{L}/u.test(piece));
  const column = (which) => Object.entries(words).filter(([key]) => key !== 'lang' && key !== 'clock')
    .flatMap(([, pair]) => [pair[which]].flat().flatMap(pieces));
  const english = new Set(column(1));
  return [...new Set(column(0))].filter((piece) => !english.has(piece));
}

function leftInItalian(texts, italian) {
  const escaped = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const found = [];
  for (const piece of italian) {
    const within = new RegExp(`(?<!\\p{L})${escaped(piece)}(?!\\p{L})`, 'u');
    for (const text of texts)
      if (within.test(text))
        found.push(`${piece} in "${text}"`);
  }
  return found;
}

describe('nothing half-translated', () => {
  it('in English, no text of the page is left in Italian, in any state it shows', async () => {
    const page = await openAsking(['en-GB'], fragment({ ...evening, clan: 'tutti,Lasombra', quanti: '3' }));
    await page.setViewportSize({ width: 360, height: 740 });
    await waitForRolls(page, 1);
    const italian = await italianOnly(page);
    assert.ok(italian.length > 80, 'the table read');
    const seen = [];
    const look = async (state) => {
      for (const text of await pageTexts(page))
        seen.push([state, text]);
    };
    await look('a crowd with a note');
    await page.click('summary');
    await look('Aspetto open');
    await page.click('summary');
    await page.click('.png:nth-child(1) .png-nome');
    await look('a card open');
    await page.click('.png:nth-child(1) .tieni');
    await page.fill('.png:nth-child(2) .png-nota', 'owes a favour');
    assert.ok(await afterRoll(page, () => page.click('.png:nth-child(3) .cambia')));
    await look('changed');
    assert.ok(await afterRoll(page, () => page.click('#aggiungi')));
    await look('added');
    assert.ok(await afterRoll(page, () => page.click('#tira-ancora')));
    await look('rolled again');
    await page.click('.png:nth-child(1) .copia-uno');
    await page.waitForFunction(() => /clipboard|Copying/.test(document.getElementById('annuncio').textContent));
    await look('one copied');
    await page.selectOption('#nomi', 'file');
    await look('a names file asked');
    const folder = mkdtempSync(join(tmpdir(), 'crepomante-web-'));
    writeFileSync(join(folder, 'names.txt'), '# none\n');
    await page.setInputFiles('#nomi-file', join(folder, 'names.txt'));
    await page.waitForSelector('#nomi-rifiuto');
    await look('a names file refused');
    await page.selectOption('#nomi', 'programma');
    await page.fill('#codice', 'no code here, 0NQ1-B1P1-KQ8NR-7');
    assert.equal(await afterRoll(page, () => page.click('#modulo-codice [type=submit]')), false);
    await look('codes refused');
    await page.fill('#quanti', '0');
    assert.equal(await afterRoll(page, () => page.click('#modulo-tiro [type=submit]')), false);
    await look('a count refused');
    await page.click('#nuova-serata');
    await look('a new evening');
    const problems = leftInItalian(seen.map(([, text]) => text), italian);
    assert.deepEqual(problems, [], seen.filter(([, text]) => problems.some((p) => p.endsWith(`"${text}"`))).map(([state]) => state).join(', '));
    assert.ok(seen.some(([, text]) => /^Names "names\.txt": /.test(text)), 'the names file refused in English');
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });

  it('every entry of the table has both languages, and the page as it comes holds the Italian', async () => {
    const page = await openAsking(['it-IT']);
    const words = await page.evaluate(() => PAGE_WORDS);
    for (const [key, pair] of Object.entries(words)) {
      assert.equal(pair.length, 2, key);
      assert.ok(pair.every((text) => [text].flat().every((one) => typeof one === 'string' && one !== '')), key);
    }
    // Each marked element shows its Italian as the HTML holds it.
    const marked = await page.evaluate(() => [...document.querySelectorAll('[data-t]')].map((element) => {
      const mark = element.dataset.t;
      const at = mark.indexOf('=');
      return at < 0 ? [mark, element.textContent.replace(/\s+/g, ' ').trim()]
        : [mark.slice(at + 1), element.getAttribute(mark.slice(0, at))];
    }));
    for (const [key, text] of marked)
      assert.equal(text, words[key][0].replace(/[*`]/g, ''), key);
    await page.context().close();
  });
});

describe('the page\'s size', () => {
  it('is at most 130 KB gzipped, with both languages inside', () => {
    const gzipped = gzipSync(readFileSync(pagePath), { level: 9 }).length;
    assert.ok(gzipped <= 130000, `${gzipped} bytes gzipped`);
  });
});

describe('refusals', () => {
  it('in English, a mistyped code is refused as crepomante-roll --language en refuses it', async () => {
    const page = await openAsking(['en-US']);
    const typo = '0NQ1-B1P1-KQ8NR-7';
    await page.fill('#codice', typo);
    assert.equal(await afterRoll(page, () => page.click('#modulo-codice [type=submit]')), false);
    const roller = roll(['--code', typo, '--language', 'en']);
    assert.equal(roller.status, 2);
    assert.equal(await page.textContent('#codice-rifiuto'), message(roller));
    await page.context().close();
  });
});
