#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into fuzz/corpus/<target>/.

fuzz_generate_sheet reads its input with libFuzzer's FuzzedDataProvider, which takes texts from
the front of the input and numbers from its back; Seed below lays the bytes out that way, in the
order in which the target reads them. fuzz_roll_arguments takes the arguments cut at NUL bytes.
Run it again after changing how a target reads its input.
"""

import pathlib
import struct

HERE = pathlib.Path(__file__).resolve().parent

CLANS = ["Brujah", "Gangrel", "Toreador", "Nosferatu", "Malkavian", "Ventrue", "Tremere"]
GENERATIONS = ["14", "13", "12", "11", "10", "9", "8", "7", "6", "5", "4"]
SHEET_TEXTS = 33  # Clanlabel, Genelabel, Label27, 9 attributes, 9 abilities, 6 names, 6 ratings


class Seed:
    def __init__(self):
        self.front = bytearray()
        self.back = []  # in the order the target takes them from the end

    def text(self, value, max_length):
        data = value.encode() if isinstance(value, str) else bytes(value)
        assert len(data) < max_length, value  # a text of max_length bytes has no terminator
        self.front += data.replace(b"\\", b"\\\\") + b"\\;"

    def unsigned(self, value, size):
        self.back += [(value >> (8 * i)) & 0xFF for i in reversed(range(size))]

    def in_range(self, value, low, high):
        span, size = high - low, 0
        while size < 8 and span >> (8 * size):
            size += 1
        self.unsigned(value - low, size)

    def flag(self, value):
        self.back.append(1 if value else 0)

    def int16(self, value):
        self.unsigned(value + 32768, 2)

    def data(self):
        return bytes(self.front) + bytes(reversed(self.back))


def generate_sheet_seed(runs, sheet=None, state=None, script=(), seed=1, entropy=2,
                        readings=(43210.5,)):
    """runs: (clan, generation, load) triples; a clan or generation outside the lists is typed.
    sheet: 33 earlier texts or None for a new sheet; state: (bandIndex, counter, disciplineCap,
    work, nine triple values, retryFlag, ten names) or None for the start values; script: the
    first draws, each in [0, 1)."""
    s = Seed()
    s.flag(sheet is None)
    if sheet is not None:
        assert len(sheet) == SHEET_TEXTS
        for text in sheet:
            s.text(text, 12)
    s.flag(state is None)
    if state is not None:
        band_index, counter, cap, work, triples, retry, names = state
        for value in (band_index, counter, cap, work, *triples):
            s.int16(value)
        s.flag(retry)
        for name in names:
            s.text(name, 12)
    s.in_range(len(runs), 1, 3)
    for clan, generation, load in runs:
        if clan in CLANS:
            s.in_range(CLANS.index(clan), 0, len(CLANS))
        else:
            s.in_range(len(CLANS), 0, len(CLANS))
            s.text(clan, 16)
        if generation in GENERATIONS:
            s.in_range(GENERATIONS.index(generation), 0, len(GENERATIONS))
        else:
            s.in_range(len(GENERATIONS), 0, len(GENERATIONS))
            s.text(generation, 16)
        s.flag(load)
    s.in_range(len(script), 0, 96)
    for r in script:
        s.unsigned(int(r * 2**24) << 8, 4)
    s.unsigned(seed, 8)
    s.unsigned(entropy, 8)
    s.in_range(len(readings), 1, 4)
    for reading in readings:
        s.unsigned(struct.unpack("<I", struct.pack("<f", reading))[0], 4)
    return s.data()


EARLIER_SHEET = (["Brujah", "9", "13", "3", "2", "4", "1", "2", "2", "3", "1", "2",
                  "0", "1", "4", "2", "3", "0", "1", "2", "4",
                  "Velocità", "Potenza", "Ascendente", "Auspex", "Potenza", "x",
                  "2", "1", "3", "2", "1", "?"])
ODD_SHEET = (["", " 9", "-1", "1e9", "abc", "", "\\", "3.5", "99", "+4", "٣", "\x00", "",
              "", "2,5", "", "-0", "", "", "", "",
              "", "<b>x</b>", "Animalità", "", "", "Taumaturgia",
              "", "7", "-3", "20", "", "6"])
ODD_STATE = (99, -7, 32767, -32768, [6, 6, 6, -1, 0, 40, 5, 5, 5], True,
             ["", "Potenza", "x", "", "", "", "", "", "", "Velocità "])
LAST_R = 1 - 2**-24

GENERATE_SHEET = {
    "brujah_9_new_sheet": generate_sheet_seed([("Brujah", "9", True)]),
    "toreador_5_then_regenerate": generate_sheet_seed(
        [("Toreador", "5", True), ("Toreador", "5", False)]),
    "gangrel_4_over_an_odd_state": generate_sheet_seed(
        [("Gangrel", "4", False)], sheet=ODD_SHEET, state=ODD_STATE),
    "unknown_clan_and_generation_then_ventrue": generate_sheet_seed(
        [("brujah", "15", False), ("Ventrue", "15", False), ("Ventrue", "6", False)],
        sheet=EARLIER_SHEET, state=ODD_STATE),
    "nosferatu_6_highest_draws": generate_sheet_seed(
        [("Nosferatu", "6", True)], script=[LAST_R] * 96),
    "malkavian_12_lowest_draws": generate_sheet_seed(
        [("Malkavian", "12", False)], sheet=EARLIER_SHEET, script=[0.0] * 96),
    "tremere_other_spellings": generate_sheet_seed(
        [("Tremere", " 7", True), ("Tremere", "+8.0", False), ("Tremere", "05", False)],
        sheet=EARLIER_SHEET),
    "nan_clock_and_half_draws": generate_sheet_seed(
        [("Brujah", "14", True), ("Toreador", "10", False)], script=[0.5] * 60,
        readings=(float("nan"), -1.0, 86399.99, 0.0)),
}

ROLL_ARGUMENTS = {
    "json_two_sheets": ["--clan", "Brujah", "--generation", "9", "--format", "json",
                        "--count", "2"],
    "values_after_equals": ["--clan=Toreador", "--generation=5", "--format=json"],
    "text_sheet": ["--generation", "14", "--clan", "Tremere"],
    "unoffered_settings": ["--clan", "Lasombra", "--generation", "4", "--format", "json"],
    "invalid_utf8_clan": [b"--clan", b"\xff\xc3(", b"--generation", b"6", b"--format", b"json"],
    "help": ["--help"],
    "version": ["-v"],
    "missing_value": ["--generation", "9", "--clan"],
    "value_given_to_a_flag": ["--help=yes"],
    "bad_count": ["--clan", "Brujah", "--generation", "9", "--count", "-3"],
    "unknown_option_with_a_line_end": ["--clan", "Brujah", "--generation", "9", "--col\nour"],
    "stray_argument": ["--clan", "Brujah", "--generation", "9", "--", "--count"],
    "seeded_mixed_crowd": ["--clan", "Brujah", "--clan", "Lasombra", "--generation", "12",
                           "--generation", "4", "--count", "2", "--seed", "tavern"],
    "codes_in_other_spellings": ["--code", "01AB-CD0E-1FGH1", "--code", "oiab cdoe lfghl",
                                 "--format", "json"],
    "unoffered_code_parts": ["--code", "E1AB-CD0E-1FGH1", "--code", "FWAB-CD0E-1FGH1",
                             "--clan", "Lasombra", "--generation", "15"],
    "bad_codes": ["--code", "1RAB-CD0E-1FGH1", "--code", "G1AB-CD0E-1FGH1", "--code", "0U"],
    "typed_settings": ["--clan", "tutti,brujah", "--clan", "Bru,jah", "--generation", "10-8, 5",
                       "--generation", "5,0", "--count", "2", "--output", "-"],
    "checked_codes": ["--code", "01AB-CD0E-1FGH1-H", "--code", "0000\u20130000\u201400014 u",
                      "--code", "01AB-CD0E-1FCH1-H", "--format", "json"],
    "code_clashes": ["--code", "01AB-CD0E-1FGH1", "--clan", "Brujah", "--count", "2",
                     "--seed", "x"],
    "pdf_on_letter": ["--clan", "Tremere", "--generation", "5", "--format", "pdf",
                      "--output", "cards.pdf", "--paper", "letter"],
    "other_forms_to_a_file": ["--clan", "Ventrue", "--generation", "6", "--format", "csv",
                              "--output", "sheets.csv", "--format=markdown"],
    "paper_without_pdf": ["--clan", "Brujah", "--generation", "9", "--paper", "a4"],
    "unnamed_codes": ["--code", "01AB-CD0E-1FGH1-H", "--names", "nessuno", "--format", "csv"],
    "codes_text_beside_others": ["--codes", "-", "--clan", "Lasombra", "--code", "01AB-CD0E-1FGH1",
                                 "--names", "/nonexistent"],
}


def write(target, seeds):
    folder = HERE / target
    folder.mkdir(exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for name, data in seeds.items():
        (folder / name).write_bytes(data)


def argument_bytes(arguments):
    return b"\x00".join(a if isinstance(a, bytes) else a.encode() for a in arguments)


# The codes reader's first byte is the size of each read (1 to 64), the rest the text.
CODE_TEXTS = {
    "markdown_roster": b"\x07### Lucia Rossi \xc2\xb7 Brujah \xc2\xb7 Generazione 9\n"
                       b"- **Atteggiamento** parla piano \xc2\xb7 **Desiderio** vuole un rifugio\n"
                       b"- **Codice** `0NQ1-B1P1-KQ8NR-6`\n",
    "csv_rows": b"\x03code,name,manner,want\r\n0NQ1-B1P1-KQ8NR-6,\"Rossi, Lucia\",'=x,y\r\n",
    "json_line": b'\x10{"name":"A","manner":"b","want":"c","code":"28R8-FWMK-1QVJH-Y"}\n',
    "typed_list": b"\x01- 0nq1-b1p1-kq8nr-6 lower\n- 0NQ1-B1P1-KQ8NR-7 typo\n- 28R8-FWMK-1QVJH\n",
    "long_run": b"\x40" + b"Z" * 3000 + b"-0NQ1-B1P1-KQ8NR-6 28R8-FWMK-1QVJH-Y",
    "pdf": b"\x05%PDF-1.7\n0NQ1-B1P1-KQ8NR-6\n",
}

NAMES_FILES = {
    "plain": b"Lucia Rossi\nAldo Moro\n",
    "comments_and_ends": b"\xef\xbb\xbf# elenco\r\nLucia # la barista\rAldo\r\n\n\tEva \n",
    "faulty_lines": b"A B\n" + b"a" * 201 + b"\nVelocit\xc3\n",
    "repeats": b"A\nA\nB\n",
}

write("fuzz_generate_sheet", GENERATE_SHEET)
write("fuzz_code_text", CODE_TEXTS)
write("fuzz_names_file", NAMES_FILES)
write("fuzz_roll_arguments", {n: argument_bytes(a) for n, a in ROLL_ARGUMENTS.items()})
