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
        document.getElementById('problema').textContent =
          'Questo browser non riesce ad aprire il modulo della pagina: serve un browser più recente.';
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
    return '#' + pairs.filter(function (pair) { return pair[1] !== undefined; })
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

  function request(kind) {
    return {
      kind: kind,
      clan: field('clan').value,
      generation: field('generazione').value,
      count: field('quanti').value,
      seed: field('seme').value,
      codes: field('codice').value,
      notes: field('note').value,
      format: field('formato').value,
      names: field('nomi').value,
    };
  }

  function fragmentFor(asked, cards, used) {
    var names = asked.names === 'programma' ? undefined : asked.names;
    if (asked.kind === 'batch')
      return fragmentOf([['clan', asked.clan], ['generazione', asked.generation],
        ['quanti', asked.count], ['seme', asked.seed], ['formato', asked.format],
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

  // The field a refused roll is about: the one the module names, or, from a module that names
  // none, the one its sentence or the form that was sent points to.
  function refusedField(asked, sentence) {
    var named = FIELD_IDS[PART.field === undefined ? '' : part(PART.field)];
    if (named)
      return named;
    if (/^Nomi/.test(sentence))
      return 'nomi';
    if (/^formato/.test(sentence))
      return 'formato';
    if (asked.kind !== 'batch')
      return asked.kind === 'codes' ? 'codice' : 'note';
    return /^Quanti/.test(sentence) ? 'quanti' : /generazione/.test(sentence) ? 'generazione' : 'clan';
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
      putText(SLOT.seed, asked.seed);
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
    made.title = text.length > 200 ? text.slice(0, 200) + '…' : text;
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

  function card(character, number) {
    var made = element('article', 'scheda');
    var title = 'scheda-' + number;
    made.setAttribute('aria-labelledby', title);
    var name = line('h3', '', character.name || 'Senza nome');
    name.id = title;
    made.appendChild(name);
    made.appendChild(line('p', 'chi', character.clan + ' · Generazione ' + character.generation));
    if (character.manner || character.want)
      pairs(made, [['Atteggiamento', character.manner], ['Desiderio', character.want]], 'tratto');
    pairs(made, [['Punti Sangue', character.bloodPoints]].concat(ATTRIBUTE_ROWS.map(function (row) {
      return [row[0], row[1].map(function (key) { return character.attributes[key]; }).join('  ')];
    })), 'valori');
    var columns = element('div', 'colonne');
    pairs(columns, Object.keys(character.abilities).map(function (caption) {
      return [caption, character.abilities[caption]];
    }), 'valori');
    var disciplines = character.disciplines.filter(function (slot) { return slot.name; });
    pairs(columns, disciplines.map(function (slot) { return [slot.name, slot.rating]; }),
      'valori discipline');
    made.appendChild(columns);
    var code = element('p', 'codice', 'Codice ');
    code.appendChild(element('code', '', character.code));
    made.appendChild(code);
    return made;
  }

  function showCards(characters) {
    var place = field('schede');
    var cards = document.createDocumentFragment();
    var page = null;
    characters.slice(0, MOST).forEach(function (character, i) {
      if (i % 4 === 0)
        page = cards.appendChild(element('div', 'pagina-schede'));
      page.appendChild(card(character, i + 1));
    });
    place.replaceChildren(cards);
  }

  function counted(n, one, many) { return n === 1 ? '1 ' + one : n + ' ' + many; }

  function show(asked, quietly, fromAddress) {
    var characters = part(PART.cards).split('\n').filter(Boolean).map(function (text) {
      return JSON.parse(text);
    });
    // What the notes held that was passed over is told beside the roster.
    showProblem(part(PART.told));
    field('nota').textContent = part(PART.note);
    field('uscita').textContent = part(PART.output);
    showCards(characters);
    var n = characters.length;
    var what = asked.kind === 'batch' ? counted(n, 'personaggio tirato', 'personaggi tirati')
      : counted(n, 'personaggio rifatto', 'personaggi rifatti');
    if (n > MOST)
      what += '; le schede mostrano i primi ' + MOST + ', il formato scelto tutti';
    if (!quietly)
      announce(what + '.');
    last = asked;
    var fragment = fragmentFor(asked, characters, part(PART.used));
    shownFragment = fragment;
    askedFragment = null;
    // An address rolled is written over in its own form, so that going back does not meet it.
    if (location.hash !== fragment)
      history[fromAddress ? 'replaceState' : 'pushState'](null, '', fragment || location.pathname + location.search);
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
        showRefusal(refusedField(asked, sentence), sentence);
        document.documentElement.dataset.rifiuti = String(Number(document.documentElement.dataset.rifiuti || 0) + 1);
        return false;
      }
      show(asked, quietly, fromAddress);
      return true;
    });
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
    if (values.formato === 'md')
      values.formato = 'markdown';  // as --format takes it
    var formats = FORMS.indexOf(values.formato) >= 0;
    if (values.formato !== undefined)
      field('formato').value = formats ? values.formato : 'text';
    var asked;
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
    } else {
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
    var done = function () { announce(text ? 'Copiato negli appunti.' : 'Niente da copiare.'); };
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
    announce('Copia non riuscita: il testo è selezionato, da copiare con i tasti.');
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
      description: 'Personaggi non giocanti per il gioco di ruolo dei vampiri',
      lang: 'it',
      start_url: here,
      scope: new URL('.', here).href,
      display: 'standalone',
      background_color: '#17122b',
      theme_color: '#17122b',
      icons: [{ src: icon, sizes: '128x128', type: 'image/png', purpose: 'any' },
        iconAt(192, emblem), iconAt(512, emblem)],
    };
    var link = document.createElement('link');
    link.rel = 'manifest';
    link.href = 'data:application/manifest+json,' + encodeURIComponent(JSON.stringify(manifest));
    document.head.appendChild(link);
    if ('serviceWorker' in navigator)
      navigator.serviceWorker.register('crepomante-sw.js').catch(function () {
        // without it the page still works; only offline use is lost
      });
  }

  function start() {
    readInterface();
    var submit = function (id, kind) {
      field(id).addEventListener('submit', function (event) {
        event.preventDefault();
        // The crowd is below the forms: on a phone it would be out of sight.
        go(request(kind), false).then(function (rolled) {
          if (rolled) {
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
      var asked = Object.assign({}, last, { format: field('formato').value });
      go(asked, true);
    });
    field('nomi').addEventListener('change', function () { namesReady = chooseNames(); });
    field('nomi-file').addEventListener('change', function () { namesReady = chooseNames(); });
    field('copia').addEventListener('click', copy);
    offerQuickCounts();
    window.addEventListener('hashchange', fromFragment);
    window.addEventListener('popstate', fromFragment);
    chooseNames();
    fromFragment();
    document.documentElement.dataset.pronto = String(performance.now());
    offerInstall();
  }

  return { start: start };
})();
