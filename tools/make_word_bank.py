#!/usr/bin/env python3
"""Writes the word bank data/all_vocabulary_a.txt from our reviewed choices
(tools/word_bank_choices.txt) and WordNet 3.0 (Debian package wordnet-base,
installed under /usr/share/wordnet).

Each record:
  1      word line        "abate (v.)"
  2      prompt           "Abate most nearly means:|"   (the "|" is dropped by the reader)
  3..7   choices          "A) lessen in force or amount"; line 7 ends with "|"
  8      answer + meaning "C --> Become less in amount or intensity. "The storm abated.""
  9      " Synonyms: ...", where WordNet gives familiar ones; the last line
         ends with "$". WordNet's further examples are mostly fragments
         ("Abject surrender."), so a record shows only its one whole sentence.

The right choice is our short meaning; the four wrong ones are the short
meanings of other bank words of the same part of speech that are neither in
the word's near-synonym groups nor related to it in WordNet, nor share a
content word with its meaning. Each candidate is ranked by a key made from
the pair (word, candidate) alone, so the output is the same on every run and
an edit to one meaning or group moves only the choices of the words it
concerns.

The records stand in the order that tools/word_bank_order.py makes from the
choices, WordNet and the American word list (Debian package wamerican): lists
of twenty from the more common words to the rarer, arranged so that no Level
Two question gives its answer away; the four extra entries close the bank.
The right letters are dealt over that order.

  make_word_bank.py [--wordnet DIR] [--word-list FILE] [--choices FILE] [--output FILE] [--review]
"""

import argparse
import hashlib
import os
import random
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # the tools run from the source tree, which they leave as it is

import word_bank_order  # noqa: E402
from english_lexicon import Lexicon  # noqa: E402

# The bank's shape is the order's: one place says it.
BANK_RECORDS = word_bank_order.BANK_RECORDS
TAUGHT_WORDS = word_bank_order.TAUGHT_WORDS
LIST_SIZE = word_bank_order.LIST_SIZE
MAX_MEANING = 40
LETTERS = "ABCDE"
POS_FILES = {"n": "noun", "v": "verb", "adj": "adj"}
POS_LABELS = {"n": "n.", "v": "v.", "adj": "adj."}
FIELD_END = "|"        # the extra last character of lines 2 and 7
ANSWER_LEAD = " --> "  # the five characters after the answer letter
END_MARK = "$"

# WordNet pointers whose targets count as near the word: similar to, also see,
# verb group, hypernym, hyponym, derivationally related, attribute, pertainym.
NEAR_POINTERS = {"&", "^", "$", "@", "~", "+", "=", "\\", "@i", "~i"}

STOP_WORDS = set("""
a an the of to in on or and for with by as at from into out up that this who
what which something someone one ones be being been is are was were it its
not no very too so more most less than such any all some very much many other
way manner state quality act make makes made have having has give gives show
showing shows thing things person people feel feeling typically especially
often about over own one's someone's
""".split())


