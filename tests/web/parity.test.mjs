// The page's characters are the roller's, byte for byte, in every form: for settings given in the
// address or typed, for codes, for notes and for a names file of one's own; in Italian and, on a
// browser that asks for English, as crepomante-roll --language en writes them.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  afterRoll, fragment, launch, message, note, openPage, problem, roll, shown, waitForRolls,
} from './support.mjs';

let browser;
let page;
// The page in each language, as a browser of that language opens it.
const pages = {};
before(async () => {
  browser = await launch();
  page = pages.it = await openPage(browser);
  pages.en = await openPage(browser, '', { locale: 'en-GB' });
});
after(async () => {
  try {
    for (const open of Object.values(pages))
      assert.deepEqual(open.problems, [], 'errors on the page');
  } finally {
    await browser.close();
  }
});

// Goes to a fragment in the open page, which rolls it as an address opened anew would.
async function goTo(target, on = page) {
  assert.ok(await afterRoll(on, () => on.evaluate((hash) => { location.hash = hash; }, target)),
    await problem(on));
}

// Each row of a table once in each language: the language is one more column.
const inBoth = (rows) => rows.flatMap((row) => [{ ...row, lingua: 'it' },
  { ...row, lingua: 'en', name: `${row.name}, in English` }]);
const language = (lingua) => ['--language', lingua];

// Each row: the page's settings and the same as the roller's options.
const batches = inBoth([
  { name: 'the evening of the issue: every clan, generations 8 to 12, JSON',
    clan: 'tutti', generazione: '8-12', quanti: '12', seme: 'elisio', formato: 'json' },
  { name: 'a list of clans in any case, a range, the text form',
    clan: 'Brujah,gangrel', generazione: '12-13', quanti: '8', seme: 'venerdi', formato: 'text' },
  { name: 'CSV with its header row and CR LF ends',
    clan: 'TUTTI', generazione: 'tutte', quanti: '20', seme: 'csv', formato: 'csv' },
  { name: 'Markdown of blanks around the parts and an en dash range',
    clan: ' Tremere , Toreador', generazione: '14\u201312', quanti: '5', seme: 'md', formato: 'markdown' },
  { name: 'one character of texts that are not offered',
    clan: 'Lasombra', generazione: '4', quanti: '1', seme: 'altro', formato: 'text' },
  { name: 'markup, right-to-left and control characters as the clan, in the text form',
    clan: '<b>Ventrue</b>\u202Eevil\u0007\t\u001b[31m', generazione: '5', quanti: '3', seme: 'x',
    formato: 'text' },
  { name: 'the same hostile clan in JSON and Markdown',
    clan: '"<img src=x onerror=alert(1)>",\u05D0\u200F', generazione: '9,10', quanti: '3',
    seme: 'y', formato: 'markdown' },
  { name: 'a hundred characters without names',
    clan: 'Nosferatu', generazione: '13', quanti: '100', seme: 'nessuno', formato: 'json',
    nomi: 'nessuno' },
]);

function rollerArgs(row) {
  const args = ['--clan', row.clan, '--generation', row.generazione, '--count', row.quanti,
    '--seed', row.seme, '--format', row.formato, ...language(row.lingua || 'it')];
  if (row.nomi)
    args.push('--names', row.nomi);
  return args;
}

describe('a crowd from the address', () => {
  for (const row of batches) {
    it(row.name, async () => {
      const { name, lingua, ...settings } = row;
      const on = pages[lingua];
      await goTo(fragment(settings), on);
      const roller = roll(rollerArgs(row));
      assert.equal(roller.status, 0, roller.err);
      assert.equal(await shown(on), roller.out);
      // The roller's warning about texts that are not offered, as the page's note.
      assert.equal(await note(on), message(roller));
      assert.equal(await on.locator('.scheda').count(), Number(row.quanti));
    });
  }

  for (const lingua of ['it', 'en']) {
    it(`each form of the same crowd, switched with Formato (${lingua})`, async () => {
      const on = pages[lingua];
      const settings = { clan: 'tutti', generazione: 'tutte', quanti: '7', seme: 'formati', formato: 'text' };
      await goTo(fragment(settings), on);
      for (const form of ['json', 'csv', 'markdown', 'text']) {
        assert.ok(await afterRoll(on, () => on.selectOption('#formato', form)));
        assert.equal(await shown(on), roll(rollerArgs({ ...settings, formato: form, lingua })).out, form);
        assert.equal(await on.evaluate(() => location.hash), fragment({ ...settings, formato: form }));
      }
    });
  }
});

