// The crowd at the table: a compact list whose names open their cards, each NPC kept, changed,
// copied and noted, "Tira ancora" that rolls the others again from the same evening, a scene that
// lives in the address and on the device, and the evening's list of rolls.
import { after, before, describe, it } from 'node:test';
import assert from 'node:assert/strict';
import { afterRoll, fragment, launch, openPage, roll, shown, waitForRolls } from './support.mjs';

let browser;
before(async () => { browser = await launch(); });
after(() => browser.close());

const phone = { viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true };
const settings = { clan: 'tutti', generazione: 'tutte', quanti: '12', seme: 'scena', formato: 'json' };
const rollerArgs = ['--clan', 'tutti', '--generation', 'tutte', '--seed', 'scena'];

// Whether the roller and the page's module roll an evening's later characters (--from, the
// module's "from" slot); without them a later roll takes a seed of its own.
const rollerHasFrom = roll(['--help']).out.includes('--from');
const pageHasFrom = (page) => page.evaluate(() => {
  const at = Module._crepomante_interface();
  const text = new TextDecoder().decode(Module.HEAPU8.subarray(at, Module.HEAPU8.indexOf(0, at)));
  return text.split('\n')[0].split(' ').includes('from');
});

// The list as it stands: each NPC's code (from its card), whether it is kept, and its note.
const scene = (page) => page.evaluate(() => [...document.querySelectorAll('#schede > li')].map((li) => ({
  code: li.querySelector('.scheda .codice code').textContent,
  kept: li.querySelector('.tieni').getAttribute('aria-pressed') === 'true',
  note: li.querySelector('.png-nota').value,
  onCard: li.querySelector('.nota-scheda').hidden ? null : li.querySelector('.nota-scheda dd').textContent,
})));
const codesOf = (npcs) => npcs.map((npc) => npc.code);
const jsonLines = (text) => text.split('\n').filter(Boolean).map((line) => JSON.parse(line));

async function crowd(options = phone, pairs = settings) {
  const page = await openPage(browser, fragment(pairs), options);
  await waitForRolls(page, 1);
  return page;
}