# WordNet examples that would confuse or put off a student: fragments without
# sense, quotations cut with "...", misprints, and remarks unfit for a class.
# They are never shown, neither on line 8 nor as a further example.
SKIPPED_EXAMPLES = {
    "the absurd predicament of seeming to argue that virtue is highly desirable but intensely unpleasant",
    "stood apart with aloof dignity",
    "the polling had a complex and equivocal (or ambiguous) message for potential female candidates",
    "was ambivalent about having children",
    "had ample food for the party",
    "worked their arduous way up the mining valley",
    "be systematically ascetic...do...something for no other reason than that you would rather not do it",
    "spoke with blithe ignorance of the true situation",
    "caustic jokes about political assassination, talk-show hosts and medical ethics",
    "wrote her letters in a colloquial style",
    "children compliant with the parental will",
    "a congenial atmosphere to work in",
    "two congenial spirits united...by mutual confidence and reciprocal virtues",
    "a tower conspicuous at a great distance",
    "made herself conspicuous by her exhibitionistic preening",
    "its brothels, its opium parlors, its depravity",
    "stood in the doorway diffident and abashed",
    "a diligent (or patient) worker",
    "her husband disavowed her after 30 years of marriage and six children",
    "an ambitious, disingenuous, philistine, and hypocritical operator, who...exemplified...the most"
    " disagreeable traits of his time",
    "dubious about agreeing to go",
    "that elusive thing the soul",
    "written propaganda is less efficacious than the habits and prejudices...of the readers",
    "he exploit the new taxation system",
    "was merciful only when mercy was expedient",
    "foolhardy enough to try to seize the gun from the hijacker",
    "too gauche to leave the room when the conversation became intimate",
    "secret activities offer presidents the alluring but often illusory promise that they can achieve foreign"
    " policy goals without the bothersome debate and open decision that are staples of democracy",
    "reached an impasse on the negotiations",
    "impertinent of a child to lecture a grownup",
    "his ingenuous explanation that he would not have burned the church if he had not thought the bishop"
    " was in it",
    "firm and irrevocable is my doom",
    "the amoral, jaded, bored upper classes",
    "drove his car with nonchalant abandon",
    "oblivious of the mounting pressures for political reform",
    "consequences odious to those you govern",
    "bustling about self-importantly making an officious nuisance of himself",
    "opaque windows of the jail",
    "ornate rhetoric taught out of the rule of plato",
    "parsimonious thrift relieved by few generous impulses",
    "the irish have a penchant for blarney",
    "much too perspicacious to be taken in by such a spurious argument",
    "a phlegmatic...and certainly undemonstrative man",
    "...catapulted einstein to the pinnacle of fame",
    "a matter-of-fact (or pragmatic) approach to the problem",
    "the crisis precipitated by russia's revolution",
    "finds himself in a most awkward predicament",
    "extraordinarily prescient memoranda on the probable course of postwar relations",
    "in a world where financial probity may not be widespread",
    "pugnacious spirits...lamented that there was so little prospect of an exhilarating disturbance",
    "the quiescent level of centimeter wave-length solar radiation",
    "a rapacious divorcee on the prowl",
    "lived an unsocial reclusive life",
    "it is replete with misery",
    "adultery is as reprehensible for a husband as for a wife",
    "his scathing remarks about silly lady novelists",
    "the sordid details of his orgies stank under his very nostrils",
    "you squandered the opportunity to get and advanced degree",
    "delete superfluous (or unnecessary) words",
    "short and terse and easy to understand",
    "unscrupulous politicos who would be happy to sell...their country in order to gain power",
    "more vindictive than jealous love",
    "punishments...essentially vindictive in their nature",
    "the victim of whimsical persecutions",
    "the sensitive and wistful response of a poet to the gentler phases of beauty",
    "verbose and ineffective instructional methods",
    "took malicious pleasure in...watching me wince",
    "puerile breathing",
    "the laconic reply; `yes'",
    "a casual (or cursory) inspection failed to reveal the house's structural flaws",
    "she condoned her husband's occasional infidelities",
}

# WordNet lemmas that are right only in a sense a student would not think of
# ("replete" and "instinct", "petulant" and "peckish"): left out of the synonyms.
SKIPPED_SYNONYMS = {"instinct", "peckish", "voluminous", "trigger-happy", "gravel", "gentle", "ass-kisser",
                    "fear", "get", "beat", "stick", "pose", "fire", "raise", "lift", "vacate", "assume",
                    "direct", "bottom", "introduce", "closed book", "sign", "rag", "jaw", "have words",
                    "break", "free", "innocent", "model", "light", "short", "rank", "gross", "high",
                    "large", "hold", "second", "back", "warm", "heavy", "rich", "dark", "sour",
                    "silver", "crying", "still", "ease", "deep", "good", "flash", "cheap", "loud",
                    "hardy", "wise", "fresh", "smart", "slow", "dull", "dim", "spoil", "cross"}

