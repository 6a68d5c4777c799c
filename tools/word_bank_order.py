#!/usr/bin/env python3
"""The order of the word bank's entries, and the figures that tell whether an
order gives answers away.

Level Two asks word w with the entries w to w + 4 as its five choices, Level
Four and Level Five play blocks of ten (10b - 9 to 10b) and a word list is a
block of twenty. The order decides what a student sees side by side, so it
must give no answer away: not by the answer's place among its choices in
alphabetical order, not by its length, not by grammar alone (the part of
speech of the blank, "a" or "an" before it, the rest of a longer word after
it), and no list may run in alphabetical order.

The order is made from these features of each word, and nothing else:
  - the word itself and its part of speech in the bank;
  - the other parts of speech in which WordNet's tagged texts met it
    (cntlist.rev): with the bank's, the blanks a student would fill with it;
  - its group tags (near-synonym families);
  - the article before the blank and the letters after it on its Level Two
    line (the example sentence with the word blanked out);
  - its length;
  - a frequency figure from WordNet: how often the word was met in WordNet's
    tagged texts (cntlist.rev, summed over its senses), then how many senses
    it has;
  - whether its short meaning shows another word in some form (a meaning may
    not use a word of its own block of ten).

Method (make_order):
  1. Lists. Words are of three kinds (KINDS), by the blanks a student fills
     with them: nouns (every word he knows as a noun), verbs (as a verb, not
     a noun) and adjectives (the rest). Each kind is ranked from the more
     common to the rarer word by the frequency figure, ties by a hash of the
     word, never by the alphabet. Each list of 20 takes the next five nouns
     and the next five verbs while they last (PER_LIST) and the next
     adjectives fill it up, so list 1 holds the most common words of each
     kind; the last lists, where the nouns or the verbs have run out, hold
     more adjectives. Five to a list, because a question on a noun offers
     another noun only when one stands within its next four entries. A word
     that would be the third of one group tag in a list waits for the next
     list.
  2. Openings. Each list opens with its most common noun, verb and two
     adjectives (PATTERN) that may stand side by side, or its most common
     other words where a kind has none. The opening depends on the list's
     words alone, so the list before it can be arranged knowing its next
     four entries.
  3. Arrangement. The other sixteen words of each list start interleaved by
     kind as PATTERN repeats it (noun, verb, adjective, adjective), each
     kind in frequency order, so that every noun and verb has another of its
     kind four places on and every adjective one within three. A local
     search (ListArrangement) then swaps them until the list keeps every
     rule of its twenty Level Two questions and two blocks of ten: no shared
     group tag in a window or a block, no meaning that shows a word of its
     block, no alphabetical neighbours side by side, no five entries in
     alphabetical order, each answer rank 3 to 5 times (LIST_RULES), the
     shortest and the longest choice the answer 2 to 6 times (4 where it
     can), and as few questions as it can find that grammar alone decides.
     The search's random choices are seeded by the list's words: the same
     input gives the same order on every run.
  4. The four extra entries close the bank, in frequency order.
An edit that changes none of the features above moves nothing. One that
changes a word's features rearranges at most its own list (and the list
before it, when the edit changes an opening); one that changes a group tag,
a word or the blanks it fills may also move words between lists.

  word_bank_order.py figures [--bank FILE]       the order's figures
  word_bank_order.py grammar-only [--bank FILE]  the questions grammar alone decides
  word_bank_order.py changed OLD NEW             the windows and blocks whose content differs
  word_bank_order.py fits [--bank FILE]          reads "part|blanked line|word..." lines and
                                                 prints the words that fit each blank (a word
                                                 of the bank fits in the part it is taught in)
"""

import argparse
import hashlib
import math
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # the tools run from the source tree, which they leave as it is

from english_lexicon import Lexicon  # noqa: E402

BANK_RECORDS = 844
TAUGHT_WORDS = 840
LIST_SIZE = 20
BLOCK_SIZE = 10
WINDOW = 5           # the asked word and the next four entries
# What a question counts (ListArrangement.question): one place per rank of the answer, then these.
SHORTEST, LONGEST, GRAMMAR, BROKEN = WINDOW, WINDOW + 1, WINDOW + 2, WINDOW + 3
PART_LABELS = {"n.": "n", "v.": "v", "adj.": "adj"}
BLANK = "_____"
BLANK_PASSES = 10    # blank_out_word blanks the first ten occurrences