describe('the crowd at a glance', () => {
  it('is one list, an NPC an item: its name a button that opens its card and closes it again', async () => {
    const page = await crowd();
    const rolled = jsonLines(roll([...rollerArgs, '--count', '12', '--format', 'json']).out);
    const items = await page.evaluate(() => [...document.querySelectorAll('#folla ol#schede > li')].map((li) => {
      const name = li.querySelector('button.png-nome');
      return {
        texts: [...name.querySelectorAll('.png-chi')].map((s) => s.textContent)
          .concat(li.querySelector('.png-gancio').textContent),
        expanded: name.getAttribute('aria-expanded'),
        cardHidden: document.getElementById(name.getAttribute('aria-controls')).hidden,
        kept: li.querySelector('button.tieni').getAttribute('aria-pressed'),
        note: li.querySelector(`label[for="${li.querySelector('input.png-nota').id}"]`).textContent,
        actions: [...li.querySelectorAll('button')].map((b) => b.textContent).slice(1),
      };
    }));
    assert.deepEqual(items, rolled.map((npc) => ({
      texts: [npc.name, `${npc.clan} · Generazione ${npc.generation}`, `${npc.manner} · ${npc.want}`],
      expanded: 'false', cardHidden: true, kept: 'false', note: 'Nota',
      actions: ['Tieni', 'Cambia', 'Copia'],
    })));

    const card = (n) => page.evaluate((n) => ({
      expanded: document.getElementById(`png-${n}`).getAttribute('aria-expanded'),
      visible: document.getElementById(`carta-${n}`).checkVisibility(),
    }), n);
    await page.click('#png-2');
    assert.deepEqual(await card(2), { expanded: 'true', visible: true });
    await page.click('#png-2');
    assert.deepEqual(await card(2), { expanded: 'false', visible: false });

    // Twelve fit in about two screens, and "Tira ancora" stays at the bottom of the screen.
    const seen = await page.evaluate(() => ({
      list: document.getElementById('schede').getBoundingClientRect().height,
      bar: document.getElementById('tira-ancora').getBoundingClientRect().bottom,
    }));
    assert.ok(seen.list <= 2.5 * 740, `the list is ${seen.list} px high`);
    assert.ok(seen.bar <= 740 && seen.bar > 740 - 70, `the bar ends at ${seen.bar} px`);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
});

describe('acting on one NPC', () => {
  it('"Tieni" keeps an NPC in its place through "Tira ancora", which rolls the others anew', async () => {
    const page = await crowd();
    const before = await scene(page);
    await page.click('#schede > li:nth-child(3) .tieni');
    await page.click('#schede > li:nth-child(8) .tieni');
    assert.ok(await afterRoll(page, () => page.click('#tira-ancora')));
    const later = await scene(page);
    assert.deepEqual([later[2], later[7]], [{ ...before[2], kept: true }, { ...before[7], kept: true }]);
    const others = codesOf(later).filter((code, i) => i !== 2 && i !== 7);
    assert.equal(others.filter((code) => codesOf(before).includes(code)).length, 0);
    assert.equal(await page.textContent('#annuncio'), '10 personaggi tirati, 2 tenuti.');
    // The output is the scene as the roller writes it from its codes.
    assert.deepEqual(jsonLines(await shown(page)).map((npc) => npc.code), codesOf(later));
    if (rollerHasFrom && await pageHasFrom(page))
      assert.deepEqual(others, jsonLines(roll([...rollerArgs, '--from', '13', '--count', '10', '--format', 'json']).out)
        .map((npc) => npc.code));
    await page.context().close();
  });

  it('"Cambia" replaces that one alone and "Aggiungi" adds one, each the evening\'s next', async () => {
    const page = await crowd();
    const before = codesOf(await scene(page));
    assert.ok(await afterRoll(page, () => page.click('#schede > li:nth-child(5) .cambia')));
    const changed = codesOf(await scene(page));
    assert.deepEqual(changed.filter((code, i) => code !== before[i]).length, 1);
    assert.notEqual(changed[4], before[4]);
    assert.equal(await page.evaluate(() => document.activeElement.closest('li')?.dataset.i), '4');
    assert.ok(await afterRoll(page, () => page.click('#aggiungi')));
    const added = codesOf(await scene(page));
    assert.deepEqual(added.slice(0, 12), changed);
    assert.equal(added.length, 13);
    if (rollerHasFrom && await pageHasFrom(page))
      assert.deepEqual([changed[4], added[12]], jsonLines(roll([...rollerArgs, '--from', '13', '--count', '2', '--format', 'json']).out)
        .map((npc) => npc.code));
    await page.context().close();
  });

  it('"Copia" copies that one alone, in the chosen form', async () => {
    const page = await crowd({ viewport: { width: 1024, height: 900 } });
    await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
    await page.selectOption('#formato', 'markdown');
    const code = (await scene(page))[6].code;
    await page.click('#schede > li:nth-child(7) .copia-uno');
    await page.waitForFunction(() => document.getElementById('annuncio').textContent.startsWith('Copiato'));
    assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
      roll(['--code', code, '--format', 'markdown']).out);
    await page.context().close();
  });
});

describe('the scene kept', () => {
  it('a note and a kept NPC survive a reload, are in the address for another device, and on this one', async () => {
    const page = await crowd();
    await page.click('#schede > li:nth-child(2) .tieni');
    await page.fill('#png-nota-4', 'sa dove dorme il Principe, & altro');
    const want = await scene(page);
    assert.equal(want[3].onCard, 'sa dove dorme il Principe, & altro');
    assert.deepEqual(want.filter((npc) => npc.onCard !== null).length, 1);
    // The roster in Markdown, typed back to the roller, gives the same NPCs with the note.
    await afterRoll(page, () => page.selectOption('#formato', 'markdown'));
    const markdown = await page.textContent('#uscita');
    assert.match(markdown, /^- \*\*Nota\*\* sa dove dorme il Principe, \\& altro$/m);
    assert.equal(roll(['--codes', '-', '--format', 'markdown'], markdown).out, markdown);
    const address = await page.evaluate(() => location.href);
    assert.match(address, /[#&]nota4=sa%20dove%20dorme%20il%20Principe,%20%26%20altro(&|$)/);

    await page.reload();
    await waitForRolls(page, 1);
    assert.deepEqual(await scene(page), want);

    // Opened again without an address, the device gives back the scene it kept.
    await page.goto('about:blank');
    await page.goto(address.replace(/#.*/, ''));
    await waitForRolls(page, 1);
    assert.deepEqual(await scene(page), want);
    assert.equal(await page.evaluate(() => location.href), address);

    const other = await openPage(browser, address, phone);
    await waitForRolls(other, 1);
    assert.deepEqual(await scene(other), want);
    assert.deepEqual([...page.problems, ...other.problems], []);
    await other.context().close();
    await page.context().close();
  });

  it('names and hooks that notes changed stay through a change of the scene and in its address', async () => {
    const notes = roll([...rollerArgs, '--count', '3', '--format', 'text']).out
      .replace(/^Nome {14}.*$/m, 'Nome              La Contessa <Nera>');
    const page = await openPage(browser, '', phone);
    await page.fill('#note', notes);
    assert.ok(await afterRoll(page, () => page.click('button:has-text("Dalle note")')));
    assert.ok(await afterRoll(page, () => page.click('#schede > li:nth-child(3) .cambia')));
    const name = () => page.textContent('#png-1 .png-chi');
    assert.equal(await name(), 'La Contessa <Nera>');
    const other = await openPage(browser, await page.evaluate(() => location.href), phone);
    await waitForRolls(other, 1);
    assert.equal(await other.textContent('#png-1 .png-chi'), 'La Contessa <Nera>');
    assert.equal(await other.locator('#png-1 b, #png-1 nera').count(), 0);
    await other.context().close();
    await page.context().close();
  });
});

describe('the evening', () => {
  it('ten rolls of twelve repeat no given name, surname, manner or want among any hundred', async (t) => {
    const page = await crowd({ viewport: { width: 1024, height: 900 } });
    if (!await pageHasFrom(page)) {
      await page.context().close();
      return t.skip('the module does not roll an evening\'s later characters yet');
    }
    const all = [];
    for (let i = 0; i < 10; ++i) {
      if (i > 0)
        assert.ok(await afterRoll(page, () => page.click('#tira-ancora')));
      all.push(...jsonLines(await shown(page)));
    }
    assert.equal(all.length, 120);
    const parts = (npc) => [npc.name.split(' ')[0], npc.name.split(' ').slice(1).join(' '), npc.manner, npc.want];
    for (let part = 0; part < 4; ++part)
      for (let start = 0; start + 100 <= all.length; ++start) {
        const window = all.slice(start, start + 100).map((npc) => parts(npc)[part]);
        assert.equal(new Set(window).size, 100, `part ${part}, from NPC ${start + 1}`);
      }
    assert.match(await page.evaluate(() => location.hash), /[#&]da=109(&|$)/);
    await page.context().close();
  });

  it('is listed on the device, each roll an address to go back to, until "Nuova serata"', async () => {
    const page = await crowd({ viewport: { width: 1024, height: 900 } });
    const first = await shown(page);
    await page.click('#schede > li:nth-child(1) .tieni');
    assert.ok(await afterRoll(page, () => page.click('#tira-ancora')));
    assert.ok(await afterRoll(page, () => page.click('#schede > li:nth-child(2) .cambia')));
    const rolls = () => page.evaluate(() => [...document.querySelectorAll('#serata-tiri a')]
      .map((a) => [a.textContent.replace(/^\d\d:\d\d/, 'hh:mm'), a.getAttribute('href')]));
    const listed = await rolls();
    assert.deepEqual(listed.map((entry) => entry[0]), Array(3).fill('hh:mm · 12 personaggi'));
    assert.equal(listed[0][1], await page.evaluate(() => location.hash));

    // The oldest, the crowd first rolled with its first NPC kept, opens again as it was.
    assert.ok(await afterRoll(page, () => page.click('#serata-tiri li:last-child a')));
    assert.equal(await shown(page), first);
    assert.equal(await page.getAttribute('#schede > li:nth-child(1) .tieni', 'aria-pressed'), 'true');
    assert.equal((await rolls()).length, 3, 'going back adds no roll');

    await page.click('#nuova-serata');
    assert.deepEqual(await rolls(), []);
    assert.equal(await page.locator('#schede > li').count(), 0);
    assert.equal(await page.evaluate(() => location.hash), '');
    await page.reload();
    await page.waitForSelector('html[data-pronto]');
    assert.equal(await page.locator('#schede > li').count(), 0);
    assert.deepEqual(page.problems, []);
    await page.context().close();
  });
});
