#pragma once

#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

// What the word bank's checks know of English, from Debian's packages:
// WordNet 3.0 (wordnet-base) for the forms of a word and what it means, and the
// word lists of wamerican and wbritish for American and British spelling.

inline QByteArray read_lexicon_file(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The distinct lower-case words of a text, in order.
inline QStringList words_of(const QString& text)
{
    static const QRegularExpression letters(QStringLiteral("[a-z]+"));
    QStringList words;
    for (auto it = letters.globalMatch(text.toLower()); it.hasNext();)
        words << it.next().captured();
    words.removeDuplicates();
    return words;
}

// How many letters two words share at their start.
inline int common_start(const QString& a, const QString& b)
{
    int n = 0;
    while (n < a.size() && n < b.size() && a.at(n) == b.at(n))
        ++n;
    return n;
}

// WordNet read from its data files: base forms of inflected words, the
// derivationally related forms of a lemma, and the words of its glosses.
class WordNet {
public:
    explicit WordNet(const QString& folder)
    {
        for (size_t p = 0; p < parts.size(); ++p) {
            const QString name = QString::fromLatin1(parts[p].file);
            data_[p] = read_lexicon_file(folder + QStringLiteral("/data.") + name);
            read_index(read_lexicon_file(folder + QStringLiteral("/index.") + name), index_[p]);
            read_exceptions(read_lexicon_file(folder + QLatin1Char('/') + name + QStringLiteral(".exc")),
                            exceptions_[p]);
            if (data_[p].isEmpty() || index_[p].isEmpty())
                return;
        }
        loaded_ = true;
    }

    bool loaded() const { return loaded_; }

    // The word itself and every lemma it is an inflection of, in any part of
    // speech ("errors" -> error, "revoked" -> revoke, "children" -> child).
    QSet<QString> base_forms(const QString& word) const
    {
        QSet<QString> forms = inflected_from(word, true);
        forms.insert(word);
        return forms;
    }

    // The lemmas that `word` is a plural, a verb form or an irregular form of
    // ("sent" -> send, "ornaments" -> ornament), without the comparatives of
    // adjectives that a noun may only look like ("number" is no "numb" + "er").
    QSet<QString> inflection_bases(const QString& word) const
    {
        QSet<QString> bases = inflected_from(word, false);
        bases.remove(word);
        return bases;
    }

    // Whether WordNet knows `word` as a lemma of any part of speech.
    bool is_lemma(const QString& word) const
    {
        return std::any_of(index_.begin(), index_.end(), [&](const auto& index) { return index.contains(word); });
    }

    // The synset of sense `number` (1 = the most frequent) of `lemma` as a noun
    // ("n"), verb ("v") or adjective ("adj"); -1 when WordNet has no such sense.
    qint64 sense(const QString& part, const QString& lemma, int number) const
    {
        const QList<qint64> offsets = index_[part_named(part)].value(QString(lemma).replace(QLatin1Char(' '), QLatin1Char('_')));
        return number >= 1 && number <= offsets.size() ? offsets.at(number - 1) : -1;
    }

    // Whether two synsets of one part of speech are one, or joined by a pointer
    // that keeps their sense close: similar to, also see, verb group, hypernym
    // or hyponym (an antonym or a derivation is no such tie).
    bool senses_are_close(const QString& part, qint64 a, qint64 b) const
    {
        if (a == b)
            return true;
        const size_t p = part_named(part);
        const auto points_at = [&](qint64 from, qint64 to) {
            const Synset synset = read_synset(p, from);
            return std::any_of(synset.pointers.begin(), synset.pointers.end(), [&](const Pointer& pointer) {
                return close_symbols.contains(pointer.symbol) && pointer.part == p && pointer.offset == to;
            });
        };
        return points_at(a, b) || points_at(b, a);
    }

    // The one-word lemmas WordNet links to `lemma` as derivationally related,
    // pertaining to it or its participle, in any of its senses.
    QSet<QString> derived_forms(const QString& lemma) const
    {
        const auto known = derived_.constFind(lemma);
        if (known != derived_.constEnd())
            return *known;
        QSet<QString> forms;
        for (size_t p = 0; p < parts.size(); ++p) {
            for (const qint64 offset : index_[p].value(lemma)) {
                const Synset synset = read_synset(p, offset);
                const qsizetype number = synset.lemmas.indexOf(lemma) + 1;
                for (const Pointer& pointer : synset.pointers) {
                    if (!derivation_symbols.contains(pointer.symbol) || (pointer.source != 0 && pointer.source != number))
                        continue;
                    const QStringList targets = read_synset(pointer.part, pointer.offset).lemmas;
                    if (pointer.target > 0 && pointer.target <= targets.size())
                        forms.insert(targets.at(pointer.target - 1));
                    else if (pointer.target == 0)
                        forms.unite(QSet<QString>(targets.begin(), targets.end()));
                }
            }
        }
        forms.remove(lemma);
        for (auto it = forms.begin(); it != forms.end();)
            it = it->contains(QLatin1Char('_')) || it->contains(QLatin1Char('-')) ? forms.erase(it) : std::next(it);
        derived_.insert(lemma, forms);
        return forms;
    }

    // Whether WordNet links the two lemmas as forms of one another.
    bool derived_from_one_another(const QString& a, const QString& b) const
    {
        return derived_forms(a).contains(b) || derived_forms(b).contains(a);
    }

    // The base forms of every word WordNet uses to explain `lemma`: the glosses
    // and synonyms of each of its senses and of its derived forms.
    QSet<QString> explaining_words(const QString& lemma) const
    {
        const auto known = explaining_.constFind(lemma);
        if (known != explaining_.constEnd())
            return *known;
        QSet<QString> words;
        QSet<QString> lemmas = derived_forms(lemma);
        lemmas.insert(lemma);
        for (const QString& one : lemmas)
            for (size_t p = 0; p < parts.size(); ++p)
                for (const qint64 offset : index_[p].value(one)) {
                    const Synset synset = read_synset(p, offset);
                    for (const QString& word : words_of(synset.gloss + QLatin1Char(' ') + synset.lemmas.join(QLatin1Char(' '))))
                        words.unite(base_forms(word));
                }
        explaining_.insert(lemma, words);
        return words;
    }

private:
    struct Part {
        const char* file;
        char tag;  // the part of speech as pointers name it
        std::vector<std::pair<const char*, const char*>> detachments;  // WordNet's rules of inflection
    };
    inline static const std::array<Part, 4> parts{{
        {"noun", 'n', {{"s", ""}, {"ses", "s"}, {"xes", "x"}, {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"},
                       {"men", "man"}, {"ies", "y"}}},
        {"verb", 'v', {{"s", ""}, {"ies", "y"}, {"es", "e"}, {"es", ""}, {"ed", "e"}, {"ed", ""}, {"ing", "e"},
                       {"ing", ""}}},
        {"adj", 'a', {{"er", ""}, {"est", ""}, {"er", "e"}, {"est", "e"}}},
        {"adv", 'r', {}},
    }};
    // Derivationally related form, pertainym (or derived from an adjective), participle.
    inline static const QStringList derivation_symbols{QStringLiteral("+"), QStringLiteral("\\"), QStringLiteral("<")};
    // Similar to, also see, verb group, hypernym, hyponym (and their instance forms).
    inline static const QStringList close_symbols{QStringLiteral("&"),  QStringLiteral("^"), QStringLiteral("$"),
                                                  QStringLiteral("@"),  QStringLiteral("~"), QStringLiteral("@i"),
                                                  QStringLiteral("~i")};

    struct Pointer {
        QString symbol;
        qint64 offset = 0;
        size_t part = 0;
        int source = 0;  // word number in this synset; 0 for the whole synset
        int target = 0;  // word number in the target synset; 0 for the whole synset
    };
    struct Synset {
        QStringList lemmas;  // lower case, "_" between the words of a phrase
        std::vector<Pointer> pointers;
        QString gloss;
    };

    // The lemmas `word` is an inflection of by WordNet's exception lists and
    // rules of inflection, with or without the comparatives of adjectives.
    QSet<QString> inflected_from(const QString& word, bool comparatives) const
    {
        QSet<QString> forms;
        for (size_t p = 0; p < parts.size(); ++p) {
            for (const QString& base : exceptions_[p].value(word))
                forms.insert(base);
            if (parts[p].tag == 'a' && !comparatives)
                continue;
            for (const auto& [ending, replacement] : parts[p].detachments) {
                const QString end = QString::fromLatin1(ending);
                if (word.size() > end.size() && word.endsWith(end)) {
                    const QString base = word.left(word.size() - end.size()) + QString::fromLatin1(replacement);
                    if (index_[p].contains(base))
                        forms.insert(base);
                }
            }
        }
        return forms;
    }

    // The part of speech as the word bank's choices name it: "n", "v" or "adj".
    static size_t part_named(const QString& name)
    {
        return name == QLatin1String("adj") ? 2 : name == QLatin1String("v") ? 1 : 0;
    }

    static size_t part_of(const QString& tag)
    {
        const char c = tag == QLatin1String("s") ? 'a' : tag.at(0).toLatin1();
        for (size_t p = 0; p < parts.size(); ++p)
            if (parts[p].tag == c)
                return p;
        return 0;
    }

    // index.<part>: "lemma pos synset_cnt p_cnt [ptr_symbol]... sense_cnt tagsense_cnt offset...".
    static void read_index(const QByteArray& bytes, QHash<QString, QList<qint64>>& index)
    {
        for (const QByteArray& line : bytes.split('\n')) {
            if (line.isEmpty() || line.startsWith(' '))
                continue;
            const QList<QByteArray> fields = line.simplified().split(' ');
            const int synsets = fields.value(2).toInt();
            const int first = 6 + fields.value(3).toInt();
            QList<qint64> offsets;
            for (int i = first; i < first + synsets && i < fields.size(); ++i)
                offsets << fields.at(i).toLongLong();
            index.insert(QString::fromLatin1(fields.at(0)), offsets);
        }
    }

    // <part>.exc: "inflected base...".
    static void read_exceptions(const QByteArray& bytes, QHash<QString, QStringList>& exceptions)
    {
        for (const QByteArray& line : bytes.split('\n')) {
            const QStringList fields = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
            if (fields.size() >= 2)
                exceptions[fields.at(0)] << fields.mid(1);
        }
    }

    // data.<part> at `offset`: "offset lex_filenum ss_type w_cnt [word lex_id]...
    // p_cnt [symbol offset pos source/target]... | gloss".
    Synset read_synset(size_t part, qint64 offset) const
    {
        const QByteArray& data = data_[part];
        const qsizetype end = data.indexOf('\n', offset);
        const QString line = QString::fromLatin1(data.mid(offset, end < 0 ? -1 : end - offset));
        const qsizetype bar = line.indexOf(QStringLiteral(" | "));
        const QStringList fields = line.left(bar).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        Synset synset;
        synset.gloss = bar < 0 ? QString() : line.mid(bar + 3);
        if (fields.size() < 4)
            return synset;
        static const QRegularExpression marker(QStringLiteral("\\([a-z]+\\)$"));
        const int words = fields.at(3).toInt(nullptr, 16);
        for (int i = 0; i < words && 4 + 2 * i < fields.size(); ++i)
            synset.lemmas << fields.at(4 + 2 * i).toLower().remove(marker);
        const int at = 4 + 2 * words;
        const int pointers = fields.value(at).toInt();
        for (int i = 0; i < pointers && at + 4 + 4 * i < fields.size(); ++i) {
            const QString source_target = fields.at(at + 4 + 4 * i);
            synset.pointers.push_back({fields.at(at + 1 + 4 * i), fields.at(at + 2 + 4 * i).toLongLong(),
                                       part_of(fields.at(at + 3 + 4 * i)), source_target.left(2).toInt(nullptr, 16),
                                       source_target.mid(2).toInt(nullptr, 16)});
        }
        return synset;
    }

    bool loaded_ = false;
    std::array<QByteArray, 4> data_;
    std::array<QHash<QString, QList<qint64>>, 4> index_;
    std::array<QHash<QString, QStringList>, 4> exceptions_;
    mutable QHash<QString, QSet<QString>> derived_;     // derived_forms, as asked
    mutable QHash<QString, QSet<QString>> explaining_;  // explaining_words, as asked
};

// The spelling word lists of Debian's wamerican and wbritish.
class SpellingLists {
public:
    SpellingLists(const QString& american_path, const QString& british_path)
        : american_(read_list(american_path, false)), british_(read_list(british_path, true))
    {
    }

    bool loaded() const { return !american_.isEmpty() && !british_.isEmpty(); }

    // For a British spelling, its American form (or "?" where the lists give
    // none); empty for a word an American writes as it stands.
    QString american_form_of(const QString& word) const
    {
        if (american_too.contains(word))
            return {};
        if (british_.contains(word) && !american_.contains(word)) {
            const QString american = american_by_patterns(word);
            return american.isEmpty() ? QStringLiteral("?") : american;
        }
        // The American list also holds some British forms ("travelled",
        // "programme", "theatre", "licence", "fulfil"): these are caught by
        // how they are built and only where the American form exists.
        return american_of_variant(word);
    }

private:
    // Every word of a list in lower case; with `common_only`, only the words
    // the list writes in lower case (no names of British places or people).
    static QSet<QString> read_list(const QString& path, bool common_only)
    {
        QSet<QString> words;
        for (const QByteArray& line : read_lexicon_file(path).split('\n')) {
            const QString word = QString::fromUtf8(line);
            if (!word.isEmpty() && (!common_only || word == word.toLower()))
                words.insert(word.toLower());
        }
        return words;
    }

    // The first American word that one of the usual British-to-American changes makes of `word`.
    QString american_by_patterns(const QString& word) const
    {
        static const std::array<std::pair<const char*, const char*>, 10> changes{{
            {"our", "or"}, {"is", "iz"}, {"ys", "yz"}, {"tre", "ter"}, {"bre", "ber"}, {"ae", "e"}, {"oe", "e"},
            {"ence", "ense"}, {"ll", "l"}, {"ogue", "og"},
        }};
        for (const auto& [british, american] : changes) {
            const QString from = QString::fromLatin1(british);
            for (qsizetype at = word.indexOf(from); at >= 0; at = word.indexOf(from, at + 1)) {
                QString candidate = word;
                candidate.replace(at, from.size(), QString::fromLatin1(american));
                if (american_.contains(candidate))
                    return candidate;
            }
        }
        return {};
    }

    QString american_of_variant(const QString& word) const
    {
        // An unstressed final l doubled before an ending: "travelled", "labelling".
        for (const char* ending : {"ed", "ing", "er", "ers"}) {
            const QString end = QStringLiteral("l") + QString::fromLatin1(ending);
            if (!word.endsWith(QLatin1Char('l') + end))
                continue;
            const QString stem = word.left(word.size() - end.size());  // ends in the single l
            const QString american = stem + QString::fromLatin1(ending);
            if (american_.contains(stem) && !american_.contains(stem + QLatin1Char('l')) && american_.contains(american))
                return american;
        }
        static const std::array<std::pair<QRegularExpression, QString>, 6> forms{{
            {QRegularExpression(QStringLiteral("^(.+dg)e(ments?)$")), QStringLiteral("\\1\\2")},
            {QRegularExpression(QStringLiteral("^(.+t)re(s?)$")), QStringLiteral("\\1er\\2")},
            {QRegularExpression(QStringLiteral("^(.+m)me(s?)$")), QStringLiteral("\\1\\2")},
            {QRegularExpression(QStringLiteral("^(.+i)our(s?)$")), QStringLiteral("\\1or\\2")},
            {QRegularExpression(QStringLiteral("^(.+en)c(e[sd]?)$")), QStringLiteral("\\1s\\2")},
            {QRegularExpression(QStringLiteral("^(fulfil|enrol|instal|distil|skil|wil)(s|ment|ments|ful|fully|fulness)?$")),
             QStringLiteral("\\1l\\2")},
        }};
        for (const auto& [british, american] : forms) {
            if (!british.match(word).hasMatch())
                continue;
            const QString candidate = QString(word).replace(british, american);
            if (candidate != word && american_.contains(candidate))
                return candidate;
        }
        return {};
    }

    // Forms that only the British list holds but that Americans write too.
    inline static const QSet<QString> american_too{QStringLiteral("dreamt"), QStringLiteral("reprised"),
                                                   QStringLiteral("burqa"), QStringLiteral("burqas"),
                                                   QStringLiteral("greyness")};

    QSet<QString> american_;
    QSet<QString> british_;
};

// Whether two names (a word, a synonym) are one word spelled two ways:
// "antagonize" and "antagonise", "dexterous" and "dextrous", "forgo" and
// "forego", "reverie" and "revery", "ironic" and "ironical", "wrong-headed"
// and "wrongheaded". Words that differ in a letter of their own ("frantic",
// "frenetic"; "exalt", "exult") are other words, however alike.
inline bool spelled_alike(const QString& a, const QString& b)
{
    const auto joined = [](QString name) { return name.remove(QLatin1Char('-')).remove(QLatin1Char(' ')); };
    // One spelling of the usual alternatives: s for z, -ic for -ical, -y for -ie, en- for in-.
    const auto usual = [](QString word) {
        word.replace(QLatin1Char('z'), QLatin1Char('s'));
        if (word.endsWith(QLatin1String("ical")))
            word.chop(2);
        if (word.endsWith(QLatin1String("ie")))
            word = word.left(word.size() - 2) + QLatin1Char('y');
        if (word.startsWith(QLatin1String("in")))
            word = QStringLiteral("en") + word.mid(2);
        return word;
    };
    // `longer` is `shorter` with one or two vowels or doubled letters put in after its first letter.
    const auto with_letters_put_in = [](const QString& shorter, const QString& longer) {
        const qsizetype added = longer.size() - shorter.size();
        if (added < 1 || added > 2 || shorter.isEmpty() || shorter.at(0) != longer.at(0))
            return false;
        qsizetype i = 0;
        for (qsizetype j = 0; j < longer.size(); ++j) {
            const QChar c = longer.at(j);
            if (i < shorter.size() && shorter.at(i) == c)
                ++i;
            else if (!QStringLiteral("aeiou").contains(c) && longer.at(j - 1) != c)
                return false;
        }
        return i == shorter.size();
    };
    const auto words_alike = [&](const QString& x, const QString& y) {
        if (x == y)
            return true;
        if (x.size() < 4 || y.size() < 4)  // "hang in" and "hang on" are two phrases
            return false;
        const QString ux = usual(x);
        const QString uy = usual(y);
        return ux == uy || with_letters_put_in(ux, uy) || with_letters_put_in(uy, ux);
    };
    const QString x = a.toLower();
    const QString y = b.toLower();
    if (x == y)
        return false;
    if (joined(x) == joined(y))
        return true;
    const QStringList xs = QString(x).replace(QLatin1Char('-'), QLatin1Char(' ')).split(QLatin1Char(' '));
    const QStringList ys = QString(y).replace(QLatin1Char('-'), QLatin1Char(' ')).split(QLatin1Char(' '));
    if (xs.size() != ys.size())
        return false;
    for (qsizetype i = 0; i < xs.size(); ++i)
        if (!words_alike(xs.at(i), ys.at(i)))
            return false;
    return true;
}