# What each list of twenty must hold, over its twenty Level Two questions.
LIST_RULES = {
    "rank": (3, 5),       # each alphabetical rank 1..5 of the answer: 3 to 5 questions
    "shortest": (2, 6),   # the answer is the shortest choice (ties count)
    "longest": (2, 6),    # the answer is the longest choice (ties count)
}
# A list's twenty words may hold so many words of one length that chance
# makes the shortest or longest choice the answer six times; the search aims
# at four at most where it can, so that the bank stays near a fifth.
AIM_SHORTEST_LONGEST = 4
GRAMMAR_PER_LIST = 0       # questions of a list that grammar alone decides: few enough to stop searching
SEARCH_PATIENCE = 1500     # swaps a search tries without getting better before it stops
SEARCH_ATTEMPTS = (8, 12)  # searches, each with its own seed: to find few enough, to keep every rule

OPENING = WINDOW - 1       # the words that open each list, fixed by its words alone

# The kinds of word, by the blanks a student fills with them: a noun's
# (whatever else he knows the word as), a verb's, and the rest: adjectives.
KINDS = ("n", "v", "adj")
# A question on a noun offers another choice of its grammar only when
# another noun stands within its next four entries, so the nouns of a list
# of twenty must stand at most four places apart: five to a list, and five
# verbs. The adjectives fill the rest.
PER_LIST = {"n": 5, "v": 5}
# The kind wanted at each place of a list, repeating: each noun and verb has
# another of its kind four places on, each adjective another within three.
PATTERN = ("n", "v", "adj", "adj")

# Figures the whole bank must reach.
BANK_GOALS = {"rank": (0.12, 0.28), "shortest": 0.28, "longest": 0.28, "grammar": 42}


# --- the question a Level Two screen shows ---

def quiz_word(word_line):
    bare = word_line.split(" (", 1)[0]
    for _ in range(2):
        if bare.endswith(" "):
            bare = bare[:-1]
    return bare.lower()


def blank_out_word(text, word):
    """As the screens blank a word: its first ten occurrences, found without
    regard to case and also inside longer words, become "_____"."""
    for _ in range(BLANK_PASSES):
        at = text.lower().find(word)
        if not word or at < 0:
            break
        text = text[:at] + BLANK + text[at + len(word):]
    return text


BLANK_PATTERN = re.compile(r"(?:(?<![A-Za-z'])(an?)\s+)?" + BLANK + r"([A-Za-z]*)", re.IGNORECASE)


def blanks_of(line):
    """Each blank of a line: the article right before it ("a", "an" or "")
    and the rest of a longer word right after it ("d" of "_____d")."""
    return [((m.group(1) or "").lower(), m.group(2).lower()) for m in BLANK_PATTERN.finditer(line)]


class Item:
    """One entry as the order sees it."""

    def __init__(self, word, part, line, groups=(), meaning="", bare=""):
        self.word = word.lower()       # the quiz word
        self.part = part               # "n", "v" or "adj"
        self.line = line               # the Level Two question: the first definition line, blanked
        self.blanks = blanks_of(line)
        self.groups = set(groups)      # group tags (none when read from a bank file)
        self.meaning = meaning         # the short meaning: the Level One right choice, the Level Four label
        self.bare = bare or word       # the word as Level Four shows it

    def __repr__(self):
        return self.word


# --- grammar alone ---

CONSONANT_SOUND = re.compile(r"^(eu|ew|on(e|ce)(?!r)|uni(?![nmd])|unan|ubiq|us[aeiu]|ut[aeiou]|ur[aeiou]|uv)")
SILENT_H = re.compile(r"^(hour|honest|honor|honour|heir|herb)")


def starts_with_vowel_sound(word):
    """Whether "an" goes before the word: "an hour", "an onerous task", but
    "a unique", "a euphoric", "a usurper"."""
    word = word.lower()
    return bool(SILENT_H.match(word)) or (word[:1] in "aeiou" and not CONSONANT_SOUND.match(word))


