#!/usr/bin/env python3
"""A straightforward Python roller of the same rules, to weigh crepomante-roll's speed against.

  python_roller.py COUNT SEED     prints COUNT Brujah of generation 9 as JSON lines, exactly as
                                  crepomante-roll --clan Brujah --generation 9 --count COUNT
                                  --seed SEED --format json prints them

It is a plain port of what one such character takes: the seed mixing, the random source and the
clock of a seeded roll, the band of generations 10 and 9, the Brujah's clan stage, the name and
hook drawn from the built-in lists (read from codes/npc_lists.cpp) by jump consistent hashing,
drawn again where it names the character's own clan, the candidate seeds that keep a scene free of repeats, the code with its check symbol and the
JSON line. The same bytes show it follows the same rules.
"""
import json
import re
import struct
import sys
from collections import Counter, deque
from pathlib import Path

MASK = (1 << 64) - 1
GAMMA = 0x9E3779B97F4A7C15
SEED_MASK = (1 << 57) - 1
DAY_NS = 86_400_000_000_000
CLOCK_STEP_NS = 64
PERSONA_SALT = 0x6E6F6D6500000000
ALPHABET = '0123456789ABCDEFGHJKMNPQRSTVWXYZ'
CHECKS = ALPHABET + '*~$=U'
DISCIPLINE_NAMES = ['Animalità ', 'Ascendente', 'Auspex', 'Dominazione', 'Oscurazione',
                    'Potenza', 'Proteiforme', 'Robustezza', 'Taumaturgia', 'Velocità']


