// Bad input: a typed or pasted text is shown as text, never as markup, and leaves the page
// working; a refused roll says why in the roller's words and loses nothing of the settings or of
// the crowd shown.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  afterRoll, fragment, launch, message, note, openPage, problem, roll, shown,
} from './support.mjs';

let browser;
let page;
const folder = mkdtempSync(join(tmpdir(), 'crepomante-web-'));
const LARGEST = 16 * 1024 * 1024;

before(async () => {
  browser = await launch();
  page = await openPage(browser, fragment({ clan: 'Brujah', generazione: '9', quanti: '3', seme: 'prima', formato: 'text' }));
  await page.waitForSelector('#schede .png');
});
after(async () => {
  try {
    assert.deepEqual(page.problems, [], 'errors on the page');
  } finally {
    await browser.close();
  }
});

const tira = () => page.click('button:has-text("Tira")');

// What a refused roll must leave: the fields as typed and the crowd as it was. A field is told
// by its length and a hash of its text, which may be many mebibytes long.
async function snapshot() {
  return page.evaluate(() => ({
    fields: [...document.querySelectorAll('input:not([type=file]), textarea, select')].map((f) => {
      let hash = 0x811c9dc5;
      for (let i = 0; i < f.value.length; ++i)
        hash = Math.imul(hash ^ f.value.charCodeAt(i), 0x01000193);
      return `${f.id} ${f.value.length} ${hash >>> 0}`;
    }),
    shown: document.getElementById('uscita').textContent,
    cards: document.getElementById('schede').innerHTML,
    hash: location.hash,
  }));
}

async function refusedWith(act) {
  const before = await snapshot();
  assert.equal(await afterRoll(page, act), false, 'the roll should be refused');
  const later = await snapshot();
  assert.deepEqual(later, before);
  return problem(page);
}