describe('the history of addresses', () => {
  it('an address rolls once, and going back shows the crowd before', async () => {
    const first = { clan: 'Gangrel', generazione: '11', quanti: '2', seme: 'prima', formato: 'text' };
    await goTo(fragment(first));
    await page.fill('#seme', 'seconda');
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')));
    const rolled = (await page.evaluate(() => document.documentElement.dataset.tiri));
    await page.goBack();
    await page.waitForFunction((n) => document.documentElement.dataset.tiri !== n, rolled);
    await page.waitForTimeout(200);  // time for a second roll, which must not come
    assert.equal(Number(await page.evaluate(() => document.documentElement.dataset.tiri)), Number(rolled) + 1);
    assert.equal(await page.evaluate(() => location.hash), fragment(first));
    assert.equal(await shown(page), roll(rollerArgs(first)).out);
  });

  it('formato=md is Markdown, as --format md', async () => {
    const settings = { clan: 'tutti', generazione: '9', quanti: '2', seme: 'md', formato: 'md' };
    await goTo(fragment(settings));
    assert.equal(await shown(page), roll(rollerArgs(settings)).out);
    assert.equal(await page.inputValue('#formato'), 'markdown');
  });
});

describe('characters from their codes', () => {
  const batch = ['--clan', 'tutti', '--generation', 'tutte', '--count', '6', '--seed', 'codici',
    '--format', 'json'];
  const lines = () => roll(batch).out.split('\n').filter(Boolean);
  const codeOf = (line) => JSON.parse(line).code;

  it('#codice= with a code of the batch gives its line', async () => {
    const line = lines()[3];
    await goTo(fragment({ codice: codeOf(line), formato: 'json' }));
    assert.equal(await shown(page), line + '\n');
  });

  for (const lingua of ['it', 'en']) {
    it(`several codes, typed in any case with any separator inside, in the order typed (${lingua})`, async () => {
      const on = pages[lingua];
      const codes = lines().map(codeOf);
      const typed = `${codes[5].toLowerCase().replace(/-/g, ' ')}, ${codes[0].replace(/-/g, '\u2013')}; ${codes[2]}`;
      await on.fill('#codice', typed);
      await on.selectOption('#formato', 'markdown');
      assert.ok(await afterRoll(on, () => on.click('#modulo-codice [type=submit]')));
      const roller = roll(['--code', codes[5], '--code', codes[0], '--code', codes[2], '--format', 'markdown',
        ...language(lingua)]);
      assert.equal(await shown(on), roller.out);
      assert.equal(await on.evaluate(() => location.hash),
        fragment({ codice: `${codes[5]},${codes[0]},${codes[2]}`, formato: 'markdown' }), 'the codes as the cards show them');
    });
  }

  it('an address of a code typed in any form is written over in the code\'s own, not added to', async () => {
    const code = codeOf(lines()[1]);
    const entries = await page.evaluate(() => history.length);
    await goTo(`#codice=${encodeURIComponent(code.toLowerCase().replace(/-/g, ' '))}&formato=json`);
    assert.equal(await page.evaluate(() => location.hash), fragment({ codice: code, formato: 'json' }));
    assert.equal(await page.evaluate(() => history.length), entries + 1, 'one entry, the code\'s');
  });

  it('a code of a clan that is not offered takes the Clan text, as --clan beside --code', async () => {
    const line = roll(['--clan', 'Lasombra', '--generation', '8', '--seed', 's', '--format', 'json']).out;
    const code = codeOf(line);
    await goTo(fragment({ codice: code, clan: 'Lasombra', formato: 'text' }));
    const roller = roll(['--code', code, '--clan', 'Lasombra']);
    assert.equal(await shown(page), roller.out);
    assert.equal(await note(page), message(roller));
  });
});

