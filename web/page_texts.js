// The page's own words, in Italian and in English: every text a person reads on the page but the
// module's (the forms, the refusals and the notes, which web/page_entry.cpp words in the same
// language). The Italian is the HTML's as it stands; an element marked data-t="key" (its text) or
// data-t="attribute=key" takes the column of the page's language. Within a text, *word* is shown
// in italics (a word to type as it is) and `word` as code; {n} and {name} are filled in.
'use strict';

var PAGE_WORDS = {
  lang: ['it', 'en'],
  description: ['Personaggi non giocanti per il gioco di ruolo dei vampiri, tirati a sorte al tavolo: gli stessi di crepomante-roll.',
    'Non-player characters for the vampire role-playing game, rolled at the table: the same as crepomante-roll\'s.'],
  manifest: ['Personaggi non giocanti per il gioco di ruolo dei vampiri',
    'Non-player characters for the vampire role-playing game'],
  noModule: ['Questo browser non riesce ad aprire il modulo della pagina: serve un browser più recente.',
    'This browser cannot open the page\'s module: it needs a more recent browser.'],
  skip: ['Vai alla folla', 'Go to the crowd'],
  looks: ['Aspetto', 'Looks'],
  theme: ['Tema', 'Theme'],
  system: ['Come il sistema', 'As the system'],
  light: ['Chiaro', 'Light'],
  dark: ['Scuro', 'Dark'],
  size: ['Testo', 'Text size'],
  normal: ['Normale', 'Normal'],
  large: ['Grande', 'Large'],
  larger: ['Più grande', 'Larger'],
  rollTitle: ['Tira una folla', 'Roll a crowd'],
  clanHelp: ['Uno dei sette, più d\'uno separati da virgole, o *tutti*.',
    'One of the seven, several apart by commas, or *tutti* (all of them).'],
  generation: ['Generazione', 'Generation'],
  generationHelp: ['Da 14 a 5, più d\'una separate da virgole, un intervallo come *8-12*, o *tutte*.',
    'From 14 to 5, several apart by commas, a range such as *8-12*, or *tutte* (all of them).'],
  count: ['Quanti', 'How many'],
  quick: ['Quanti, scelte rapide', 'How many, quick choices'],
  countHelp: ['Da 1 a 100.', 'From 1 to 100.'],
  seed: ['Seme', 'Seed'],
  seedHelp: ['Facoltativo: lo stesso seme ridà la stessa folla. Vuoto, ne viene scelto uno a caso, scritto nell\'indirizzo.',
    'Optional: the same seed gives the same crowd again. Left empty, one is drawn at random and written into the address.'],
  names: ['Nomi', 'Names'],
  programNames: ['Del programma', 'The program\'s'],
  fileNames: ['Da un file…', 'From a file…'],
  noNames: ['Nessuno', 'None'],
  namesHelp: ['Un file di testo UTF-8, un nome per riga.', 'A UTF-8 text file, one name a line.'],
  namesFile: ['File dei nomi', 'Names file'],
  roll: ['Tira', 'Roll'],
  crowd: ['La folla', 'The crowd'],
  nobodyYet: ['Ancora nessun personaggio: scegli e premi Tira.', 'No characters yet: choose and press Roll.'],
  rollAgain: ['Tira ancora', 'Roll again'],
  add: ['Aggiungi', 'Add'],
  format: ['Formato', 'Format'],
  textForm: ['Testo', 'Text'],
  copy: ['Copia', 'Copy'],
  output: ['La folla nel formato scelto', 'The crowd in the chosen format'],
  fromCode: ['Dal codice', 'From codes'],
  code: ['Codice', 'Code'],
  codeHelp: ['Uno o più codici, separati da virgole; maiuscole, minuscole, trattini e spazi non contano.',
    'One or more codes, apart by commas; capitals, small letters, hyphens and blanks do not matter.'],
  rebuild: ['Rifai', 'Rebuild'],
  fromNotes: ['Dalle note', 'From the notes'],
  notes: ['Note', 'Notes'],
  notesHelp: ['Incolla le note della serata: ogni codice che contengono, nell\'ordine, rifà il suo personaggio.',
    'Paste the evening\'s notes: every code they hold, in their order, rebuilds its character.'],
  evening: ['La serata', 'The evening'],
  eveningHelp: ['I tiri della serata, tenuti su questo dispositivo anche senza rete: ognuno riapre la sua folla, con le note.',
    'The evening\'s rolls, kept on this device even offline: each opens its crowd again, with the notes.'],
  newEvening: ['Nuova serata', 'New evening'],
  about: ['Personaggi non giocanti per il gioco di ruolo dei vampiri, tirati a sorte al tavolo: gli stessi di `crepomante-roll`, codice per codice.',
    'Non-player characters for the vampire role-playing game, rolled at the table: the same as `crepomante-roll`\'s, code for code.'],
  offline: ['funziona anche senza rete · licenza MIT', 'works offline too · MIT licence'],
  // What the script says and draws.
  unnamed: ['Senza nome', 'No name'],
  unnamedHere: ['senza nome', 'no name'],
  manner: ['Atteggiamento', 'Manner'],
  want: ['Desiderio', 'Want'],
  'Punti Sangue': ['Punti Sangue', 'Blood Points'],
  'For / Dex / Cos': ['For / Dex / Cos', 'Str / Dex / Sta'],
  'Car / Pers / Asp': ['Car / Pers / Asp', 'Cha / Man / App'],
  'Per / Int / Sag': ['Per / Int / Sag', 'Per / Int / Wit'],
  // The cards' abilities, by the key their JSON lines give them in both languages.
  'Armi da Fuoco': ['Armi da Fuoco', 'Firearms'],
  'Comb. C.a C.': ['Comb. C.a C.', 'Melee'],
  Empatia: ['Empatia', 'Empathy'],
  Investigare: ['Investigare', 'Investigation'],
  Nascondersi: ['Nascondersi', 'Stealth'],
  Occulto: ['Occulto', 'Occult'],
  Schivare: ['Schivare', 'Dodge'],
  'Sesto Senso': ['Sesto Senso', 'Alertness'],
  Rissa: ['Rissa', 'Brawl'],
  keep: ['Tieni', 'Keep'],
  note: ['Nota', 'Note'],
  change: ['Cambia', 'Change'],
  // Counted: the word for one, then for more.
  rolled: [['personaggio tirato', 'personaggi tirati'], ['character rolled', 'characters rolled']],
  rebuilt: [['personaggio rifatto', 'personaggi rifatti'], ['character rebuilt', 'characters rebuilt']],
  inScene: [['personaggio nella scena', 'personaggi nella scena'], ['character in the scene', 'characters in the scene']],
  characters: [['personaggio', 'personaggi'], ['character', 'characters']],
  kept: [['tenuto', 'tenuti'], ['kept', 'kept']],
  firstCards: ['; le schede mostrano i primi {n}, il formato scelto tutti', '; the cards show the first {n}, the chosen format all of them'],
  added: ['Aggiunto: {name}.', 'Added: {name}.'],
  inPlace: ['Al suo posto: {name}.', 'In its place: {name}.'],
  full: ['La folla ha già {n} personaggi.', 'The crowd already has {n} characters.'],
  allKept: ['Sono tutti tenuti: nessuno da tirare di nuovo.', 'All of them are kept: none to roll again.'],
  copiedOne: ['Copiato negli appunti: {name}.', 'Copied to the clipboard: {name}.'],
  copied: ['Copiato negli appunti.', 'Copied to the clipboard.'],
  nothingToCopy: ['Niente da copiare.', 'Nothing to copy.'],
  copyFailed: ['Copia non riuscita.', 'Copying failed.'],
  selected: ['Copia non riuscita: il testo è selezionato, da copiare con i tasti.',
    'Copying failed: the text is selected, to copy with the keys.'],
  eveningAnew: ['Nuova serata: ancora nessun personaggio.', 'A new evening: no characters yet.'],
  // The evening's times as each language writes them.
  clock: ['it-IT', 'en-GB'],
};