# Synonyms of another sense, or words a student confuses with the word
# ("exasperate" for exacerbate): never listed for that word.
WRONG_SYNONYMS = {
    "abridge": {"foreshorten"},
    "accolade": {"honour"},
    "adamant": {"inexorable"},
    "amalgamate": {"mingle"},
    "antagonize": {"antagonise"},
    "apathy": {"numbness"},
    "apex": {"vertex"},
    "banal": {"stock"},
    "berate": {"remonstrate"},
    "brazen": {"audacious"},
    "cacophony": {"blaring"},
    "chasten": {"tame"},
    "circumvent": {"hedge", "parry"},
    "coalesce": {"mix"},
    "cogent": {"telling"},
    "collaborate": {"get together"},
    "composure": {"calmness"},
    "conducive": {"contributory"},
    "decimate": {"eliminate", "annihilate", "eradicate", "wipe out"},
    "deft": {"dextrous"},
    "demean": {"take down"},
    "deplete": {"wipe out"},
    "detrimental": {"prejudicial"},
    "devious": {"oblique"},
    "dexterous": {"dextrous"},
    "dilapidated": {"bedraggled"},
    "disparage": {"pick at"},
    "dispel": {"drive out", "turn back", "drive off", "run off"},
    "dissonance": {"noise", "racket"},
    "eccentric": {"bizarre"},
    "promulgate": {"exclaim"}, "divulge": {"unwrap", "discover", "expose"}, "prowess": {"art", "artistry"}, "exploit": {"work"},
    "exacerbate": {"exasperate"}, "exasperate": {"exacerbate"}, "secular": {"profane"},
    "perplex": {"vex", "amaze"}, "usurp": {"seize"}, "allege": {"say"}, "bequeath": {"will"},
    "bountiful": {"handsome"}, "bane": {"nemesis"}, "stealth": {"stealing"}, "dissident": {"contestant"},
    "facilitate": {"alleviate"}, "concede": {"profess", "confess"}, "beguile": {"capture"},
    "denounce": {"brand"}, "desecrate": {"outrage"}, "boorish": {"neanderthal"}, "bellicose": {"battleful"},
    "bereft": {"grief-stricken"}, "blatant": {"blazing", "conspicuous"}, "jovial": {"gay"}, "impecunious": {"pinched"},
    "rife": {"dominant"}, "prevalent": {"dominant"}, "stalwart": {"stout"}, "galvanize": {"startle"},
    "whet": {"quicken"}, "thwart": {"bilk", "baffle"}, "vigilant": {"wakeful"}, "daunt": {"pall", "scare off", "frighten away"},
    "incisive": {"knifelike", "discriminating"}, "virtuoso": {"sensation", "hotshot", "genius", "star"}, "abscond": {"go off"},
    "elusive": {"subtle"}, "endorse": {"indorse"}, "epitome": {"prototype", "paradigm"},
    "erratic": {"mercurial", "quicksilver"}, "mercurial": {"erratic", "quicksilver"},
    "espouse": {"sweep up"}, "explicit": {"expressed"}, "expound": {"dilate"}, "extol": {"exalt"},
    "facetious": {"tongue-in-cheek"}, "fathom": {"penetrate"}, "feign": {"dissemble"},
    "forthright": {"point-blank"}, "grovel": {"cringe", "cower"}, "harbinger": {"predecessor"},
    "harrowing": {"excruciating", "torturing"}, "haughty": {"overbearing", "swaggering"},
    "imperious": {"disdainful", "haughty", "supercilious", "swaggering"}, "hinder": {"embarrass"},
    "illustrious": {"far-famed"}, "imminent": {"close at hand"}, "implore": {"pray"},
    "inauspicious": {"unfortunate"}, "ineffable": {"indefinable", "unspeakable", "untellable"},
    "inexorable": {"grim", "stern"}, "interminable": {"eternal"}, "intransigent": {"inexorable"},
    "intrepid": {"audacious"}, "kindle": {"elicit", "provoke"}, "lavish": {"lush", "plush"},
    "loquacious": {"talky"}, "meander": {"thread"}, "nebulous": {"cloudy"},
    "myriad": {"infinite", "multitudinous", "unnumbered"},
    "malinger": {"skulk"},
    "decry": {"reprobate"}, "enigma": {"secret"}, "emaciated": {"pinched", "haggard"}, "mentor": {"wise man"},
    "pedantic": {"academic"}, "hapless": {"miserable", "pathetic", "piteous", "pitiable", "pitiful", "poor"},
    "officious": {"busy"},
    "oscillate": {"vibrate"},
    "pedestrian": {"earthbound"},
    "permeate": {"interpenetrate"},
    "petulant": {"nettlesome", "scratchy"},
    "pinnacle": {"elevation", "superlative"},
    "preclude": {"foreclose", "forbid"},
    "profuse": {"exuberant", "lush", "riotous"},
    "quell": {"appease"},
    "quixotic": {"romantic"},
    "rebuke": {"lecture", "remonstrate"},
    "relinquish": {"forego"},
    "renown": {"celebrity"},
    "reprehensible": {"criminal", "vicious"},
    "repugnant": {"obscene"},
    "reverie": {"revery"},
    "rudimentary": {"fundamental", "underlying"},
    "ruminate": {"speculate"},
    "salient": {"spectacular"},
    "satire": {"sarcasm", "irony"},
    "scoff": {"flout"},
    "spurn": {"pooh-pooh"},
    "stipulate": {"condition"},
    "stoic": {"stoical"},
    "subjugate": {"quash"},
    "subtle": {"elusive"},
    "succinct": {"compact"},
    "vacillate": {"hover", "vibrate"},
    "venerate": {"reverence"},
    "verbose": {"tedious"},
    "vex": {"get at", "chafe"},
    "wane": {"go down"},
    "wistful": {"pensive"},
    "wither": {"shrink"},
    "wry": {"ironical"},
    "hackneyed": {"stock"},
}

