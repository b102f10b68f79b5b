// The page's script: it reads the settings, hands them to the roller's code (compiled into the
// module below this script) and shows what it rolled. Every text of the user's is shown as text
// (textContent), never as markup; every sentence about a refused roll is the module's.
'use strict';

var Module = {
  // The module is inside the page, deflated and in base64 (web/compose_page.py): it is inflated
  // and compiled from there, so the page fetches nothing, which its Content-Security-Policy
  // forbids anyway.
  instantiateWasm: function (imports, done) {
    // eslint-disable-next-line no-undef
    var packed = new Blob([tryParseAsDataURI(wasmBinaryFile)]);
    new Response(packed.stream().pipeThrough(new DecompressionStream('deflate'))).arrayBuffer()
      .then(function (module) { return WebAssembly.instantiate(module, imports); })
      .then(function (result) { done(result.instance, result.module); }, function () {
        document.getElementById('problema').textContent = pageWord('noModule');
      });
    return {};
  },
  onRuntimeInitialized: function () { crepomantePage.start(); },
};

// The program's icon is in the page once, as its own icon; the heading shows the same.
document.getElementById('emblema').src = document.querySelector('link[rel="icon"]').href;

// The look and the text size, kept on the device: until one is chosen, the look is the system's,
// and follows it as it changes. They are set as the script is read, before the module opens.
(function () {
  var root = document.documentElement;
  var theme = document.getElementById('tema');
  var size = document.getElementById('testo');
  var darkSystem = matchMedia('(prefers-color-scheme: dark)');

  // A device that keeps nothing (storage turned off) still shows the choice until the page closes.
  function kept(key, fallback, offered) {
    try {
      var value = localStorage.getItem(key);
      return offered.indexOf(value) >= 0 ? value : fallback;
    } catch (error) {
      return fallback;
    }
  }
  function keep(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch (error) {
      // kept for this visit only
    }
  }

  function apply() {
    var chosen = theme.value;
    if (chosen === 'sistema')
      delete root.dataset.tema;
    else
      root.dataset.tema = chosen;
    root.dataset.testo = size.value;
    var dark = chosen === 'scuro' || (chosen === 'sistema' && darkSystem.matches);
    document.querySelector('meta[name="color-scheme"]').content =
      chosen === 'sistema' ? 'light dark' : dark ? 'dark' : 'light';
    document.querySelector('meta[name="theme-color"]').content =
      getComputedStyle(root).getPropertyValue('--notte').trim();
  }

  theme.value = kept('crepomante-tema', 'sistema', ['sistema', 'chiaro', 'scuro']);
  size.value = kept('crepomante-testo', '100', ['100', '115', '130']);
  apply();
  theme.addEventListener('change', function () { keep('crepomante-tema', theme.value); apply(); });
  size.addEventListener('change', function () { keep('crepomante-testo', size.value); apply(); });
  darkSystem.addEventListener('change', apply);
})();