class GrammarJudge:
    """Whether a word fits a blank by its grammar alone, as a student who
    knows the word sees it: it can be the blank's part of speech, it agrees
    with "a" or "an" right before the blank, and with the rest of a longer
    word after the blank it makes a real word.

    A student knows a word in the part of speech the bank teaches it in
    (`bank_parts`), and in any other part of speech in which WordNet's tagged
    texts met it (its tag count there, in cntlist.rev, is above 0): "advocate"
    fits a verb's blank and a noun's, but not the verb "obstinate" nor the
    noun "affluent", which WordNet lists and no text of its uses."""

    def __init__(self, lexicon, bank_parts=None):
        self.lexicon = lexicon
        self.bank_parts = bank_parts or {}
        self._parts = {}

    def known_parts(self, word):
        """The parts of speech a student knows the word in."""
        if word not in self._parts:
            taught = self.bank_parts.get(word)
            self._parts[word] = self.lexicon.tagged_parts_of_speech(word) | ({taught} if taught else set())
        return self._parts[word]

    def can_be(self, word, part):
        return part in self.known_parts(word)

    def fits(self, word, part, blanks):
        if not self.can_be(word, part):
            return False
        return all((not article or (article == "an") == starts_with_vowel_sound(word))
                   and self.lexicon.makes_a_form(word, rest, part) for article, rest in blanks)


# What a choice tells of the question on another word (pair_code), as bits.
BEFORE, SHORTER, LONGER, FITS, SHARES_TAG = 1, 2, 4, 8, 16


def pair_code(asked, choice, fits):
    """What `choice` tells of the Level Two question on `asked`: whether it
    comes before the answer in alphabetical order, is shorter or longer,
    fits the blank's grammar (`fits(asked, word)`), and shares a group tag."""
    return ((choice.word < asked.word) * BEFORE | (len(choice.word) < len(asked.word)) * SHORTER
            | (len(choice.word) > len(asked.word)) * LONGER | fits(asked, choice.word) * FITS
            | bool(asked.groups & choice.groups) * SHARES_TAG)


def question_counts(codes, fits_itself):
    """What a question with its choices' pair codes gives away: the answer's
    rank among the five words in alphabetical order (1 to 5), whether no
    choice is shorter than it, whether none is longer, and whether it is the
    only one that fits the blank's grammar."""
    either = 0
    for code in codes:
        either |= code
    return (1 + sum(code & BEFORE for code in codes), not either & SHORTER, not either & LONGER,
            fits_itself and not either & FITS)


def ascending(words):
    return all(a < b for a, b in zip(words, words[1:]))


# --- figures of a whole bank ---