# Misprints in WordNet's text, mended wherever the text is used.
MISPRINTS = [("enterprise of project", "enterprise or project"), ("unenrgetic", "unenergetic")]


class ChoiceError(Exception):
    pass


def stem(word):
    word = word.lower()
    for suffix in ("ingly", "ations", "ation", "ness", "ment", "ings", "ing", "edly", "ed",
                   "ies", "es", "ly", "s", "y", "e"):
        if word.endswith(suffix) and len(word) - len(suffix) >= 4:
            return word[: -len(suffix)]
    return word


def content_stems(text):
    return {stem(w) for w in re.findall(r"[a-z]+", text.lower()) if w not in STOP_WORDS and len(w) >= 4}


def prefixes(stems):
    """Every beginning of at least four letters of the stems, the stems included."""
    return {s[:n] for s in stems for n in range(4, len(s) + 1)} | set(stems)


def starts_word_at(text, word):
    """Where `word` occurs in `text` (ignoring case): (any occurrence, all at word starts)."""
    lower = text.lower()
    if word.lower() not in lower:
        return False, True
    positions = [m.start() for m in re.finditer(re.escape(word.lower()), lower)]
    at_starts = all(p == 0 or not lower[p - 1].isalpha() for p in positions)
    return bool(positions), at_starts


def read_choices(path):
    entries = []
    with open(path, encoding="ascii") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            fields = line.split("|")
            fields += [""] * (7 - len(fields))
            if len(fields) > 7:
                raise ChoiceError(f"{path}:{number}: too many fields")
            word, pos, meaning, groups, sense, example, definition = (f.strip() for f in fields)
            if pos not in POS_FILES:
                raise ChoiceError(f"{path}:{number}: unknown part of speech {pos!r}")
            entries.append({
                "word": word, "pos": pos, "meaning": meaning, "groups": set(groups.split()),
                "sense": int(sense) if sense else 0, "example": example, "definition": definition,
                "line": number,
            })
    return entries


