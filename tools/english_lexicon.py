"""What the word bank's tools know of English, from Debian's packages: WordNet
3.0 (wordnet-base, in /usr/share/wordnet) for the parts of speech of a word,
its forms, how often it was met in WordNet's tagged texts and what explains
it, and the American word list (wamerican, /usr/share/dict/american-english)
for the real words a form can make.

The forms follow tests/support/english_lexicon.h, which the word bank's tests
use: both read WordNet's inflection rules and exception lists the same way.
"""

import os
import re

# Our names of the parts of speech, WordNet's file names and the letters its
# pointers use.
PARTS = {"n": ("noun", "n"), "v": ("verb", "v"), "adj": ("adj", "a"), "adv": ("adv", "r")}

# The synset type that opens the lexical part of a sense key ("abate%2:30:00::"):
# 5 is an adjective satellite, an adjective all the same.
SENSE_KEY_PARTS = {"1": "n", "2": "v", "3": "adj", "4": "adv", "5": "adj"}

# WordNet's rules of inflection (its "morphy" detachments), per part of speech.
DETACHMENTS = {
    "n": [("s", ""), ("ses", "s"), ("xes", "x"), ("zes", "z"), ("ches", "ch"), ("shes", "sh"), ("men", "man"),
          ("ies", "y")],
    "v": [("s", ""), ("ies", "y"), ("es", "e"), ("es", ""), ("ed", "e"), ("ed", ""), ("ing", "e"), ("ing", "")],
    "adj": [("er", ""), ("est", ""), ("er", "e"), ("est", "e")],
    "adv": [],
}

# Derivationally related form, pertainym (or derived from an adjective), participle.
DERIVATION_POINTERS = {"+", "\\", "<"}

# Short words that begin many others and stand in every gloss ("with" is no form of wither).
FUNCTION_WORDS = set("""with that this what from there their they them then than these those which while where
when were will would have into about over under some""".split())

NEGATIVE_PREFIXES = ("un", "in", "im", "il", "ir", "dis", "non")

SIBILANTS = ("s", "x", "z", "ch", "sh")


def words_of(text):
    """The distinct lower-case words of a text, in order."""
    return list(dict.fromkeys(re.findall(r"[a-z]+", text.lower())))


def common_start(a, b):
    n = 0
    while n < len(a) and n < len(b) and a[n] == b[n]:
        n += 1
    return n


def word_and_stems(word, least_left):
    """The word and, where it begins with a negative prefix, the word without
    it when at least `least_left` letters are left ("partial" of impartial)."""
    return [word] + [word[len(p):] for p in NEGATIVE_PREFIXES
                     if word.startswith(p) and len(word) - len(p) >= least_left]