var crepomantePage = (function () {
  // The module's slots and parts by name, and the forms it offers: web/page_entry.cpp numbers
  // and lists them, and the script takes them from it as it starts (readInterface).
  var SLOT = {};
  var PART = {};
  var FORMS = [];
  var MOST = 100;              // "Quanti" and the cards shown
  var LARGEST = 16 * 1024 * 1024;
  var SEED_SYMBOLS = '0123456789abcdefghjkmnpqrstvwxyz';

  var encoder = new TextEncoder();
  var decoder = new TextDecoder();
  var field = function (id) { return document.getElementById(id); };
  var last = null;             // the request whose crowd is shown
  var shownFragment = null;    // the fragment that crowd was rolled from
  var askedFragment = null;    // one being rolled: popstate and hashchange both tell of it
  var namesReady = Promise.resolve();

  function put(slot, bytes) {
    var at = Module._crepomante_slot(slot, bytes.length);
    Module.HEAPU8.set(bytes, at);
  }

  function putText(slot, text) { put(slot, encoder.encode(text)); }

  function readInterface() {
    var at = Module._crepomante_interface();
    var end = Module.HEAPU8.indexOf(0, at);
    var lines = decoder.decode(Module.HEAPU8.subarray(at, end)).split('\n');
    lines[0].split(' ').forEach(function (name, number) { SLOT[name] = number; });
    lines[1].split(' ').forEach(function (name, number) { PART[name] = number; });
    FORMS = lines[2].split(' ');
  }

  function part(which) {
    var at = Module._crepomante_result(which);
    return decoder.decode(Module.HEAPU8.subarray(at, at + Module._crepomante_result_size(which)));
  }

  // A seed text for a roll without one: 50 random bits in ten symbols, which --seed takes as
  // they are.
  function randomSeed() {
    var bytes = new Uint8Array(10);
    crypto.getRandomValues(bytes);
    var text = '';
    for (var i = 0; i < bytes.length; ++i)
      text += SEED_SYMBOLS[bytes[i] & 31];
    return text;
  }

  // The fragment's parts, in a fixed order, their values escaped but for commas, which read
  // better in a list of codes or clans.
  function fragmentOf(pairs) {
    return '#' + pairs.concat([['lingua', chosenLanguage || undefined]])
      .filter(function (pair) { return pair[1] !== undefined; })
      .map(function (pair) {
        return pair[0] + '=' + encodeURIComponent(pair[1]).replace(/%2C/gi, ',');
      }).join('&');
  }

  function readFragment(hash) {
    var values = {};
    hash.replace(/^#/, '').split('&').forEach(function (item) {
      if (!item)
        return;
      var at = item.indexOf('=');
      var key = at < 0 ? item : item.slice(0, at);
      var value = at < 0 ? '' : item.slice(at + 1);
      try {
        value = decodeURIComponent(value);
      } catch (error) {
        // a stray "%" stays as it was typed
      }
      values[key] = value;
    });
    return values;
  }

  // What a roll of that kind reads, and nothing else: a large paste left in "Note" costs a roll
  // that does not read it nothing.
  function request(kind) {
    return {
      kind: kind,
      clan: field('clan').value,
      generation: field('generazione').value,
      count: field('quanti').value,
      seed: field('seme').value,
      codes: kind === 'codes' ? field('codice').value : '',
      notes: kind === 'notes' ? field('note').value : '',
      format: field('formato').value,
      names: field('nomi').value,
    };
  }

  function fragmentFor(asked, cards, used) {
    var names = asked.names === 'programma' ? undefined : asked.names;
    if (asked.kind === 'batch')
      return fragmentOf([['clan', asked.clan], ['generazione', asked.generation],
        ['quanti', asked.count], ['seme', asked.seed],
        ['da', asked.from > 1 ? String(asked.from) : undefined], ['formato', asked.format],
        ['nomi', names]]);
    // The codes as the cards show them, whatever the case and separators they were typed with.
    var codes = cards.map(function (card) { return card.code; });
    // An address too long to keep is no address, nor one of codes whose names and hooks the
    // notes changed: the notes are what rebuilds such a roster.
    if (codes.length > MOST || used.indexOf('n') >= 0)
      return '';
    return fragmentOf([['codice', codes.join(',')],
      ['clan', used.indexOf('c') >= 0 ? asked.clan : undefined],
      ['generazione', used.indexOf('g') >= 0 ? asked.generation : undefined],
      ['formato', asked.format], ['nomi', names]]);
  }

  function announce(text) {
    var status = field('annuncio');
    // A status that says the same again is not read out again unless it changes.
    status.textContent = status.textContent === text ? text + '\u00a0' : text;
  }

  function showProblem(text) { field('problema').textContent = text; }

  // The page's field for each that the module names in its "field" part.
  var FIELD_IDS = { clan: 'clan', generation: 'generazione', count: 'quanti', seed: 'seme',
    codes: 'codice', notes: 'note', namesFile: 'nomi', format: 'formato' };
  var refused = null;          // the field whose refusal is shown

  // The field a refused roll is about, as the module names it; a place in the evening ("from")
  // that no field holds is told under the form that asked for the roll.
  function refusedField(asked) {
    return FIELD_IDS[part(PART.field)] ||
      (asked.kind === 'codes' ? 'codice' : asked.kind === 'notes' ? 'note' : 'quanti');
  }

  function clearRefusal() {
    if (!refused)
      return;
    var control = field(refused);
    control.removeAttribute('aria-invalid');
    control.setAttribute('aria-describedby',
      control.getAttribute('aria-describedby').replace(refused + '-rifiuto', '').trim());
    field(refused + '-rifiuto').remove();
    refused = null;
  }

  // Notes too large for any roll are refused as they are pasted, not at the next tap: each
  // UTF-16 unit of the text is at least one byte of it.
  function refuseLargeNotes() {
    if (field('note').value.length > LARGEST) {
      Module._crepomante_refuse_too_large(1);
      showRefusal('note', part(PART.problem));
    } else if (refused === 'note') {
      clearRefusal();
    }
  }

  // A refusal stands under its field, where the tap that caused it was, told to a screen reader
  // and holding the focus, so that a mistyped code never looks like a dead button.
  function showRefusal(id, text) {
    clearRefusal();
    var control = field(id);
    var said = element('p', 'rifiuto', text);
    said.id = id + '-rifiuto';
    said.setAttribute('role', 'alert');
    said.tabIndex = -1;
    control.after(said);
    control.setAttribute('aria-invalid', 'true');
    control.setAttribute('aria-describedby',
      (said.id + ' ' + (control.getAttribute('aria-describedby') || '')).trim());
    refused = id;
    said.focus({ preventScroll: true });
    said.scrollIntoView({ block: 'center' });
  }

  // Quick counts beside Quanti: the one it holds is shown pressed.
  function markQuickCounts() {
    document.querySelectorAll('[data-quanti]').forEach(function (button) {
      button.setAttribute('aria-pressed', String(button.dataset.quanti === field('quanti').value.trim()));
    });
  }

  function offerQuickCounts() {
    document.querySelectorAll('[data-quanti]').forEach(function (button) {
      button.addEventListener('click', function () {
        field('quanti').value = button.dataset.quanti;
        markQuickCounts();
      });
    });
    field('quanti').addEventListener('input', markQuickCounts);
    markQuickCounts();
  }

  // The module's answer to a roll; false, with its sentence shown, when it refused.
  function roll(asked) {
    putText(SLOT.format, asked.format);
    putText(SLOT.clan, asked.clan);
    putText(SLOT.generation, asked.generation);
    if (asked.kind === 'batch') {
      putText(SLOT.count, asked.count);
      putText(SLOT.seed, seedFrom(asked));
      return Module._crepomante_roll_batch(MOST, 1) === 0;
    }
    if (asked.kind === 'codes') {
      putText(SLOT.codes, asked.codes);
      return Module._crepomante_roll_codes(1) === 0;
    }
    var notes = encoder.encode(asked.notes);
    if (notes.length > LARGEST)
      return Module._crepomante_refuse_too_large(1) === 0;
    put(SLOT.notes, notes);
    var rolled = Module._crepomante_roll_notes(1) === 0;
    put(SLOT.notes, new Uint8Array(0));
    return rolled;
  }

  function element(tag, className, text) {
    var made = document.createElement(tag);
    if (className)
      made.className = className;
    if (text !== undefined)
      made.textContent = text;
    return made;
  }

  function line(tag, className, text) {
    var made = element(tag, className + ' una-riga', text);
    made.dir = 'auto';
    return made;
  }

  function pairs(list, entries, className) {
    var block = element('dl', className);
    entries.forEach(function (entry) {
      block.appendChild(element('dt', '', entry[0]));
      block.appendChild(element('dd', '', entry[1]));
    });
    list.appendChild(block);
  }

  var ATTRIBUTE_ROWS = [['For / Dex / Cos', ['For', 'Dex', 'Cos']],
    ['Car / Pers / Asp', ['Car', 'Pers', 'Asp']], ['Per / Int / Sag', ['Per', 'Int', 'Sag']]];

  // A caption of the sheet, which the cards' JSON lines key in Italian in either language.
  function caption(key) { return PAGE_WORDS[key] ? pageWord(key) : key; }

  function whoOf(character) {
    return character.clan + ' · ' + pageWord('generation') + ' ' + character.generation;
  }

  function card(character, number) {
    var made = element('article', 'scheda');
    var title = 'scheda-' + number;
    made.setAttribute('aria-labelledby', title);
    var name = line('h3', '', character.name || pageWord('unnamed'));
    name.id = title;
    made.appendChild(name);
    made.appendChild(line('p', 'chi', whoOf(character)));
    if (character.manner || character.want)
      pairs(made, [[pageWord('manner'), character.manner], [pageWord('want'), character.want]], 'tratto');
    // The note goes on the card as it is typed, so a printed card carries it too.
    pairs(made, [[pageWord('note'), character.note || '']], 'tratto nota-scheda');
    made.lastChild.hidden = !character.note;
    pairs(made, [[caption('Punti Sangue'), character.bloodPoints]].concat(ATTRIBUTE_ROWS.map(function (row) {
      return [caption(row[0]), row[1].map(function (key) { return character.attributes[key]; }).join('  ')];
    })), 'valori');
    var columns = element('div', 'colonne');
    pairs(columns, Object.keys(character.abilities).map(function (key) {
      return [caption(key), character.abilities[key]];
    }), 'valori');
    var disciplines = character.disciplines.filter(function (slot) { return slot.name; });
    pairs(columns, disciplines.map(function (slot) { return [slot.name, slot.rating]; }),
      'valori discipline');
    made.appendChild(columns);
    var code = element('p', 'codice', pageWord('code') + ' ');
    code.appendChild(element('code', '', character.code));
    made.appendChild(code);
    return made;
  }

  function rolledText(kind, n) {
    var what = pageCounted(n, kind === 'batch' ? 'rolled' : 'rebuilt');
    if (n > MOST)
      what += pageWord('firstCards', { n: MOST });
    return what + '.';
  }

  function show(asked, quietly, fromAddress) {
    var characters = part(PART.cards).split('\n').filter(Boolean).map(function (text) {
      return JSON.parse(text);
    });
    // The codes passed over, of the typed codes or of the notes, are told under their field,
    // as a refusal is: the good ones are rolled all the same.
    var told = part(PART.told);
    showProblem('');
    if (told)
      showRefusal(asked.kind === 'codes' ? 'codice' : 'note', told);
    field('nota').textContent = part(PART.note);
    field('uscita').textContent = part(PART.output);
    sceneShown(asked, characters, part(PART.used));
    if (!quietly)
      announce(rolledText(asked.kind, characters.length));
    last = asked;
    var fragment = fragmentFor(asked, characters, part(PART.used));
    shownFragment = fragment;
    askedFragment = null;
    // An address rolled is written over in its own form, so that going back does not meet it.
    // One that no address can hold (more than a hundred codes) leaves an address it was opened
    // from as it was, so that a reload rolls it again.
    if (location.hash !== fragment && !(fromAddress && !fragment))
      history[fromAddress ? 'replaceState' : 'pushState'](null, '', fragment || location.pathname + location.search);
    noteRoll(fragment || sceneFragment(), !quietly);
    markShown();
  }

  function markShown() {
    document.documentElement.dataset.tiri = String(Number(document.documentElement.dataset.tiri || 0) + 1);
  }

  // Rolls and shows; a refused roll leaves the settings and the crowd shown as they were.
  function go(asked, quietly, fromAddress) {
    return namesReady.then(function () {
      if (asked.kind === 'batch' && asked.seed === '')
        asked.seed = randomSeed();
      markQuickCounts();
      clearRefusal();
      if (!roll(asked)) {
        var sentence = part(PART.problem);
        showRefusal(refusedField(asked), sentence);
        document.documentElement.dataset.rifiuti = String(Number(document.documentElement.dataset.rifiuti || 0) + 1);
        return false;
      }
      show(asked, quietly, fromAddress);
      return true;
    });
  }

  // ---- The crowd as a list, the scene it stands for, and the evening it goes on from ----
  // The scene: the NPCs shown, in their order, each with its code, whether it is kept, its note,
  // and its name and hook as the cards gave them. Plain while it is a roll's crowd as the roller
  // wrote it; once kept, noted or changed, the page writes it again through the roller's own
  // notes (crepomante_roll_notes over JSON lines), so names, hooks and notes go through its forms.
  // The evening: the seed and settings that "Tira ancora", "Cambia" and "Aggiungi" go on rolling,
  // and the position of its next character, so no NPC of the evening comes twice.
  var scene = { npcs: [], plain: true, noted: false };
  var evening = null;
  var STORE = 'crepomante.serata';
  var KEPT_ROLLS = 200;

  // Until the module reads a "from" slot, a later position takes a seed of its own.
  function seedFrom(asked) {
    var from = asked.from || 1;
    if (SLOT.from !== undefined) {
      putText(SLOT.from, String(from));
      return asked.seed;
    }
    return from > 1 ? asked.seed + '@' + from : asked.seed;
  }

  function npcOf(character) {
    return { code: character.code, kept: false, note: '', name: character.name,
      manner: character.manner, want: character.want, character: character };
  }

  function sceneShown(asked, characters, used) {
    if (asked.kind === 'batch')
      evening = { seed: asked.seed, clan: asked.clan, generation: asked.generation,
        count: characters.length, next: (asked.from || 1) + characters.length };
    scene = { npcs: characters.slice(0, MOST).map(npcOf), plain: true,
      noted: used.indexOf('n') >= 0 };
    showCrowd();
  }

  // A scene from codes or notes goes on as an evening of the settings typed, with a seed drawn.
  function ensureEvening() {
    if (!evening)
      evening = { seed: field('seme').value || randomSeed(), clan: field('clan').value,
        generation: field('generazione').value, count: scene.npcs.length, next: 1 };
    return evening;
  }

  // The evening's next characters as cards; null, with the roller's sentence shown, if refused.
  function rollNext(count) {
    var asked = { kind: 'batch', clan: evening.clan, generation: evening.generation,
      count: String(count), seed: evening.seed, from: evening.next, format: field('formato').value };
    if (!roll(asked)) {
      showProblem(part(PART.problem));
      document.documentElement.dataset.rifiuti = String(Number(document.documentElement.dataset.rifiuti || 0) + 1);
      return null;
    }
    evening.next += count;
    return part(PART.cards).split('\n').filter(Boolean).map(function (text) {
      return JSON.parse(text);
    });
  }

  var OFFERED_GENERATIONS = ['5', '6', '7', '8', '9', '10', '11', '12', '13', '14'];

  // The one text of any other clan (or generation) that the scene's codes take, for the notes'
  // roll to give them; none when they take none, or more than one, which the roll then tells.
  function otherText(npcs, key, offered) {
    var others = npcs.map(function (npc) { return npc.character ? npc.character[key] : ''; })
      .filter(function (text, i, all) {
        return text && offered.indexOf(text) < 0 && all.indexOf(text) === i;
      });
    return others.length === 1 ? others[0] : '';
  }

  function notesRequest(npcs) {
    var clans = [].map.call(document.querySelectorAll('#clan-elenco option'), function (o) {
      return o.value;
    });
    return { kind: 'notes', format: field('formato').value,
      clan: otherText(npcs, 'clan', clans), generation: otherText(npcs, 'generation', OFFERED_GENERATIONS),
      notes: npcs.map(function (npc) {
        return JSON.stringify({ name: npc.name, manner: npc.manner, want: npc.want,
          note: npc.note || undefined, code: npc.code });
      }).join('\n') };
  }

  // The scene in the chosen form, through the roller's notes; the list laid out again when whole.
  function writeScene(whole) {
    if (!roll(notesRequest(scene.npcs))) {
      showProblem(part(PART.problem));
      return false;
    }
    showProblem(part(PART.told));
    field('nota').textContent = part(PART.note);
    field('uscita').textContent = part(PART.output);
    if (whole) {
      var characters = part(PART.cards).split('\n').filter(Boolean).map(function (text) {
        return JSON.parse(text);
      });
      matchCards(characters);
      showCrowd();
    }
    return true;
  }

  // The cards back in the scene, each to the NPC of its code: one whose code did not read is
  // passed over, as the notes' roll passes it over.
  function matchCards(characters) {
    var bare = function (code) { return code.toUpperCase().replace(/[^0-9A-Z]/g, ''); };
    var at = 0;
    scene.npcs = characters.map(function (character) {
      while (at < scene.npcs.length && bare(scene.npcs[at].code) !== bare(character.code))
        ++at;
      var npc = scene.npcs[at++] || npcOf(character);
      npc.code = character.code;
      npc.name = character.name;
      npc.manner = character.manner;
      npc.want = character.want;
      npc.character = character;
      return npc;
    });
  }

  function rewriteScene() {
    if (writeScene(false))
      keepScene(false);
  }

  // The address of the scene as it stands: the evening, then the codes (kept ones marked with
  // "!": a code may end in "*"), the notes by position, and names and hooks only where notes set them.
  function sceneFragment() {
    if (!scene.npcs.length)
      return '';
    ensureEvening();
    var names = field('nomi').value;
    var pairs = [['clan', evening.clan], ['generazione', evening.generation],
      ['quanti', String(evening.count)], ['seme', evening.seed], ['prossimo', String(evening.next)],
      ['formato', field('formato').value], ['nomi', names === 'programma' ? undefined : names],
      ['scena', scene.npcs.map(function (npc) { return npc.code + (npc.kept ? '!' : ''); }).join(',')]];
    scene.npcs.forEach(function (npc, i) {
      if (npc.note)
        pairs.push(['nota' + (i + 1), npc.note]);
      if (scene.noted)
        pairs.push(['nome' + (i + 1), npc.name], ['atteggiamento' + (i + 1), npc.manner],
          ['desiderio' + (i + 1), npc.want]);
    });
    return fragmentOf(pairs);
  }

  // A changed scene in the address and on the device: a new roll is a new step of the history, an
  // edit (a note, a kept NPC, another form) the same step changed, and a scene opened from its
  // address keeps the step it came in by.
  function keepScene(rolled, opened) {
    scene.plain = false;
    var fragment = sceneFragment();
    shownFragment = fragment;
    askedFragment = null;
    if (location.hash !== fragment)
      history[rolled && !opened ? 'pushState' : 'replaceState'](null, '', fragment);
    noteRoll(fragment, rolled);
  }

  function openScene(values) {
    var setText = function (id, value) {
      if (value !== undefined)
        field(id).value = value;
    };
    setText('clan', values.clan);
    setText('generazione', values.generazione);
    setText('quanti', values.quanti);
    setText('seme', values.seme);
    if (values.nomi !== undefined || field('nomi').value !== 'programma')
      setNames(values.nomi);
    var codes = values.scena.split(',').filter(Boolean).slice(0, MOST);
    evening = { seed: values.seme || randomSeed(), clan: field('clan').value,
      generation: field('generazione').value,
      count: Math.floor(Number(values.quanti)) || codes.length,
      next: Math.max(1, Math.floor(Number(values.prossimo)) || 1) };
    scene = { npcs: [], plain: false, noted: false };
    scene.npcs = codes.map(function (item, i) {
      var n = i + 1;
      var npc = { code: item.replace(/!$/, ''), kept: /!$/.test(item), note: values['nota' + n] || '' };
      if (values['nome' + n] !== undefined) {
        scene.noted = true;
        npc.name = values['nome' + n];
        npc.manner = values['atteggiamento' + n];
        npc.want = values['desiderio' + n];
      }
      return npc;
    });
    namesReady.then(function () {
      if (!writeScene(true)) {
        document.documentElement.dataset.rifiuti = String(Number(document.documentElement.dataset.rifiuti || 0) + 1);
        return;
      }
      announce(pageCounted(scene.npcs.length, 'inScene') + '.');
      keepScene(true, true);
      markShown();
    });
  }

  // "Tira ancora": the others rolled again from the evening, the kept ones where they stand.
  function rollAgain() {
    ensureEvening();
    var fresh = scene.npcs.filter(function (npc) { return !npc.kept; }).length;
    if (!fresh)
      return announce(pageWord('allKept'));
    if (fresh === scene.npcs.length && !scene.npcs.some(function (npc) { return npc.note; }))
      return go({ kind: 'batch', clan: evening.clan, generation: evening.generation,
        count: String(fresh), seed: evening.seed, from: evening.next,
        format: field('formato').value, names: field('nomi').value }, false);
    var characters = rollNext(fresh);
    if (!characters)
      return;
    scene.npcs = scene.npcs.map(function (npc) { return npc.kept ? npc : npcOf(characters.shift()); });
    if (writeScene(true)) {
      keepScene(true);
      announce(pageCounted(fresh, 'rolled') + ', ' + pageCounted(scene.npcs.length - fresh, 'kept') + '.');
      markShown();
    }
  }

  // "Cambia" (one NPC, the evening's next in its place) and "Aggiungi" (one more at the end).
  function rollOne(at, adding) {
    ensureEvening();
    if (at >= MOST)
      return announce(pageWord('full', { n: MOST }));
    var characters = rollNext(1);
    if (!characters)
      return;
    scene.npcs[at] = npcOf(characters[0]);
    if (writeScene(true)) {
      keepScene(true);
      announce(pageWord(adding ? 'added' : 'inPlace', { name: characters[0].name || pageWord('unnamedHere') }));
      markShown();
      var again = field('schede').children[at];
      if (again)
        again.querySelector(adding ? '.png-nome' : '.cambia').focus();
    }
  }

  function copyOne(npc) {
    if (!roll(notesRequest([npc])))
      return showProblem(part(PART.problem));
    var text = part(PART.output);
    var copied = navigator.clipboard && navigator.clipboard.writeText
      ? navigator.clipboard.writeText(text) : Promise.reject(new Error('no clipboard'));
    copied.then(function () {
      announce(pageWord('copiedOne', { name: npc.name || pageWord('unnamedHere') }));
    }, function () { announce(pageWord('copyFailed')); });
  }

  function action(text, className, described) {
    var made = element('button', className, text);
    made.type = 'button';
    made.setAttribute('aria-describedby', described);
    return made;
  }

  // One NPC of the list: its name (which opens and closes its card), clan and generation, hook,
  // and what can be done with it.
  function npcItem(npc, i) {
    var character = npc.character;
    var n = i + 1;
    var item = element('li', 'png');
    item.dataset.i = String(i);
    var head = item.appendChild(element('div', 'png-testa'));
    var open = head.appendChild(element('button', 'png-nome'));
    open.type = 'button';
    open.id = 'png-' + n;
    open.setAttribute('aria-expanded', String(Boolean(npc.open)));
    open.setAttribute('aria-controls', 'carta-' + n);
    open.appendChild(line('span', 'png-chi', character.name || pageWord('unnamed')));
    open.appendChild(line('span', 'png-chi tenue', whoOf(character)));
    var keep = head.appendChild(action(pageWord('keep'), 'tieni', open.id));
    keep.setAttribute('aria-pressed', String(npc.kept));
    if (character.manner || character.want)
      item.appendChild(element('p', 'png-gancio', [character.manner, character.want]
        .filter(Boolean).join(' · '))).dir = 'auto';
    var row = item.appendChild(element('div', 'png-riga'));
    var label = row.appendChild(element('label', '', pageWord('note')));
    label.htmlFor = 'png-nota-' + n;
    var note = row.appendChild(element('input', 'png-nota'));
    note.id = label.htmlFor;
    note.value = npc.note;
    note.autocomplete = 'off';
    note.maxLength = 300;
    note.setAttribute('aria-describedby', open.id);
    row.appendChild(action(pageWord('change'), 'cambia', open.id));
    row.appendChild(action(pageWord('copy'), 'copia-uno', open.id));
    var full = item.appendChild(card(Object.assign({}, character, { note: npc.note }), n));
    full.id = 'carta-' + n;
    full.hidden = !npc.open;
    return item;
  }

  function showCrowd() {
    var items = document.createDocumentFragment();
    scene.npcs.forEach(function (npc, i) { items.appendChild(npcItem(npc, i)); });
    field('schede').replaceChildren(items);
    field('ancora').hidden = scene.npcs.length === 0;
    document.documentElement.classList.toggle('con-barra', scene.npcs.length > 0);
  }

  function onCrowd(event) {
    var item = event.target.closest('.png');
    if (!item)
      return;
    var at = Number(item.dataset.i);
    var npc = scene.npcs[at];
    var pressed = event.target.closest('button');
    if (event.type === 'input') {
      npc.note = event.target.value;
      var written = item.querySelector('.nota-scheda');
      written.lastChild.textContent = npc.note;
      written.hidden = !npc.note.trim();
      return rewriteScene();
    }
    if (!pressed)
      return;
    if (pressed.classList.contains('png-nome')) {
      npc.open = !npc.open;
      pressed.setAttribute('aria-expanded', String(npc.open));
      field(pressed.getAttribute('aria-controls')).hidden = !npc.open;
    } else if (pressed.classList.contains('tieni')) {
      npc.kept = !npc.kept;
      pressed.setAttribute('aria-pressed', String(npc.kept));
      keepScene(false);
    } else if (pressed.classList.contains('cambia')) {
      rollOne(at);
    } else if (pressed.classList.contains('copia-uno')) {
      copyOne(npc);
    }
  }

  // ---- The evening on the device: the scene as it stands and the list of its rolls ----
  function stored() {
    try {
      var kept = JSON.parse(localStorage.getItem(STORE));
      return kept && Array.isArray(kept.rolls) ? kept : { current: '', rolls: [] };
    } catch (error) {
      return { current: '', rolls: [] };  // storage refused or spoiled: the evening starts anew
    }
  }

  function store(kept) {
    try {
      localStorage.setItem(STORE, JSON.stringify(kept));
    } catch (error) {
      // a full or refused storage loses only what the address does not hold
    }
    showEvening(kept);
  }

  // A roll of the evening: a new one is a new entry, unless its address is one already there
  // (gone back to); an edit changes the entry of the scene it edits.
  var entryAddress = null;
  function noteRoll(fragment, rolled) {
    var kept = stored();
    kept.current = fragment;
    var entryOf = function (address) {
      return kept.rolls.filter(function (entry) { return entry.address === address; })[0];
    };
    var edited = !rolled && entryOf(entryAddress);
    if (edited)
      edited.address = fragment;
    else if (fragment && !entryOf(fragment))
      kept.rolls.push({ address: fragment, time: Date.now(), count: scene.npcs.length });
    entryAddress = fragment;
    kept.rolls = kept.rolls.slice(-KEPT_ROLLS);
    store(kept);
  }

  function showEvening(kept) {
    var list = document.createDocumentFragment();
    kept.rolls.slice().reverse().forEach(function (entry) {
      var link = element('a', '', new Date(entry.time).toLocaleTimeString(pageWord('clock'),
        { hour: '2-digit', minute: '2-digit' }) + ' · ' + pageCounted(entry.count, 'characters'));
      link.href = entry.address;
      list.appendChild(element('li')).appendChild(link);
    });
    field('serata-tiri').replaceChildren(list);
  }

  function newEvening() {
    store({ current: '', rolls: [] });
    evening = null;
    scene = { npcs: [], plain: true, noted: false };
    last = null;
    shownFragment = '';
    showCrowd();
    field('uscita').textContent = '';
    field('nota').textContent = '';
    showProblem('');
    history.pushState(null, '', location.pathname + location.search);
    announce(pageWord('eveningAnew'));
  }

  // Opened without an address, the page shows the scene the device kept.
  function startScene() {
    field('schede').addEventListener('click', onCrowd);
    field('schede').addEventListener('input', onCrowd);
    field('tira-ancora').addEventListener('click', rollAgain);
    field('aggiungi').addEventListener('click', function () { rollOne(scene.npcs.length, true); });
    field('nuova-serata').addEventListener('click', newEvening);
    // The device's storage opens slowly the first time: an address needs none of it to start.
    if (location.hash)
      return setTimeout(function () { showEvening(stored()); });
    var kept = stored();
    showEvening(kept);
    if (kept.current)
      history.replaceState(null, '', kept.current);
  }

  // "Nomi": the choice goes to the module as it is made, a file as soon as it is read; of two
  // files read at once, the one chosen last wins.
  var namesTurn = 0;
  function chooseNames() {
    var turn = ++namesTurn;
    var choice = field('nomi').value;
    var picker = field('nomi-file');
    picker.parentElement.hidden = choice !== 'file';
    var file = picker.files && picker.files[0];
    putText(SLOT.namesFileName, file ? file.name : '');
    if (choice !== 'file' || !file) {
      if (refused === 'nomi')
        clearRefusal();
      Module._crepomante_use_names(choice === 'file' ? 1 : choice === 'nessuno' ? 2 : 0);
      return Promise.resolve();
    }
    if (file.size > LARGEST) {
      Module._crepomante_refuse_too_large(0);
      showRefusal('nomi', part(PART.problem));
      return Promise.resolve();
    }
    return file.arrayBuffer().then(function (contents) {
      if (turn !== namesTurn)
        return;
      put(SLOT.namesFile, new Uint8Array(contents));
      if (Module._crepomante_use_names(1) !== 0)
        showRefusal('nomi', part(PART.problem));
      else if (refused === 'nomi')
        clearRefusal();
    }, function () {
      if (turn !== namesTurn)
        return;
      putText(SLOT.namesFile, '');
      Module._crepomante_use_names(1);
      showRefusal('nomi', part(PART.problem));
    });
  }

  function setNames(choice) {
    field('nomi').value = ['programma', 'file', 'nessuno'].indexOf(choice) >= 0 ? choice
      : 'programma';
    namesReady = chooseNames();
  }

  // Opening an address rolls what it holds at once; so does an address typed or gone back to.
  function fromFragment(event) {
    var opening = event === undefined;
    if (location.hash === shownFragment || location.hash === askedFragment)
      return;
    askedFragment = location.hash;
    var values = readFragment(location.hash);
    // The address's language wins over the device's, for as long as the page is open.
    var reworded = false;
    if (LANGUAGES.indexOf(values.lingua) >= 0) {
      chosenLanguage = values.lingua;
      reworded = useLanguage(values.lingua);
    }
    if (values.formato === 'md')
      values.formato = 'markdown';  // as --format takes it
    var formats = FORMS.indexOf(values.formato) >= 0;
    if (values.formato !== undefined)
      field('formato').value = formats ? values.formato : 'text';
    var asked;
    if (values.scena !== undefined) {
      openScene(values);
      return;
    }
    if (values.codice !== undefined) {
      field('codice').value = values.codice;
      if (values.clan !== undefined)
        field('clan').value = values.clan;
      if (values.generazione !== undefined)
        field('generazione').value = values.generazione;
      asked = request('codes');
    } else if (values.clan !== undefined || values.generazione !== undefined) {
      if (values.clan !== undefined)
        field('clan').value = values.clan;
      if (values.generazione !== undefined)
        field('generazione').value = values.generazione;
      if (values.quanti !== undefined)
        field('quanti').value = values.quanti;
      field('seme').value = values.seme !== undefined ? values.seme : '';
      asked = request('batch');
      asked.from = Math.max(1, Math.floor(Number(values.da)) || 1);
    } else {
      if (reworded)
        rewordShown();
      return;
    }
    if (values.nomi !== undefined || field('nomi').value !== 'programma')
      setNames(values.nomi);
    asked.names = field('nomi').value;
    // A form the address names that the page does not know is told as the roller tells it.
    if (values.formato !== undefined && !formats)
      asked.format = values.formato;
    go(asked, false, true).then(function (rolled) {
      // On a phone the crowd an address opens with is below the forms, out of sight.
      if (rolled && opening && matchMedia('(max-width: 40rem)').matches)
        field('folla').scrollIntoView();
    });
  }

  function copy() {
    var text = field('uscita').textContent;
    var done = function () { announce(pageWord(text ? 'copied' : 'nothingToCopy')); };
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).then(done, function () { copyBySelection(done); });
    } else {
      copyBySelection(done);
    }
  }

  function copyBySelection(done) {
    var range = document.createRange();
    range.selectNodeContents(field('uscita'));
    var selection = getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    try {
      if (document.execCommand('copy')) {
        done();
        return;
      }
    } catch (error) {
      // the selection stays, for the keys
    }
    announce(pageWord('selected'));
  }

  // The icon at a size that a phone's home screen asks for, drawn from the page's own.
  function iconAt(size, source) {
    var canvas = document.createElement('canvas');
    canvas.width = canvas.height = size;
    var context = canvas.getContext('2d');
    context.imageSmoothingQuality = 'high';
    context.drawImage(source, 0, 0, size, size);
    return { src: canvas.toDataURL('image/png'), sizes: size + 'x' + size, type: 'image/png',
      purpose: 'any' };
  }

  // The manifest in the page's language, once it is made.
  var installing = null;
  function wordManifest() {
    if (!installing)
      return;
    installing.manifest.description = pageWord('manifest');
    installing.manifest.lang = pageWord('lang');
    installing.link.href = 'data:application/manifest+json,' +
      encodeURIComponent(JSON.stringify(installing.manifest));
  }

  // Served over http(s), the page can be installed and rolls offline: a manifest made here,
  // with the program's icon, and the service worker that build-web puts beside the page.
  function offerInstall() {
    if (location.protocol !== 'https:' && location.protocol !== 'http:')
      return;
    var emblem = field('emblema');
    if (!emblem.complete)
      return emblem.addEventListener('load', offerInstall, { once: true });
    var here = location.href.replace(/#.*$/, '');
    var icon = emblem.src;
    var manifest = {
      name: 'Crepomante',
      short_name: 'Crepomante',
      start_url: here,
      scope: new URL('.', here).href,
      display: 'standalone',
      background_color: '#17122b',
      theme_color: '#17122b',
      icons: [{ src: icon, sizes: '128x128', type: 'image/png', purpose: 'any' },
        iconAt(192, emblem), iconAt(512, emblem)],
    };
    installing = { manifest: manifest, link: document.createElement('link') };
    installing.link.rel = 'manifest';
    wordManifest();
    document.head.appendChild(installing.link);
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('crepomante-sw.js').catch(function () {
        // without it the page still works; only offline use is lost
      });
  }

  function start() {
    readInterface();
    started = true;
    Module._crepomante_use_language(pageLanguage);
    var submit = function (id, kind) {
      field(id).addEventListener('submit', function (event) {
        event.preventDefault();
        // The crowd is below the forms: on a phone it would be out of sight.
        go(request(kind), false).then(function (rolled) {
          // Codes passed over are told under their field, which stays in view.
          if (rolled && !refused) {
            field('folla').focus({ preventScroll: true });
            field('folla').scrollIntoView({ block: 'start' });
          }
        });
      });
    };
    submit('modulo-tiro', 'batch');
    submit('modulo-codice', 'codes');
    submit('modulo-note', 'notes');
    field('formato').addEventListener('change', function () {
      if (!last)
        return;
      if (!scene.plain) {
        rewriteScene();
        return markShown();
      }
      var asked = Object.assign({}, last, { format: field('formato').value });
      go(asked, true);
    });
    field('note').addEventListener('input', refuseLargeNotes);
    field('nomi').addEventListener('change', function () { namesReady = chooseNames(); });
    field('nomi-file').addEventListener('change', function () { namesReady = chooseNames(); });
    field('copia').addEventListener('click', copy);
    offerQuickCounts();
    window.addEventListener('hashchange', fromFragment);
    window.addEventListener('popstate', fromFragment);
    startScene();
    chooseNames();
    fromFragment();
    document.documentElement.dataset.pronto = String(performance.now());
    offerInstall();
  }

  // ---- The page's language: the address's (lingua=en), else the one chosen on this device, else
  // the browser's first that the page speaks, else Italian. A choice is kept on the device and in
  // every address the page writes; following the browser writes none. ----
  var LANGUAGES = ['it', 'en'];
  var LANGUAGE_KEY = 'crepomante-lingua';
  var started = false;
  var chosenLanguage = (function () {
    var asked = readFragment(location.hash).lingua;
    if (LANGUAGES.indexOf(asked) >= 0)
      return asked;
    try {
      var kept = localStorage.getItem(LANGUAGE_KEY);
      return LANGUAGES.indexOf(kept) >= 0 ? kept : null;
    } catch (error) {
      return null;
    }
  })();

  function browserLanguage() {
    var spoken = (navigator.languages || [navigator.language]).map(function (tag) {
      return String(tag).slice(0, 2).toLowerCase();
    }).filter(function (code) { return LANGUAGES.indexOf(code) >= 0; });
    return spoken[0] || 'it';
  }

  // The page and the module in the language; whether it changed.
  function useLanguage(code) {
    var which = LANGUAGES.indexOf(code);
    field('lingua').value = code;
    if (which === pageLanguage)
      return false;
    wordPage(which);
    wordManifest();
    if (started)
      Module._crepomante_use_language(which);
    return true;
  }

  // What the page shows, again in its language: the same crowd (same codes, same names), its
  // scene and the evening's rolls; a refusal said in the other language is taken away.
  function rewordShown() {
    if (!started)
      return;
    clearRefusal();
    showEvening(stored());
    if (!scene.npcs.length) {
      if (!last)
        field('annuncio').textContent = pageWord('nobodyYet');
      return;
    }
    if (scene.plain && last) {
      var asked = Object.assign({}, last);
      return go(asked, true, true).then(function (rolled) {
        if (rolled)
          announce(rolledText(asked.kind, scene.npcs.length));
      });
    }
    // The hooks that the codes drew are drawn again in the language; those the notes set stand.
    if (!scene.noted)
      scene.npcs.forEach(function (npc) { npc.name = npc.manner = npc.want = undefined; });
    if (writeScene(true)) {
      keepScene(false);
      announce(pageCounted(scene.npcs.length, 'inScene') + '.');
      markShown();
    }
  }

  field('lingua').addEventListener('change', function () {
    chosenLanguage = field('lingua').value;
    try {
      localStorage.setItem(LANGUAGE_KEY, chosenLanguage);
    } catch (error) {
      // kept in the address only
    }
    useLanguage(chosenLanguage);
    rewordShown();
  });
  useLanguage(chosenLanguage || browserLanguage());
  if (pageLanguage !== 0)
    field('annuncio').textContent = pageWord('nobodyYet');

  return { start: start };
})();