def f32(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


NANO = f32(1e-9)


def mix64(z):
    z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & MASK
    z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & MASK
    return z ^ (z >> 31)


def rotl(x, k):
    return ((x << k) | (x >> (64 - k))) & MASK


class SplitMix64:
    def __init__(self, seed):
        self.state = seed

    def next(self):
        self.state = (self.state + GAMMA) & MASK
        return mix64(self.state)


class Roll:
    """xoshiro256** reseeded by the clock's readings, and the virtual clock, from one seed."""

    def __init__(self, seed):
        self.stream = SplitMix64(seed)
        self.s = [self.stream.next() for _ in range(4)]
        self.now = self.stream.next() % DAY_NS

    def next(self):
        s = self.s
        result = (rotl((s[1] * 5) & MASK, 7) * 9) & MASK
        t = (s[1] << 17) & MASK
        s[2] ^= s[0]
        s[3] ^= s[1]
        s[1] ^= s[2]
        s[0] ^= s[3]
        s[2] ^= t
        s[3] = rotl(s[3], 45)
        return (result >> 40) / 16777216.0

    def mix(self, value):
        s = self.s
        x = ((value ^ s[3]) * GAMMA) & MASK
        x ^= x >> 29
        s[0] ^= rotl(x, 17)
        s[1] ^= x
        s[2] ^= rotl(x, 31)
        s[3] ^= rotl(x, 47)
        if not (s[0] | s[1] | s[2] | s[3]):
            seed = SplitMix64(value)
            self.s = [seed.next() for _ in range(4)]

    def reseed_from_clock(self):
        self.now += CLOCK_STEP_NS
        if self.now >= DAY_NS:
            self.now -= DAY_NS
        seconds = f32(f32(self.now) * NANO)
        if seconds >= 86400.0:
            seconds = 86400.0 - 0.0078125  # nextafter(86400f, 0)
        self.mix(struct.unpack('<I', struct.pack('<f', seconds))[0])

    def reseed(self):
        self.mix(self.stream.next())

    def scaled(self, n, k):
        return int(self.next() * n + k)

    def budget(self, b):
        return int(b * self.next() + 1.0)

    def until(self, b, lo, hi):
        while True:
            value = self.budget(b)
            if lo <= value <= hi:
                return value


def budgeted_triple(roll, n, k, budget, lo, hi):
    roll.reseed_from_clock()
    first = roll.scaled(n, k)
    second = roll.until(budget - first, lo, hi) if lo else roll.budget(budget - first)
    return [first, second, roll.budget(budget - first - second)]


def brujah_of_generation_9(seed):
    roll = Roll(seed)
    primary = budgeted_triple(roll, 4, 2, 9, 2, 5)
    secondary = budgeted_triple(roll, 5, 1, 8, 2, 5)
    tertiary = budgeted_triple(roll, 5, 1, 7, 0, 0)
    abilities = []
    for seedless in (False, False, False, False, False, True, False, False, True):
        roll.reseed() if seedless else roll.reseed_from_clock()
        abilities.append(roll.scaled(5, 0))

    roll.reseed_from_clock()
    rows = {'physical': primary}
    if roll.scaled(2, 0) == 0:
        rows['social'], rows['mental'] = secondary, tertiary
    else:
        rows['mental'], rows['social'] = secondary, tertiary
    names = ['Velocità', 'Potenza', 'Ascendente', '', '', '']
    ratings = []
    for _ in range(3):
        roll.reseed_from_clock()
        ratings.append(str(roll.budget(3)))
    ratings += ['', '', '']
    roll.reseed_from_clock()
    if roll.scaled(101, 0) > 98 - 3 * 15:
        roll.reseed_from_clock()
        extras = 2 if roll.scaled(101, 0) < 35 else 1
        while True:
            for slot in range(3, 3 + extras):
                roll.reseed_from_clock()
                drawn = roll.scaled(10, 0)
                names[slot] = DISCIPLINE_NAMES[drawn]
                ratings[slot] = str(roll.budget(3))
            if drawn not in (1, 5, 9):
                break
    return rows, abilities, names, ratings


def read_lists():
    source = (Path(__file__).resolve().parent.parent / 'codes' / 'npc_lists.cpp').read_text(
        encoding='utf-8')
    lists = {}
    for name, body in re.findall(r'constexpr auto (k\w+) = std::to_array<std::string_view>\(\{'
                                 r'(.*?)\}\);', source, re.S):
        lists[name] = re.findall(r'"((?:[^"\\]|\\.)*)"', body)
    # The given names are the women's and the men's by turns.
    lists['kGivenNames'] = [name for pair in zip(lists['kWomensNames'], lists['kMensNames'])
                            for name in pair]
    return lists


def jump_bucket(key, n):
    """Jump consistent hashing (Lamping and Veach), with C's 64-bit wrap and double division."""
    bucket, next_ = -1, 0
    while next_ < n:
        bucket = next_
        key = (key * 2862933555777941757 + 1) & MASK
        next_ = int((bucket + 1) * (float(1 << 31) / float((key >> 33) + 1)))
    return bucket


PARTS = ('kGivenNames', 'kSurnames', 'kManners', 'kWants')


CLANS = ['Brujah', 'Gangrel', 'Toreador', 'Nosferatu', 'Malkavian', 'Ventrue', 'Tremere']
BRUJAH = 0


def names_clan(entry, clan):
    """Whether the entry names the clan: its name in any case, not inside a longer word."""
    return re.search(r'(?<![A-Za-z\x80-\U0010FFFF])' + clan + r'(?![A-Za-z\x80-\U0010FFFF])',
                     entry, re.I) is not None


def clans_named(lists):
    """For the manners and the wants, the offered clans' places that each entry names."""
    return {part: [{c for c, clan in enumerate(CLANS) if names_clan(entry, clan)}
                   for entry in lists[part]] for part in ('kManners', 'kWants')}


def choice(seed, clan, lists, named):
    """The four entries' places that the seed's persona takes for a character of the clan: a
    manner, then a want, that names the clan is drawn again from the stream's next outputs."""
    stream = SplitMix64(mix64(seed ^ PERSONA_SALT))
    places = [jump_bucket(stream.next(), len(lists[part])) for part in PARTS]
    for p in (2, 3):
        while clan in named[PARTS[p]][places[p]]:
            places[p] = jump_bucket(stream.next(), len(lists[PARTS[p]]))
    return tuple(places)


def persona(places, lists):
    given, surname, manner, want = (lists[part][i] for part, i in zip(PARTS, places))
    return given + ' ' + surname, manner, want


CANDIDATE_SALT = 0x616C74726F000000
SCENE = 100


def candidate_seed(batch, k, j):
    first = mix64((batch + (k + 1) * GAMMA) & MASK) & SEED_MASK
    if j == 0:
        return first
    return mix64((mix64(first ^ CANDIDATE_SALT) + j * GAMMA) & MASK) & SEED_MASK


def scene_seeds(batch, count, lists):
    """Each character's first candidate seed whose persona shares no entry with the 99 before."""
    named = clans_named(lists)
    recent = deque()
    taken = [Counter() for _ in PARTS]
    for k in range(count):
        j = 0
        while True:
            seed = candidate_seed(batch, k, j)
            places = choice(seed, BRUJAH, lists, named)
            if not any(taken[p][i] for p, i in enumerate(places)):
                break
            j += 1
        if len(recent) == SCENE - 1:
            for p, i in enumerate(recent.popleft()):
                taken[p][i] -= 1
        recent.append(places)
        for p, i in enumerate(places):
            taken[p][i] += 1
        yield seed, places


def grouped_code(value):
    digits = ''.join(ALPHABET[(value >> (5 * i)) & 0x1F] for i in range(12, -1, -1))
    return f'{digits[:4]}-{digits[4:8]}-{digits[8:]}-{CHECKS[value % 37]}'


def batch_seed(text):
    hash_ = 0xCBF29CE484222325
    for byte in text.encode('utf-8'):
        hash_ = ((hash_ ^ byte) * 0x100000001B3) & MASK
    return hash_


ATTRIBUTES = [('For', 'physical', 0), ('Dex', 'physical', 1), ('Cos', 'physical', 2),
              ('Car', 'social', 0), ('Pers', 'social', 1), ('Asp', 'social', 2),
              ('Per', 'mental', 0), ('Int', 'mental', 1), ('Sag', 'mental', 2)]
ABILITIES = ['Armi da Fuoco', 'Comb. C.a C.', 'Empatia', 'Investigare', 'Nascondersi', 'Occulto',
             'Schivare', 'Sesto Senso', 'Rissa']


def main():
    count, seed_text = int(sys.argv[1]), sys.argv[2]
    lists = read_lists()
    batch = batch_seed(seed_text)
    out = sys.stdout
    for seed, places in scene_seeds(batch, count, lists):
        rows, abilities, names, ratings = brujah_of_generation_9(seed)
        name, manner, want = persona(places, lists)
        line = {
            'name': name, 'clan': 'Brujah', 'generation': '9', 'bloodPoints': '13',
            'attributes': {key: str(rows[row][i]) for key, row, i in ATTRIBUTES},
            'abilities': {key: str(value) for key, value in zip(ABILITIES, abilities)},
            'disciplines': [{'name': n, 'rating': r} for n, r in zip(names, ratings)],
            'manner': manner, 'want': want,
            'code': grouped_code(5 << 57 | seed),
        }
        out.write(json.dumps(line, ensure_ascii=False, separators=(',', ':')) + '\n')


if __name__ == '__main__':
    main()