class WordNet:
    def __init__(self, folder):
        self.folder = folder
        self.index = {}
        self.tagged = {}
        self.data = {}
        for pos, name in POS_FILES.items():
            self.index[pos], self.tagged[pos] = self._read_index(os.path.join(folder, "index." + name))
            with open(os.path.join(folder, "data." + name), "rb") as f:
                self.data[pos] = f.read()
        self._synsets = {}

    @staticmethod
    def _read_index(path):
        """Each lemma's senses (synset offsets, most frequent first) and how
        many of them were met in WordNet's tagged texts."""
        index, tagged = {}, {}
        with open(path, encoding="latin-1") as f:
            for line in f:
                if line.startswith("  "):
                    continue
                parts = line.split()
                lemma, pointer_count = parts[0], int(parts[3])
                sense_count = int(parts[2])
                offsets = parts[6 + pointer_count:]
                index[lemma] = offsets[:sense_count]
                tagged[lemma] = int(parts[5 + pointer_count])
        return index, tagged

    def is_familiar_in(self, pos, lemma, offset):
        """Whether a student would know `lemma` in the sense of synset `offset`:
        the lemma occurs in WordNet's tagged texts and this is one of its three
        most frequent senses. Rare forms ("gruntle", "euphory") and lemmas that
        mean this only in a far sense ("work" for exploit) fail."""
        key = lemma.lower().replace(" ", "_")
        return self.tagged[pos].get(key, 0) > 0 and offset in self.index[pos].get(key, [])[:3]

    def senses(self, pos, lemma):
        return self.index[pos].get(lemma.lower().replace(" ", "_"), [])

    def synset(self, pos, offset):
        key = (pos, offset)
        if key not in self._synsets:
            data = self.data[pos]
            start = int(offset)
            end = data.index(b"\n", start)
            self._synsets[key] = self._parse(data[start:end].decode("latin-1"))
        return self._synsets[key]

    @staticmethod
    def _parse(line):
        head, _, gloss = line.partition(" | ")
        parts = head.split()
        word_count = int(parts[3], 16)
        lemmas = []
        for i in range(word_count):
            lemma = parts[4 + 2 * i]
            lemmas.append(re.sub(r"\([a-z]+\)$", "", lemma).replace("_", " "))
        at = 4 + 2 * word_count
        pointer_count = int(parts[at])
        pointers = []
        for i in range(pointer_count):
            symbol, target, target_pos = parts[at + 1 + 4 * i: at + 4 + 4 * i]
            pointers.append((symbol, target, {"s": "a", "a": "a"}.get(target_pos, target_pos)))
        gloss = gloss.strip()
        examples = re.findall(r'"([^"]*)"', gloss)
        definition = gloss.split('"', 1)[0].strip().rstrip(";").strip()
        return {"lemmas": lemmas, "pointers": pointers, "definition": definition, "examples": examples}

    def near_lemmas(self, pos, lemma):
        """Lemmas of every sense of `lemma` and of the synsets its senses point to."""
        near = set()
        wn_pos = {"n": "n", "v": "v", "adj": "a"}
        for offset in self.senses(pos, lemma):
            synset = self.synset(pos, offset)
            near.update(l.lower() for l in synset["lemmas"])
            for symbol, target, target_pos in synset["pointers"]:
                if symbol in NEAR_POINTERS and target_pos in wn_pos.values():
                    target_key = {v: k for k, v in wn_pos.items()}[target_pos]
                    near.update(l.lower() for l in self.synset(target_key, target)["lemmas"])
        return near


def choose_sense(wordnet, entry):
    offsets = wordnet.senses(entry["pos"], entry["word"])
    if not offsets:
        raise ChoiceError(f"{entry['word']} ({entry['pos']}) is not in WordNet")
    if entry["sense"]:
        if entry["sense"] > len(offsets):
            raise ChoiceError(f"{entry['word']}: WordNet has only {len(offsets)} senses")
        return entry["sense"], len(offsets)
    wanted = content_stems(entry["meaning"])
    best, best_score = 1, -1.0
    for number, offset in enumerate(offsets, 1):
        synset = wordnet.synset(entry["pos"], offset)
        text = synset["definition"] + " " + " ".join(synset["lemmas"])
        score = len(wanted & content_stems(text)) - 0.01 * number
        if score > best_score:
            best, best_score = number, score
    return best, len(offsets)


def sentence(text):
    text = text.strip()
    text = text[0].upper() + text[1:]
    if text.rstrip("'")[-1] not in ".!?":
        text += "."
    return text