// The page's language (0 Italian, 1 English) and its words; the HTML is in Italian as it comes.
var pageLanguage = 0;

function pageWord(key, values) {
  var text = PAGE_WORDS[key][pageLanguage];
  return values ? text.replace(/\{(\w+)\}/g, function (all, name) { return values[name]; }) : text;
}

// "1 character rolled", "3 characters rolled".
function pageCounted(n, key) {
  var forms = PAGE_WORDS[key][pageLanguage];
  return n + ' ' + forms[n === 1 ? 0 : 1];
}

// A text of the table as nodes: its *italics* and `code` as elements, everything as text.
function pageWordNodes(text) {
  return text.split(/(\*[^*]+\*|`[^`]+`)/).filter(Boolean).map(function (piece) {
    var tag = piece[0] === '*' ? 'i' : piece[0] === '`' ? 'code' : '';
    if (!tag)
      return document.createTextNode(piece);
    var made = document.createElement(tag);
    made.textContent = piece.slice(1, -1);
    return made;
  });
}

// Every marked element of the page in the language.
function wordPage(language) {
  pageLanguage = language;
  document.documentElement.lang = pageWord('lang');
  document.querySelectorAll('[data-t]').forEach(function (element) {
    var mark = element.dataset.t;
    var at = mark.indexOf('=');
    if (at >= 0)
      element.setAttribute(mark.slice(0, at), pageWord(mark.slice(at + 1)));
    else
      element.replaceChildren.apply(element, pageWordNodes(pageWord(mark)));
  });
}