describe('a roster from notes', () => {
  for (const lingua of ['it', 'en']) {
    it(`the notes the roller wrote come back byte for byte, as with --codes (${lingua})`, async () => {
      const on = pages[lingua];
      const notes = roll(['--clan', 'tutti', '--generation', '8-12', '--count', '12', '--seed',
        'serata', '--format', 'markdown', ...language(lingua)]).out;
      await on.fill('#note', `Appunti della serata\n\n${notes}\nfine.`);
      await on.selectOption('#formato', 'markdown');
      assert.ok(await afterRoll(on, () => on.click('#modulo-note [type=submit]')));
      assert.equal(await shown(on), notes);
      const roller = roll(['--codes', '-', '--format', 'csv', ...language(lingua)], notes);
      assert.ok(await afterRoll(on, () => on.selectOption('#formato', 'csv')));
      assert.equal(await shown(on), roller.out);
    });
  }

  it('a mistyped code among the notes is told in English, as the roller tells it', async () => {
    const on = pages.en;
    const notes = roll(['--clan', 'tutti', '--generation', 'tutte', '--count', '3', '--seed',
      'told', '--format', 'json', ...language('en')]).out.split('\n');
    const code = JSON.parse(notes[1]).code;
    notes[1] = notes[1].replace(code, code.slice(0, -1) + (code.endsWith('7') ? '8' : '7'));
    const text = notes.join('\n');
    await on.fill('#note', text);
    await on.selectOption('#formato', 'text');
    assert.ok(await afterRoll(on, () => on.click('#modulo-note [type=submit]')));
    const roller = roll(['--codes', '-', ...language('en')], text);
    assert.equal(await shown(on), roller.out);
    assert.equal(await problem(on), message(roller).replace(/^--codes "-": /, 'From the notes: '));
  });
});

describe('notes as the source of truth', () => {
  it('names and hooks edited in the notes stay, a mistyped code is passed over and told', async () => {
    const notes = roll(['--clan', 'tutti', '--generation', 'tutte', '--count', '4', '--seed',
      'modificate', '--format', 'text']).out.split('\n');
    notes[0] = 'Nome              La Contessa <Nera>';
    const typo = notes.findIndex((line) => line.startsWith('Codice') && notes.indexOf(line) > 30);
    notes[typo] = notes[typo].slice(0, -1) + (notes[typo].endsWith('7') ? '8' : '7');
    const text = notes.join('\n');
    await page.fill('#note', text);
    await page.selectOption('#formato', 'json');
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Dalle note")')));
    const roller = roll(['--codes', '-', '--format', 'json'], text);
    assert.equal(roller.status, 2);
    assert.equal(await shown(page), roller.out);
    assert.match(roller.out, /"name":"La Contessa <Nera>"/);
    assert.equal(await problem(page), message(roller).replace(/^--codes "-": /, 'Dalle note: '));
    // Such a roster has no address of codes: they would not give the names back.
    assert.equal(await page.evaluate(() => location.hash), '');
  });
});

describe('names of ones own', () => {
  it('a names file gives the names --names gives from the same file', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'crepomante-web-'));
    const file = join(folder, 'nomi.txt');
    writeFileSync(file, '\uFEFF# i nomi della cronaca\r\nLa Contessa\r\n  Il Moro  \r\n\r\nMarie <Curie>\r\nLa Contessa\r\n\u05D3\u05D5\u05D3\r\n');
    await page.selectOption('#nomi', 'file');
    await page.setInputFiles('#nomi-file', file);
    await page.fill('#clan', 'tutti');
    await page.fill('#generazione', 'tutte');
    await page.fill('#quanti', '9');
    await page.fill('#seme', 'nomi');
    await page.selectOption('#formato', 'json');
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')), await problem(page));
    const roller = roll(['--clan', 'tutti', '--generation', 'tutte', '--count', '9', '--seed', 'nomi',
      '--format', 'json', '--names', file]);
    assert.equal(await shown(page), roller.out);
    await page.selectOption('#nomi', 'programma');
  });
});

describe('a roll without a seed', () => {
  it('draws a seed, writes it into the address, and the roller rebuilds the crowd from it', async () => {
    await page.fill('#clan', 'tutti');
    await page.fill('#generazione', '8-12');
    await page.fill('#quanti', '10');
    await page.fill('#seme', '');
    await page.selectOption('#formato', 'text');
    const seeds = new Set();
    for (let i = 0; i < 3; ++i) {
      assert.ok(await afterRoll(page, () => page.click('button:has-text("Tira")')));
      const hash = await page.evaluate(() => location.hash);
      const seed = decodeURIComponent(/[#&]seme=([^&]*)/.exec(hash)[1]);
      assert.match(seed, /^[0-9a-z]{10}$/);
      seeds.add(seed);
      assert.equal(await shown(page),
        roll(['--clan', 'tutti', '--generation', '8-12', '--count', '10', '--seed', seed]).out);
      assert.equal(await page.inputValue('#seme'), '', 'the field stays empty for the next roll');
    }
    assert.equal(seeds.size, 3);
  });

  it('the address with that seed, opened in another tab, gives the same crowd', async () => {
    const address = await page.evaluate(() => location.href);
    const text = await shown(page);
    const other = await openPage(browser, address);
    await waitForRolls(other, 1);
    assert.equal(await shown(other), text);
    assert.deepEqual(other.problems, []);
    await other.context().close();
  });
});