def gloss_text(text):
    """A WordNet gloss as the start of line 8: without a leading usage note such
    as "(of persons)" or "(followed by 'to')", nor a stray final colon."""
    text = re.sub(r"^\([^)]*\)\s*", "", text.strip())
    return re.sub(r"\s*:$", "", text).strip()


def ascii_text(text):
    for wrong, right in MISPRINTS:
        text = text.replace(wrong, right)
    replaced = text.replace("\u2019", "'").replace("\u2018", "'").replace("\u201c", '"').replace("\u201d", '"')
    replaced = replaced.replace("`", "'").replace("\u00e9", "e").replace("\u00e8", "e")
    if any(not (32 <= ord(c) < 127) for c in replaced):
        raise ChoiceError(f"not printable ASCII: {text!r}")
    return replaced


def neighbours(entries):
    """For each word, the words a screen shows or asks beside it: the next
    four entries (Level Two's choices), the four before it (whose choices it
    is) and the other words of its block of ten (a Level Four or Five round)."""
    words = [e["word"] for e in entries]
    near = {}
    for i, word in enumerate(words):
        block = i // 10 * 10
        reach = set(range(max(0, i - 4), i + 5)) | set(range(block, block + 10))
        near[word] = {words[j] for j in reach if j < len(words) and j != i}
    return near


def build_entries(wordnet, entries):
    problems = []
    for entry in entries:
        word = entry["word"]
        try:
            sense, sense_count = choose_sense(wordnet, entry)
        except ChoiceError as error:
            problems.append(str(error))
            continue
        synset = wordnet.synset(entry["pos"], wordnet.senses(entry["pos"], word)[sense - 1])
        entry["sense_used"], entry["sense_count"] = sense, sense_count
        entry["synset"] = synset
        examples = [x for x in synset["examples"] if x.lower() not in SKIPPED_EXAMPLES]
        example, source = "", "table"
        if entry["example"]:
            example = entry["example"]
        else:
            for candidate in examples:
                found, clean = starts_word_at(candidate, word)
                if found and clean:
                    example, source = candidate, "wordnet"
                    break
        entry["example_source"] = source if example else "missing"
        definition = entry["definition"] or ascii_text(gloss_text(synset["definition"]))
        if starts_word_at(definition, word)[0]:
            # A gloss that defines the word by itself ("Exasperate or irritate")
            # would give the answer away once blanked; our meaning serves instead.
            definition = entry["meaning"]
        line8_text = sentence(definition)
        if not example:
            problems.append(f"{word}: no example sentence uses the word; write one")
        else:
            line8_text += ' "' + sentence(ascii_text(example)) + '"'
        entry["line8"] = line8_text
        if not all(starts_word_at(line8_text, word)):
            problems.append(f"{word}: line 8 holds the word inside another word: {line8_text}")
        offset = wordnet.senses(entry["pos"], word)[sense - 1]
        entry["offset"] = offset
        entry["synonyms"] = [l for l in synset["lemmas"]
                             if l.lower() != word.lower() and l not in SKIPPED_SYNONYMS
                             and l.lower() not in WRONG_SYNONYMS.get(word, set())
                             and wordnet.is_familiar_in(entry["pos"], l, offset)]
    return problems


# WordNet pointers that join two senses closely enough for a word taught in
# one to stand as a synonym in the other: similar to, also see, verb group,
# hypernym and hyponym.
CLOSE_POINTERS = {"&", "^", "$", "@", "~", "@i", "~i"}


def senses_are_close(wordnet, pos, offset, other_pos, other_offset):
    if pos != other_pos:
        return False
    if offset == other_offset:
        return True
    wn_pos = {"n": "n", "v": "v", "adj": "a"}[pos]
    return any(symbol in CLOSE_POINTERS and target_pos == wn_pos and target == b
               for a, b in ((offset, other_offset), (other_offset, offset))
               for symbol, target, target_pos in wordnet.synset(pos, a)["pointers"])