def bank_figures(items, judge):
    """The order's figures over the taught words of `items` (in bank order)."""
    def fits(asked, word):
        return judge.fits(word, asked.part, asked.blanks)
    words = [i.word for i in items]
    figures = {"rank": [0] * WINDOW, "shortest": 0, "longest": 0, "grammar": [], "questions": 0, "misfits": []}
    for w in range(min(TAUGHT_WORDS, len(items))):
        asked = items[w]
        if not fits(asked, asked.word):
            figures["misfits"].append(w + 1)
        rank, shortest, longest, grammar = question_counts(
            [pair_code(asked, c, fits) for c in items[w + 1:w + WINDOW]], fits(asked, asked.word))
        figures["questions"] += 1
        figures["rank"][rank - 1] += 1
        figures["shortest"] += shortest
        figures["longest"] += longest
        if grammar:
            figures["grammar"].append(w + 1)
    place = {word: n for n, word in enumerate(sorted(words))}
    figures["alphabetical lists"] = [n + 1 for n in range(len(words) // LIST_SIZE)
                                     if ascending(words[n * LIST_SIZE:(n + 1) * LIST_SIZE])]
    figures["ascending windows"] = [w + 1 for w in range(len(words) - WINDOW + 1) if ascending(words[w:w + WINDOW])]
    figures["alphabetical neighbours"] = [w + 1 for w in range(min(TAUGHT_WORDS, len(words) - 1))
                                          if abs(place[words[w]] - place[words[w + 1]]) == 1]
    return figures


def goals_missed(figures):
    """The bank goals the figures miss, in words."""
    missed = []
    questions = figures["questions"]
    low, high = BANK_GOALS["rank"]
    for rank, count in enumerate(figures["rank"], 1):
        if not low * questions <= count <= high * questions:
            missed.append(f"rank {rank} holds {count} of {questions} answers")
    for name in ("shortest", "longest"):
        if figures[name] > BANK_GOALS[name] * questions:
            missed.append(f"the {name} choice is the answer {figures[name]} times")
    if len(figures["grammar"]) > BANK_GOALS["grammar"]:
        missed.append(f"grammar alone decides {len(figures['grammar'])} questions")
    if figures["misfits"]:
        missed.append(f"answers that do not fit their own blank: {figures['misfits']}")
    for name in ("alphabetical lists", "ascending windows", "alphabetical neighbours"):
        if figures[name]:
            missed.append(f"{name}: {figures[name]}")
    return missed


# --- making the order ---

def commonness(lexicon):
    """Sort key from the more common word to the rarer."""
    def key(item):
        tagged, senses = lexicon.frequency(item.word)
        return -tagged, -senses, hashlib.sha256(f"order {item.word}".encode("ascii")).digest()
    return key


def deal_lists(items, key, kind):
    """The taught words dealt into lists of twenty, from the more common to
    the rarer: each kind of word (`kind(item)`, one of KINDS) is ranked by
    `key`; each list takes the next PER_LIST words of a kind while they last
    and the next adjectives fill it up. A word that would be the third of
    one group tag in a list waits for the next list."""
    waiting = {one: sorted((i for i in items if kind(i) == one), key=key) for one in KINDS}

    def crowds(item, words):
        return any(sum(tag in w.groups for w in words) >= 2 for tag in item.groups)

    def take(one, until, chosen):
        """Adds the next words of a kind to `chosen` until it holds `until`."""
        left = []
        for item in waiting[one]:
            (chosen if len(chosen) < min(until, LIST_SIZE) and not crowds(item, chosen) else left).append(item)
        waiting[one] = left

    lists = []
    for _ in range(len(items) // LIST_SIZE):
        chosen = []
        for one in KINDS:
            take(one, len(chosen) + PER_LIST.get(one, LIST_SIZE), chosen)
        for one in KINDS:  # room left where the adjectives ran out or wait: any kind
            take(one, LIST_SIZE, chosen)
        lists.append(chosen)
    # A word still waiting at the end changes places with the rarest word of
    # its kind, in the nearest list before, that can stand in the last.
    for item in sorted((i for one in KINDS for i in waiting[one]), key=key):
        last = lists[-1]
        for words in reversed(lists[:-1]):
            swap = next((w for w in reversed(words) if kind(w) == kind(item) and not crowds(w, last)
                         and not crowds(item, [o for o in words if o is not w])), None)
            if swap:
                words[words.index(swap)] = item
                last.append(swap)
                break
        else:
            raise ValueError(f"{item.word} finds no word list")
    return [sorted(words, key=key) for words in lists]


def opening(words, kind, may_share_block, neighbours):
    """The list's words (most common first) with the four that open it
    first: its most common noun, verb and two adjectives, as PATTERN places
    them, each one that may stand beside the others (no shared group tag, no
    word of one in the other's meaning, not neighbours in alphabetical
    order); where a list has no word of a kind left that may, its most
    common word of any kind. Fixed by the list's words alone, the opening
    lets the list before it be arranged without regard to the rest of this
    list."""
    chosen = []
    for wanted in PATTERN[:OPENING]:
        for word in [w for w in words if kind(w) == wanted] + words:
            if word not in chosen and all(may_share_block(word, c) for c in chosen) \
                    and not (chosen and (chosen[-1].word, word.word) in neighbours):
                chosen.append(word)
                break
    return chosen + [w for w in words if w not in chosen]


def interleaved(words, kind):
    """The list's words, its opening in place, and each further place given
    the most common word left of the kind PATTERN wants there (or, where
    that kind has run out, an adjective, a verb or a noun, in that order):
    where the search starts from."""
    left = {one: [w for w in words[OPENING:] if kind(w) == one] for one in KINDS}
    order = words[:OPENING]
    for place in range(OPENING, len(words)):
        wanted = PATTERN[place % len(PATTERN)]
        order.append(next(left[one] for one in (wanted, "adj", "v", "n") if left[one]).pop(0))
    return order


class ListArrangement:
    """Arranges one list's words, its opening kept in place and the entries
    that follow the list already in place, so that the list keeps every rule
    of LIST_RULES and as few of its questions as can be are decided by
    grammar alone.

    A local search: it starts from the words in the order given and swaps two
    places at a time, keeping a swap that breaks fewer rules (and, now and
    then, one that breaks more, so as not to stick), until no rule is broken
    or it has long found nothing better. Its random choices come from a
    generator seeded by the list's words, so the same words give the same
    arrangement on every run."""

    def __init__(self, words, following, fits, may_share_block, neighbours):
        self.words = words
        self.size = len(words)
        entries = words + following[:WINDOW - 1]
        self.tail = list(range(self.size, len(entries)))
        self.pair = [[pair_code(a, b, fits) for b in entries] for a in entries]
        self.fits_itself = [fits(a, a.word) for a in entries]
        self.rising = [[a.word < b.word for b in entries] for a in entries]
        self.neighbour = [[(a.word, b.word) in neighbours for b in entries] for a in entries]
        self.apart = [[may_share_block(a, b) for b in entries] for a in entries]

    def question(self, entries, i):
        """What the question at place i counts: one for its answer's rank
        (five places), then whether the answer is the shortest choice, the
        longest, decided by grammar alone, and how many rules of the order
        its window breaks (shared group tags, alphabetical neighbours side by
        side, five entries in alphabetical order)."""
        asked, c1, c2, c3, c4 = entries[i:i + WINDOW]
        pair, rising = self.pair[asked], self.rising
        codes = (pair[c1], pair[c2], pair[c3], pair[c4])
        rank, shortest, longest, grammar = question_counts(codes, self.fits_itself[asked])
        counts = [0] * (BROKEN + 1)
        counts[rank - 1] = 1
        counts[SHORTEST], counts[LONGEST], counts[GRAMMAR] = shortest, longest, grammar
        counts[BROKEN] = sum(code & SHARES_TAG for code in codes) // SHARES_TAG + self.neighbour[asked][c1] \
            + (rising[asked][c1] and rising[c1][c2] and rising[c2][c3] and rising[c3][c4])
        return counts

    def clashes(self, entries, place):
        """The words of the block of `place` that may not share it with the word there."""
        start = place // BLOCK_SIZE * BLOCK_SIZE
        word = entries[place]
        return sum(not self.apart[word][other] for other in entries[start:start + BLOCK_SIZE] if other != word)

    @staticmethod
    def outside(totals):
        """How far the counts of a list fall outside LIST_RULES, and how many
        rules of the order it breaks: 0 when it keeps them all."""
        low, high = LIST_RULES["rank"]
        outside = sum(max(0, low - r) + max(0, r - high) for r in totals[:WINDOW])
        for name, count in (("shortest", totals[SHORTEST]), ("longest", totals[LONGEST])):
            low, high = LIST_RULES[name]
            outside += max(0, low - count) + max(0, count - high)
        return 5 * totals[BROKEN] + outside

    def cost(self, totals):
        beyond_aim = max(0, totals[SHORTEST] - AIM_SHORTEST_LONGEST) + max(0, totals[LONGEST] - AIM_SHORTEST_LONGEST)
        return 4 * self.outside(totals) + 3 * totals[GRAMMAR] + beyond_aim

    def run(self, attempt):
        """One search; the best arrangement it found and its counts (ranks,
        shortest, longest, grammar alone, broken rules)."""
        random_source = random.Random(" ".join(sorted(w.word for w in self.words)) + f" {attempt}")
        entries = list(range(self.size)) + self.tail
        questions = [self.question(entries, i) for i in range(self.size)]
        totals = [sum(column) for column in zip(*questions)]
        totals[BROKEN] += sum(self.clashes(entries, p) for p in range(self.size)) // 2
        cost = self.cost(totals)
        best = (cost, entries[:self.size], totals)
        heat, calm = 2.0, 0
        while cost and calm < SEARCH_PATIENCE:
            i = OPENING + random_source.randrange(self.size - OPENING)
            j = OPENING + random_source.randrange(self.size - OPENING - 1)
            i, j = (i, j + 1) if j >= i else (j, i)
            askers = sorted(set(range(max(0, i - WINDOW + 1), i + 1)) | set(range(j - WINDOW + 1, j + 1)))
            across = i // BLOCK_SIZE != j // BLOCK_SIZE
            old = [questions[k] for k in askers]
            old_clashes = self.clashes(entries, i) + self.clashes(entries, j) if across else 0
            entries[i], entries[j] = entries[j], entries[i]
            new = [self.question(entries, k) for k in askers]
            tried = list(totals)
            for was, now in zip(old, new):
                for n in range(len(tried)):
                    tried[n] += now[n] - was[n]
            if across:
                tried[BROKEN] += self.clashes(entries, i) + self.clashes(entries, j) - old_clashes
            change = self.cost(tried) - cost
            if change <= 0 or random_source.random() < math.exp(-change / heat):
                for k, counts in zip(askers, new):
                    questions[k] = counts
                totals, cost = tried, cost + change
            else:
                entries[i], entries[j] = entries[j], entries[i]
            calm += 1
            if cost < best[0]:
                best, calm = (cost, entries[:self.size], totals), 0
            heat = max(0.2, heat * 0.999)
        return [self.words[n] for n in best[1]], best[2]

    def arranged(self):
        """The best of a few searches: the first that leaves grammar alone to
        decide few enough questions, or else the best one."""
        best = None
        for attempt in range(SEARCH_ATTEMPTS[1]):
            words, totals = self.run(attempt)
            if best is None or self.cost(totals) < self.cost(best[1]):
                best = words, totals
            kept = self.outside(best[1]) == 0
            if kept and (best[1][GRAMMAR] <= GRAMMAR_PER_LIST or attempt + 1 >= SEARCH_ATTEMPTS[0]):
                break
        return best


def make_order(items, extra_count, lexicon, judge):
    """The bank order of `items`: the taught words (all but the last
    `extra_count`) in lists of twenty, then the extra entries."""
    key = commonness(lexicon)
    taught, extras = items[:len(items) - extra_count], sorted(items[len(items) - extra_count:], key=key)
    alphabetical = sorted(i.word for i in items)
    neighbours = set(zip(alphabetical, alphabetical[1:])) | set(zip(alphabetical[1:], alphabetical))
    fitting, sharing = {}, {}

    def fits(asked, word):
        if (asked.word, word) not in fitting:
            fitting[asked.word, word] = judge.fits(word, asked.part, asked.blanks)
        return fitting[asked.word, word]

    def shows(item, word):
        return any(lexicon.shows_form(seen, word) for seen in re.findall(r"[a-z]+", item.meaning.lower()))

    def may_share_block(a, b):
        if (a.word, b.word) not in sharing:
            sharing[a.word, b.word] = a is b or not (a.groups & b.groups or shows(a, b.word) or shows(b, a.word))
        return sharing[a.word, b.word]

    def kind(item):
        parts = judge.known_parts(item.word)
        return "n" if "n" in parts else "v" if "v" in parts else "adj"

    lists = [opening(words, kind, may_share_block, neighbours) for words in deal_lists(taught, key, kind)]
    order = []
    for n, words in enumerate(lists):
        following = lists[n + 1] if n + 1 < len(lists) else extras
        arranged, totals = ListArrangement(interleaved(words, kind), following, fits, may_share_block,
                                           neighbours).arranged()
        if ListArrangement.outside(totals):
            raise ValueError("no arrangement keeps the rules for the list of " + ", ".join(i.word for i in words))
        order += arranged
    return order + extras


# --- reading a bank file ---

def read_bank(path):
    """The entries of a word bank file as Level Two shows them, with their
    Level Four meaning."""
    with open(path, "rb") as f:
        text = f.read().decode("latin-1")
    records, lines = [], []
    for line in re.split(r"\r\n|\r|\n", text):
        if line:
            lines.append(line)
            if line.endswith("$"):
                records.append(lines)
                lines = []
    items = []
    for record in records[:BANK_RECORDS]:
        word = quiz_word(record[0])
        label = record[0].rsplit("(", 1)[-1].rstrip(")")
        choices = [line[3:] for line in record[2:7]]
        choices[4] = choices[4][:-1]
        meaning = choices[ord(record[7][0].upper()) - ord("A")]
        line = blank_out_word(record[7][6:], word)
        items.append(Item(word, PART_LABELS.get(label, ""), line[:-1] if line.endswith("$") else line,
                          meaning=meaning, bare=record[0].split(" (", 1)[0]))
    return items


def print_figures(items, judge):
    figures = bank_figures(items, judge)
    questions = figures["questions"]
    print(f"Level Two questions: {questions}")
    print("Rank of the answer among its five choices in alphabetical order:")
    for rank, count in enumerate(figures["rank"], 1):
        print(f"  {rank}: {count:4d}  {100 * count / questions:5.1f} %")
    for name in ("shortest", "longest"):
        print(f"The answer is the {name} choice (ties count): {figures[name]}"
              f"  {100 * figures[name] / questions:.1f} %")
    print(f"Grammar alone decides: {len(figures['grammar'])}")
    for w in figures["grammar"]:
        window = ", ".join(i.word for i in items[w:w + WINDOW - 1])
        print(f"  {w} {items[w - 1].word}: {items[w - 1].line}  [{window}]")
    for w in figures["misfits"]:
        print(f"  {w} {items[w - 1].word} does not fit its own blank: {items[w - 1].line}")
    print(f"Word lists in alphabetical order: {len(figures['alphabetical lists'])} {figures['alphabetical lists']}")
    print(f"Five entries in a row in alphabetical order (from): {figures['ascending windows']}")
    print(f"Alphabetical neighbours side by side (from): {figures['alphabetical neighbours']}")
    missed = goals_missed(figures)
    print("Goals: " + ("all met" if not missed else "missed: " + "; ".join(missed)))
    return 0 if not missed else 1


def changed(old_items, new_items):
    """The Level Two windows and the blocks of ten of the new bank whose
    content no screen of the old bank showed."""
    def window(items, w):
        return items[w].line, tuple(i.word for i in items[w:w + WINDOW])

    def block(items, b):
        return frozenset((i.bare, i.meaning, i.word, i.line) for i in items[b:b + BLOCK_SIZE])
    old_windows = {old_items[w].word: window(old_items, w) for w in range(min(TAUGHT_WORDS, len(old_items)))}
    old_blocks = {block(old_items, b) for b in range(0, min(TAUGHT_WORDS, len(old_items)), BLOCK_SIZE)}
    windows = [w for w in range(min(TAUGHT_WORDS, len(new_items)))
               if old_windows.get(new_items[w].word) != window(new_items, w)]
    blocks = [b for b in range(0, min(TAUGHT_WORDS, len(new_items)), BLOCK_SIZE)
              if block(new_items, b) not in old_blocks]
    print(f"Level Two windows that differ: {len(windows)}")
    for w in windows:
        print(f"  {w + 1} {new_items[w].word}: " + ", ".join(i.word for i in new_items[w + 1:w + WINDOW]))
    print(f"Level Four boards and Level Five rounds that differ: {len(blocks)}")
    for b in blocks:
        print(f"  block {b // BLOCK_SIZE + 1} (words {b + 1}-{b + BLOCK_SIZE}): "
              + ", ".join(i.word for i in new_items[b:b + BLOCK_SIZE]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--word-list", default="/usr/share/dict/american-english")
    commands = parser.add_subparsers(dest="command", required=True)
    for name in ("figures", "grammar-only", "fits"):
        command = commands.add_parser(name)
        command.add_argument("--bank", default=os.path.join(os.path.dirname(HERE), "data", "all_vocabulary_a.txt"))
    command = commands.add_parser("changed")
    command.add_argument("old")
    command.add_argument("new")
    args = parser.parse_args()

    if args.command == "changed":
        changed(read_bank(args.old), read_bank(args.new))
        return 0
    lexicon = Lexicon(args.wordnet, args.word_list)
    items = read_bank(args.bank)
    judge = GrammarJudge(lexicon, {i.word: i.part for i in items})
    if args.command == "fits":
        for line in sys.stdin:
            part, question, *words = line.rstrip("\n").split("|")
            print("|".join(w for w in words if judge.fits(w, part, blanks_of(question))))
        return 0
    if args.command == "grammar-only":
        figures = bank_figures(items, judge)
        for w in figures["grammar"]:
            print(w, items[w - 1].word)
        for w in figures["misfits"]:
            print(w, items[w - 1].word, "(the answer does not fit its own blank)")
        return 0
    return print_figures(items, judge)


if __name__ == "__main__":
    sys.exit(main())