class Lexicon:
    def __init__(self, wordnet_folder="/usr/share/wordnet", word_list="/usr/share/dict/american-english"):
        self.index, self.exceptions, self.data = {}, {}, {}
        for part, (name, _) in PARTS.items():
            self.index[part] = self._read_index(os.path.join(wordnet_folder, "index." + name))
            self.exceptions[part] = self._read_exceptions(os.path.join(wordnet_folder, name + ".exc"))
            with open(os.path.join(wordnet_folder, "data." + name), "rb") as f:
                self.data[part] = f.read()
        self.tag_counts, self.tagged_parts = self._read_tag_counts(os.path.join(wordnet_folder, "cntlist.rev"))
        with open(word_list, encoding="utf-8") as f:
            self.listed = {line.strip().lower() for line in f if line.strip()}
        self._synsets, self._derived, self._explaining, self._inflected, self._bases = {}, {}, {}, {}, {}

    @staticmethod
    def _fields(path):
        """The blank-separated fields of each line of a WordNet file, but for
        the licence lines that open the index files."""
        with open(path, encoding="latin-1") as f:
            for line in f:
                if not line.startswith("  "):
                    yield line.split()

    @classmethod
    def _read_index(cls, path):
        """index.<part>: "lemma pos synset_cnt p_cnt [ptr]... sense_cnt tagsense_cnt offset..."."""
        index = {}
        for fields in cls._fields(path):
            first = 6 + int(fields[3])
            index[fields[0]] = [int(o) for o in fields[first:first + int(fields[2])]]
        return index

    @classmethod
    def _read_exceptions(cls, path):
        """<part>.exc: "inflected base..."."""
        exceptions = {}
        for inflected, *bases in cls._fields(path):
            exceptions.setdefault(inflected, []).extend(bases)
        return exceptions

    @classmethod
    def _read_tag_counts(cls, path):
        """cntlist.rev: "lemma%sense_key sense_number tag_count": the counts
        summed per lemma, and the parts of speech each lemma was met in."""
        counts, parts = {}, {}
        for key, _, count in cls._fields(path):
            lemma, sense = key.split("%", 1)
            counts[lemma] = counts.get(lemma, 0) + int(count)
            if int(count) > 0:
                parts.setdefault(lemma, set()).add(SENSE_KEY_PARTS[sense[:1]])
        return counts, parts

    # --- what a word is ---

    def parts_of_speech(self, word):
        """Every part of speech WordNet gives the word ("n", "v", "adj", "adv")."""
        key = word.lower().replace(" ", "_")
        return {part for part in PARTS if key in self.index[part]}

    def tagged_parts_of_speech(self, word):
        """The parts of speech in which WordNet's tagged texts met the word at
        least once: the ones a reader knows it in ("obstinate" is an adjective
        there, never the verb WordNet also lists)."""
        return set(self.tagged_parts.get(word.lower().replace(" ", "_"), ()))

    def frequency(self, word):
        """How often the word was met in WordNet's tagged texts, over all its
        senses, and how many senses it has: a rare word scores (0, 1)."""
        key = word.lower().replace(" ", "_")
        return self.tag_counts.get(key, 0), sum(len(self.index[part].get(key, [])) for part in PARTS)

    def base_forms(self, form, part=None):
        """The form itself and every lemma it is an inflection of, in `part` or
        in any part of speech ("errors" -> error, "abetted" -> abet)."""
        forms = {form}
        for p in ([part] if part else PARTS):
            forms.update(self.exceptions[p].get(form, []))
            for ending, replacement in DETACHMENTS[p]:
                if len(form) > len(ending) and form.endswith(ending):
                    base = form[: -len(ending)] + replacement
                    if base in self.index[p]:
                        forms.add(base)
        return forms

    def inflections(self, word, part):
        """The inflected forms of `word` as `part`: the irregular forms of
        WordNet's exception lists ("abetted") and, for each ending that has
        none there, the regular form ("abated", "qualms", "wider")."""
        if part not in self._inflected:
            irregular = {}
            for form, bases in self.exceptions[part].items():
                for base in bases:
                    irregular.setdefault(base, set()).add(form)
            self._inflected[part] = irregular
        forms = set(self._inflected[part].get(word, ()))
        consonant_y = word.endswith("y") and word[-2:-1] not in ("", *"aeiou")
        mute_e = word.endswith("e") and not word.endswith(("ee", "ye", "oe"))
        regular = {}
        if part in ("n", "v"):
            regular["s"] = word[:-1] + "ies" if consonant_y else word + "es" if word.endswith(SIBILANTS) \
                else word + "s"
        if part == "v":
            regular["ed"] = word[:-1] + "ied" if consonant_y else word + "d" if word.endswith("e") else word + "ed"
            regular["ing"] = word[:-2] + "ying" if word.endswith("ie") else word[:-1] + "ing" if mute_e \
                else word + "ing"
        if part == "adj":
            stem = word[:-1] + "i" if consonant_y else word[:-1] if word.endswith("e") else word
            regular["er"], regular["est"] = stem + "er", stem + "est"
        for ending, form in regular.items():
            if ending == "s" or not any(f.endswith(ending) for f in forms):
                forms.add(form)
        return forms

    def makes_a_form(self, word, rest, part):
        """Whether `word` followed by `rest` is a real word: one the American
        word list holds, or an inflection of `word` as `part`."""
        if not rest:
            return True
        word = word.lower()
        return word + rest in self.listed or word + rest in self.inflections(word, part)

    # --- the words WordNet relates to a word ---

    def _synset(self, part, offset):
        key = (part, offset)
        if key not in self._synsets:
            data = self.data[part]
            line = data[offset:data.index(b"\n", offset)].decode("latin-1")
            head, _, gloss = line.partition(" | ")
            fields = head.split()
            count = int(fields[3], 16)
            lemmas = [re.sub(r"\([a-z]+\)$", "", fields[4 + 2 * i].lower()) for i in range(count)]
            at = 4 + 2 * count
            pointers = []
            for i in range(int(fields[at])):
                symbol, target, target_part, source_target = fields[at + 1 + 4 * i: at + 5 + 4 * i]
                target_part = {"n": "n", "v": "v", "a": "adj", "s": "adj", "r": "adv"}[target_part]
                pointers.append((symbol, int(target), target_part, int(source_target[:2], 16),
                                 int(source_target[2:], 16)))
            self._synsets[key] = (lemmas, pointers, gloss)
        return self._synsets[key]

    def derived_forms(self, lemma):
        """The one-word lemmas WordNet links to `lemma` as derivationally
        related, pertaining to it or its participle, in any of its senses."""
        if lemma in self._derived:
            return self._derived[lemma]
        forms = set()
        for part in PARTS:
            for offset in self.index[part].get(lemma, []):
                lemmas, pointers, _ = self._synset(part, offset)
                number = lemmas.index(lemma) + 1 if lemma in lemmas else 0
                for symbol, target, target_part, source, target_number in pointers:
                    if symbol not in DERIVATION_POINTERS or (source != 0 and source != number):
                        continue
                    targets = self._synset(target_part, target)[0]
                    if 0 < target_number <= len(targets):
                        forms.add(targets[target_number - 1])
                    elif target_number == 0:
                        forms.update(targets)
        forms.discard(lemma)
        forms = {f for f in forms if "_" not in f and "-" not in f}
        self._derived[lemma] = forms
        return forms

    def explaining_words(self, lemma):
        """The base forms of every word WordNet uses to explain `lemma`: the
        glosses and synonyms of each of its senses and of its derived forms."""
        if lemma in self._explaining:
            return self._explaining[lemma]
        words = set()
        for one in self.derived_forms(lemma) | {lemma}:
            for part in PARTS:
                for offset in self.index[part].get(one, []):
                    lemmas, _, gloss = self._synset(part, offset)
                    for word in words_of(gloss + " " + " ".join(lemmas)):
                        words.update(self.base_forms(word))
        self._explaining[lemma] = words
        return words

    def shows_form(self, seen, word):
        """Whether the word `seen` of a text shows `word` in another form: the
        word with an ending, an inflection of it, a form WordNet derives from
        it or it from, or a short stem that WordNet uses to explain it ("error"
        for erroneous). Words that merely share letters ("call", callous) do not."""
        if seen in FUNCTION_WORDS:
            return False
        if seen not in self._bases:
            self._bases[seen] = self.base_forms(seen)
        bases = self._bases[seen]
        stems = word_and_stems(word, 4)
        # Every form below shares at least its first three letters with the word or a stem.
        if not any(common_start(base, stem) >= 3 for base in bases for stem in stems):
            return False
        if (len(word) >= 4 and seen.startswith(word)) or word in bases:
            return True
        if any(common_start(base, word) >= 3 and (word in self.derived_forms(base) or base in self.derived_forms(word))
               for base in bases):
            return True
        explaining = self.explaining_words(word)

        def explains(base):
            return base in explaining or any(d in explaining and d not in FUNCTION_WORDS
                                             for d in self.derived_forms(base))
        return any(common_start(base, stem) >= 4 and len(base) <= common_start(base, stem) + 2 and explains(base)
                   for stem in stems for base in bases)