def drop_synonyms_taught_otherwise(wordnet, entries):
    """A synonym that is itself a bank word must hold in the sense the bank
    teaches for that word: "virulent", taught of a disease, is no synonym for
    a harsh tone, and the verb "disdain" none while the bank teaches the noun."""
    taught = {e["word"]: e for e in entries if "offset" in e}
    for e in taught.values():
        e["synonyms"] = [s for s in e["synonyms"]
                         if s.lower() not in taught
                         or senses_are_close(wordnet, e["pos"], e["offset"],
                                             taught[s.lower()]["pos"], taught[s.lower()]["offset"])]


def drop_synonyms_within_reach(entries):
    """In bank order: a synonym that names a word within reach on a screen
    would say that both fill the same blank."""
    within_reach = neighbours(entries)
    for entry in entries:
        entry["synonyms"] = [l for l in entry["synonyms"] if l.lower() not in within_reach[entry["word"]]]


def bank_order(entries, lexicon):
    """The entries in the bank's order (tools/word_bank_order.py), or the goals it misses."""
    items = [word_bank_order.Item(e["word"], e["pos"], word_bank_order.blank_out_word(e["line8"], e["word"].lower()),
                                  e["groups"], e["meaning"]) for e in entries]
    judge = word_bank_order.GrammarJudge(lexicon, {i.word: i.part for i in items})
    order = word_bank_order.make_order(items, BANK_RECORDS - TAUGHT_WORDS, lexicon, judge)
    by_word = {e["word"]: e for e in entries}
    return [by_word[i.word] for i in order], word_bank_order.goals_missed(word_bank_order.bank_figures(order, judge))


def check_choices(entries):
    problems = []
    words = [e["word"] for e in entries]
    if len(entries) != BANK_RECORDS:
        problems.append(f"the table holds {len(entries)} words, not {BANK_RECORDS}")
    if words != sorted(words):
        for a, b in zip(words, words[1:]):
            if a >= b:
                problems.append(f"not in alphabetical order: {a} before {b}")
    seen = {}
    for e in entries:
        if len(e["meaning"]) > MAX_MEANING:
            problems.append(f"{e['word']}: meaning longer than {MAX_MEANING}: {e['meaning']}")
        if not e["meaning"]:
            problems.append(f"{e['word']}: no meaning")
        if e["meaning"] in seen:
            problems.append(f"{e['word']}: same meaning as {seen[e['meaning']]}")
        seen[e["meaning"]] = e["word"]
        if starts_word_at(e["meaning"], e["word"])[0]:
            problems.append(f"{e['word']}: its meaning holds the word")
    return problems


def rank_of(word, candidate):
    """The place of `candidate` among the wrong choices offered for `word`."""
    return hashlib.sha256(f"wrong choice {candidate} for {word}".encode("ascii")).digest()


def pick_wrong_choices(wordnet, entries):
    near = {e["word"]: wordnet.near_lemmas(e["pos"], e["word"]) for e in entries}
    stems = {e["word"]: content_stems(e["meaning"]) for e in entries}
    near_stems = {w: {stem(l) for l in lemmas if len(l) >= 4} for w, lemmas in near.items()}
    stem_prefixes = {w: prefixes(s) for w, s in stems.items()}
    near_prefixes = {w: prefixes(s) for w, s in near_stems.items()}

    def meanings_overlap(a, b):
        return bool(stems[a] & stem_prefixes[b]) or bool(stems[b] & stem_prefixes[a])
    problems = []
    for e in entries:
        word = e["word"]

        def plainly_wrong(other):
            o = other["word"]
            return (o != word and other["pos"] == e["pos"]
                    and not (e["groups"] & other["groups"])
                    and o not in near[word] and word not in near[o]
                    and not meanings_overlap(word, o)
                    and not (stems[o] & near_prefixes[word]) and not (near_stems[word] & stem_prefixes[o])
                    and not starts_word_at(other["meaning"], word)[0])

        # Each candidate's rank depends on this word and the candidate only: a
        # candidate that comes or goes leaves the others in their order.
        candidates = sorted((o for o in entries if plainly_wrong(o)), key=lambda o: rank_of(word, o["word"]))
        # The four wrong choices must also differ plainly from one another.
        chosen = []
        for o in candidates:
            if len(chosen) == 4:
                break
            if all(not (o["groups"] & c["groups"]) and not meanings_overlap(o["word"], c["word"])
                   and c["word"] not in near[o["word"]] for c in chosen):
                chosen.append(o)
        if len(chosen) < 4:
            problems.append(f"{word}: only {len(chosen)} plainly wrong choices")
            continue
        e["wrong"] = [o["meaning"] for o in chosen]
    return problems