describe('texts shown as text', () => {
  const hostile = [
    { name: 'markup that would run a script', text: '<img src=x onerror="window.colpito=1"><script>window.colpito=2</script><b>Ventrue</b>' },
    { name: 'control characters and an escape sequence', text: 'Tre\u0001mere\u0007\u001b[2J\u007f\u0085\r\n' },
    { name: 'right-to-left marks and overrides', text: '\u202E\u05D0\u05D1\u200F Brujah \u2066x\u2069\u061C' },
  ];
  for (const row of hostile) {
    it(row.name, async () => {
      await page.fill('#clan', row.text);
      await page.fill('#generazione', '7');
      await page.fill('#quanti', '2');
      await page.fill('#seme', 'ostile');
      await page.selectOption('#formato', 'json');
      assert.ok(await afterRoll(page, tira));
      const typed = await page.inputValue('#clan');  // what an input keeps of it (no line ends)
      assert.equal(await shown(page), roll(['--clan', typed, '--generation', '7', '--count', '2', '--seed', 'ostile', '--format', 'json']).out);
      const seen = await page.evaluate(() => ({
        hit: window.colpito,
        elements: document.querySelectorAll('#folla img, #folla script, #folla b').length,
        clans: [...document.querySelectorAll('.scheda .chi')].map((p) => p.textContent),
      }));
      assert.equal(seen.hit, undefined);
      assert.equal(seen.elements, 0);
      assert.deepEqual(seen.clans, [`${typed} · Generazione 7`, `${typed} · Generazione 7`]);
      assert.match(await note(page), /^attenzione: "/);
    });
  }

  it('a mebibyte of text as the clan, then the page rolls on as before', async () => {
    const long = '<i>' + 'Sabbat'.repeat(174763) + '</i>';
    await page.evaluate((text) => { document.getElementById('clan').value = text; }, long);
    await page.fill('#quanti', '4');
    await page.selectOption('#formato', 'markdown');
    assert.ok(await afterRoll(page, tira));
    assert.equal(await page.locator('#folla i').count(), 0);
    // The note quotes the text cut short, as the roller's messages do.
    assert.equal(await note(page), `attenzione: "${long.slice(0, 40)}…" non è uno dei sette clan; le schede possono restare in parte vuote`);
    assert.ok((await shown(page)).includes(`\\<i\\>${'Sabbat'.repeat(174763)}\\</i\\>`));
    await page.fill('#clan', 'Gangrel');
    assert.ok(await afterRoll(page, tira));
    assert.equal(await shown(page), roll(['--clan', 'Gangrel', '--generation', '7', '--count', '4', '--seed', 'ostile', '--format', 'markdown']).out);
  });
});

describe('a refused roll keeps everything and says why', () => {
  it('a mistyped code gets the roller\'s sentence', async () => {
    const line = roll(['--clan', 'Toreador', '--generation', '6', '--seed', 'refuso', '--format', 'json']).out;
    const code = JSON.parse(line).code;
    // The last symbol before the check swapped for another: a typing error.
    const typo = code.slice(0, 14) + (code[14] === '7' ? '8' : '7') + code.slice(15);
    await page.fill('#codice', typo);
    const said = await refusedWith(() => page.click('button:has-text("Rifai")'));
    const roller = roll(['--code', typo]);
    assert.equal(roller.status, 2);
    assert.equal(said, message(roller));
    assert.equal(await page.locator('#codice-rifiuto[role=alert]').textContent(), said);
  });

  it('five codes with one typo rebuild the four and name the fifth under the codes\' field', async () => {
    const codes = roll(['--clan', 'tutti', '--generation', '9', '--count', '5', '--seed', 'cinque', '--format', 'json']).out
      .split('\n').filter(Boolean).map((line) => JSON.parse(line).code);
    const typo = codes[2].slice(0, 14) + (codes[2][14] === '7' ? '8' : '7') + codes[2].slice(15);
    await page.fill('#codice', [codes[0], codes[1], typo, codes[3], codes[4]].join(', '));
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Rifai")')));
    assert.equal(await page.locator('#schede > li').count(), 4);
    const told = await page.locator('#codice-rifiuto[role=alert]');
    assert.equal(await told.textContent(), message(roll(['--code', typo])));
    assert.ok(await told.evaluate((said) => {
      const box = said.getBoundingClientRect();
      return box.top >= 0 && box.bottom <= innerHeight && document.activeElement === said;
    }));
    // The address holds the four that were rolled.
    const address = new URLSearchParams((await page.evaluate(() => location.hash)).slice(1));
    assert.equal(address.get('codice'), [codes[0], codes[1], codes[3], codes[4]].join(','));
  });

  it('a mistyped code in the address is refused the same way', async () => {
    const typo = '0NQ1-B1P1-KQ8NR-7';
    const before = await shown(page);
    assert.equal(await afterRoll(page, () => page.evaluate((hash) => { location.hash = hash; }, fragment({ codice: typo }))), false);
    assert.equal(await problem(page), message(roll(['--code', typo])));
    assert.equal(await shown(page), before);
  });

  const counts = ['0', '101', 'tre', '-1', ' 5', '5.0', ''];
  for (const count of counts) {
    it(`Quanti "${count}" is refused`, async () => {
      await page.fill('#clan', 'tutti');
      await page.fill('#generazione', 'tutte');
      await page.fill('#quanti', count);
      assert.equal(await refusedWith(tira), `Quanti vuole un numero intero da 1 a 100, non "${count}"`);
    });
  }

  it('an empty Clan or Generazione is refused', async () => {
    await page.fill('#quanti', '3');
    await page.fill('#clan', '');
    assert.match(await refusedWith(tira), /^manca il clan/);
    await page.fill('#clan', 'tutti');
    await page.fill('#generazione', '');
    assert.match(await refusedWith(tira), /^manca la generazione/);
    await page.fill('#generazione', 'tutte');
  });

  it('notes of more than 16 MiB get the sentence, and are kept in their field', async () => {
    // Counted in UTF-8 bytes: a euro sign is three of them.
    const euros = Math.ceil((LARGEST + 1) / 3);
    await page.evaluate((n) => { document.getElementById('note').value = '\u20AC'.repeat(n); }, euros);
    assert.equal(await refusedWith(() => page.click('button:has-text("Dalle note")')),
      'Dalle note: il testo supera i 16 MiB');
    assert.equal(await page.evaluate(() => document.getElementById('note').value.length), euros);
  });

  // Notes that --codes refuses, told with the same line and words.
  const badNotes = [
    { name: 'no code at all', text: 'una serata senza nessuno\n' },
    { name: 'only a code of the wrong check, on the third line', text: 'uno\ndue\n- **Codice** `0NQ1-B1P1-KQ8NR-7`\n' },
  ];
  for (const row of badNotes) {
    it(`notes with ${row.name}`, async () => {
      await page.fill('#clan', 'tutti');
      await page.fill('#note', row.text);
      const said = await refusedWith(() => page.click('button:has-text("Dalle note")'));
      const roller = roll(['--codes', '-'], row.text);
      assert.equal(roller.status, 2);
      assert.equal(said.replace(/^Dalle note: /, ''), message(roller).replace(/^--codes "-": /, ''));
    });
  }

  it('notes with a code of a clan not offered, beside a Clan that is offered', async () => {
    const code = JSON.parse(roll(['--clan', 'Lasombra', '--generation', '9', '--format', 'json']).out).code;
    await page.fill('#clan', 'tutti');
    await page.fill('#note', `prima riga\n${code}\n`);
    assert.equal(await refusedWith(() => page.click('button:has-text("Dalle note")')),
      `Dalle note: riga 2: il codice ${code} ha il suo clan fuori elenco: scrivi il suo testo in Clan`);
    await page.fill('#clan', 'Lasombra');
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Dalle note")')));
    await page.fill('#clan', 'tutti');
  });

  // Names files that --names refuses, told with the same words after the file's name.
  const badNames = [
    { name: 'more than 16 MiB', bytes: () => Buffer.alloc(LARGEST + 1, 'a') },
    { name: 'a line that is not UTF-8', bytes: () => Buffer.from('Anna\n\xff\xfeBruno\n', 'latin1') },
    { name: 'a line of more than 200 bytes', bytes: () => Buffer.from('Anna\n' + 'x'.repeat(201) + '\n') },
    { name: 'no name', bytes: () => Buffer.from('# solo commenti\n\n   \n') },
  ];
  for (const [i, row] of badNames.entries()) {
    it(`a names file of ${row.name}`, async () => {
      const file = join(folder, `nomi-${i}.txt`);
      writeFileSync(file, row.bytes());
      await page.selectOption('#nomi', 'file');
      await page.setInputFiles('#nomi-file', file);
      await page.waitForSelector('#nomi-rifiuto');
      const said = await problem(page);
      const roller = roll(['--clan', 'tutti', '--generation', 'tutte', '--names', file]);
      assert.equal(roller.status, 2);
      assert.equal(said, `Nomi "nomi-${i}.txt": ` + message(roller).replace(/^--names "[^"]*": /, ''));
      // Every roll is refused with it until the names are chosen again.
      await page.fill('#quanti', '2');
      assert.equal(await refusedWith(tira), said);
      await page.selectOption('#nomi', 'programma');
      assert.ok(await afterRoll(page, tira));
    });
  }

  it('a names file\'s own name is shown as it is, braces and markup too', async () => {
    const file = join(folder, '{motivo} <b>x.txt');
    writeFileSync(file, '# nessuno\n');
    await page.selectOption('#nomi', 'file');
    await page.setInputFiles('#nomi-file', file);
    await page.waitForSelector('#nomi-rifiuto');
    assert.equal(await problem(page), 'Nomi "{motivo} <b>x.txt": nessun nome nel file');
    assert.equal(await page.locator('#folla b').count(), 0);
    await page.selectOption('#nomi', 'programma');
  });

  it('notes too large are refused as they are pasted, and a roll that does not read them goes on', async () => {
    await page.fill('#note', '');
    await page.evaluate((n) => {
      const notes = document.getElementById('note');
      notes.value = 'x'.repeat(n);
      notes.dispatchEvent(new Event('input', { bubbles: true }));
    }, LARGEST + 1);
    assert.equal(await page.textContent('#note-rifiuto'), 'Dalle note: il testo supera i 16 MiB');
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')));
    await page.fill('#note', '');
  });

  it('an address of more than a hundred codes stays as it was opened', async () => {
    const codes = roll(['--clan', 'tutti', '--generation', 'tutte', '--count', '101', '--seed', 'cento', '--format', 'json']).out
      .split('\n').filter(Boolean).map((line) => JSON.parse(line).code);
    const other = await openPage(browser, `#codice=${codes.join(',')}`);
    await other.waitForSelector('#schede .png');
    assert.equal(await other.evaluate(() => location.hash), `#codice=${codes.join(',')}`);
    assert.equal(await other.locator('#schede > li').count(), 100);
    await other.context().close();
  });

  it('a form the address names that the page does not have', async () => {
    assert.equal(await afterRoll(page, () => page.evaluate(() => { location.hash = '#clan=tutti&generazione=9&formato=pdf'; })), false);
    assert.equal(await problem(page), 'formato sconosciuto: "pdf" (text, json, csv o markdown)');
  });
});