MAX_SAME_LETTER = 7  # most right answers of one letter in a word list


def letters_are_fair(letters):
    """Even over the whole bank, but no list holds exactly as many of each
    letter (a student who counted would know its last answer), and no list
    leans hard on one letter."""
    for start in range(0, TAUGHT_WORDS, LIST_SIZE):
        counts = [letters[start:start + LIST_SIZE].count(x) for x in LETTERS]
        if len(set(counts)) == 1 or max(counts) > MAX_SAME_LETTER:
            return False
    return True


def assign_letters(entries):
    """The right letters of the taught words are dealt from one shuffled pack
    holding each letter equally often; the four extra entries take four
    different letters."""
    for attempt in range(1000):
        letters = list(LETTERS * (TAUGHT_WORDS // len(LETTERS)))
        random.Random(f"answer letters, deal {attempt}").shuffle(letters)
        if letters_are_fair(letters):
            break
    else:
        raise ChoiceError("no fair deal of the answer letters")
    extra = list(LETTERS)
    random.Random("answer letters of the extra entries").shuffle(extra)
    letters += extra[:len(entries) - TAUGHT_WORDS]
    for e, letter in zip(entries, letters):
        e["letter"] = letter


def record_lines(e):
    word = e["word"]
    lines = [f"{word} ({POS_LABELS[e['pos']]})", f"{word[0].upper() + word[1:]} most nearly means:{FIELD_END}"]
    right = LETTERS.index(e["letter"])
    choices = list(e["wrong"])
    choices.insert(right, e["meaning"])
    for letter, choice in zip(LETTERS, choices):
        lines.append(f"{letter}) {choice}")
    lines[-1] += FIELD_END
    lines.append(e["letter"] + ANSWER_LEAD + e["line8"])
    if e["synonyms"]:
        lines.append(" Synonyms: " + ascii_text(", ".join(e["synonyms"])) + ".")
    lines[-1] += END_MARK
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--wordnet", default="/usr/share/wordnet")
    parser.add_argument("--word-list", default="/usr/share/dict/american-english")
    parser.add_argument("--choices", default=os.path.join(HERE, "word_bank_choices.txt"))
    parser.add_argument("--output", default=os.path.join(ROOT, "data", "all_vocabulary_a.txt"))
    parser.add_argument("--review", action="store_true", help="print each word's sense for review")
    args = parser.parse_args()

    if not os.path.isfile(os.path.join(args.wordnet, "index.noun")) or not os.path.isfile(args.word_list):
        print(f"WordNet ({args.wordnet}) or the word list {args.word_list} is missing"
              " (install wordnet-base and wamerican)", file=sys.stderr)
        return 2
    entries = read_choices(args.choices)
    wordnet = WordNet(args.wordnet)
    problems = check_choices(entries)
    problems += build_entries(wordnet, entries)
    drop_synonyms_taught_otherwise(wordnet, entries)
    if not problems:
        problems += pick_wrong_choices(wordnet, entries)
    if args.review:
        for e in entries:
            if "synset" in e:
                print(f"{e['word']} ({e['pos']}) [{e['sense_used']}/{e['sense_count']}] {e['meaning']}"
                      f" || {e['synset']['definition']} || ex:{e['example_source']}")
    if not problems:
        entries, missed = bank_order(entries, Lexicon(args.wordnet, args.word_list))
        problems += [f"the order misses a goal: {m}" for m in missed]
    if problems:
        for p in problems:
            print(p, file=sys.stderr)
        return 1
    drop_synonyms_within_reach(entries)
    assign_letters(entries)
    text = "".join(line + "\r\n" for e in entries for line in record_lines(e))
    with open(args.output, "w", encoding="ascii", newline="") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
