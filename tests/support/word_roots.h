#pragma once

#include "support/english_lexicon.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <utility>

// The Latin and Greek roots of a word, and whether another word shows one of
// them. A student who sees "functioning" beside defunct, or "confidence"
// beside diffident, matches the root and needs no knowledge of the word.
//
// A root is what is left of the word, or of a form WordNet derives from it,
// once a known prefix and known endings are taken off (de-funct-, in-satia-
// ble, dis-suade): a root of four letters or more shows wherever another word,
// with or without a prefix of its own, begins with it. Shorter roots, and
// roots spelled another way in their kin (in-ept and apt, con-cur and
// current, con-found and confusion), come from a small table of known roots
// with the spellings they take. Letters alone are not a root: the rest of a
// word after a prefix must not be an English word of its own (the "ride" of
// deride), a prefix and two letters ("expl") or a mere ending ("tion").
class WordRoots {
public:
    explicit WordRoots(const WordNet& wordnet) : wordnet_(wordnet) {}

    // Which root of `word` the word `seen` shows, as the spelling found in
    // it; empty when it shows none.
    QString root_shown(const QString& seen, const QString& word) const
    {
        if (false_splits.contains(seen))
            return {};
        const QSet<QString> bases = wordnet_.inflection_bases(seen);
        for (const Root& root : roots_of(word)) {
            // An inflection shows a root only where its lemma does: "sent" is send's.
            const auto base_shows = [&](const QString& base) { return shows(base, root); };
            if (shows(seen, root) && (bases.isEmpty() || std::any_of(bases.begin(), bases.end(), base_shows)))
                return root.spelling;
        }
        return {};
    }

private:
    struct Root {
        QString spelling;
        bool whole = false;  // only as the whole rest of a word, or with an inflection ("cur" of occurs)
        friend bool operator==(const Root& a, const Root& b) { return a.spelling == b.spelling && a.whole == b.whole; }
    };

    // Whether a word, or what is left of it after one or two of its prefixes, holds the root.
    static bool shows(const QString& seen, const Root& root)
    {
        const auto cores_of_seen = cores(seen);
        return std::any_of(cores_of_seen.begin(), cores_of_seen.end(), [&](const auto& core) {
            return core.first.startsWith(root.spelling)
                && (!root.whole || inflection_endings.contains(core.first.mid(root.spelling.size())));
        });
    }

    // The word and what is left of it after one prefix and after two, each
    // with the number of prefixes taken off ("incorrigible": corrigible 1, rigible 2).
    static QList<std::pair<QString, int>> cores(const QString& word)
    {
        QList<std::pair<QString, int>> found{{word, 0}};
        for (qsizetype i = 0; i < found.size(); ++i) {
            const auto [core, depth] = found.at(i);
            if (depth == 2)
                continue;
            for (const QString& prefix : prefixes) {
                if (!core.startsWith(prefix) || core.size() - prefix.size() < 3)
                    continue;
                const QString rest = core.mid(prefix.size());
                // co- stands before a vowel, h or g (coerce, cohere, cognizant); con- and its kin elsewhere.
                if (prefix == QLatin1String("co") && !QStringLiteral("aeiouhg").contains(rest.at(0)))
                    continue;
                if (std::none_of(found.begin(), found.end(), [&](const auto& f) { return f.first == rest; }))
                    found.append({rest, depth + 1});
            }
        }
        return found;
    }

    // The core and what is left of it as its endings come off one by one
    // ("functioning", "function", "funct"), never below three letters.
    static QStringList stems(const QString& core)
    {
        QStringList found{core};
        for (QString stem = core;;) {
            const auto ending = std::find_if(suffixes.begin(), suffixes.end(), [&](const QString& suffix) {
                return stem.endsWith(suffix) && stem.size() - suffix.size() >= 3;
            });
            if (ending == suffixes.end())
                return found;
            stem.chop(ending->size());
            found << stem;
        }
    }

    // The roots of the word and of the forms WordNet derives from it (dissuade
    // and dissuasion give "suad" and "suas"), each found once.
    const QList<Root>& roots_of(const QString& word) const
    {
        const auto known = roots_.constFind(word);
        if (known != roots_.constEnd())
            return *known;
        QList<Root> found;
        const auto add = [&](const Root& root) {
            if (!found.contains(root))
                found << root;
        };
        const auto add_family = [&](const QStringList& spellings) {
            for (const QString& spelling : spellings)
                add(spelling.endsWith(QLatin1Char('$')) ? Root{spelling.chopped(1), true} : Root{spelling, false});
        };
        QStringList forms{word};
        for (const QString& derived : wordnet_.derived_forms(word))
            if (common_start(derived, word) >= 4)
                forms << derived;
        for (const QString& form : forms) {
            for (auto it = combining_forms.begin(); it != combining_forms.end(); ++it)
                if (form.startsWith(it.key()))
                    add_family(it.value());
            for (const auto& [core, depth] : cores(form))
                for (const QString& stem : stems(core)) {
                    if (suffixes.contains(stem) || endings_alone.contains(stem))
                        continue;
                    const auto family = families.constFind(stem);
                    if (family != families.constEnd() && (depth > 0 || stem.size() >= 4))
                        add_family(*family);
                    else if (depth > 0 && stem.size() >= 4 && !wordnet_.is_lemma(stem) && !prefix_and_two_letters(stem))
                        add({stem, false});
                }
        }
        return *roots_.insert(word, found);
    }

    static bool prefix_and_two_letters(const QString& stem)
    {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& prefix) {
            return stem.startsWith(prefix) && stem.size() - prefix.size() < 3;
        });
    }

    // The blank-separated pieces, the longest first so that "dis" is tried before "di".
    static QStringList longest_first(const QString& pieces)
    {
        QStringList list = pieces.split(QLatin1Char(' '));
        const auto longer = [](const QString& a, const QString& b) { return a.size() > b.size(); };
        std::stable_sort(list.begin(), list.end(), longer);
        return list;
    }

    // Latin and Greek prefixes.
    inline static const QStringList prefixes = longest_first(QStringLiteral(
        "a ab abs ac ad af ag al an ana ante anti ap apo ar as at cata circum co col com con contra cor de di dia dif "
        "dis dys e ec ef em en epi ex extra hyper hypo il im in inter intra intro ir meta mis ob oc op par para per "
        "peri post pre pro re retro se sub suc suf sup sur sus super syn sym trans un"));

    // Endings; "-tion" and "-sion" come off as "-ion", so that funct-ion keeps its root.
    inline static const QStringList suffixes = longest_first(QStringLiteral(
        "ate ent ant ence ance ency ancy ous ious eous uous ive ible able ile ine ity ety iety ty ion ment ness ic "
        "ical al ial ar ary ory atory iatory ize ise ify fy ism ist id ude itude ure ed ing s es ly or er y e ose "
        "ulous acious ia ish um"));
    inline static const QStringList endings_alone{QStringLiteral("tion"), QStringLiteral("sion"),
                                                  QStringLiteral("ation")};

    // Endings a root of the table may carry where it must stand alone: occur, occurs, occurred.
    inline static const QStringList inflection_endings{
        QString(),           QStringLiteral("s"),  QStringLiteral("es"), QStringLiteral("d"), QStringLiteral("ed"),
        QStringLiteral("ing"), QStringLiteral("ly"), QStringLiteral("r"),  QStringLiteral("er")};

    // Known roots, as a word's stem gives them, with the spellings in which
    // they show in other words ("$": only as the whole rest of a word): in-ept
    // and apt-itude, con-cur and curr-ent, con-found and con-fus-ion.
    inline static const QHash<QString, QStringList> families{
        {QStringLiteral("ept"), {QStringLiteral("ept$"), QStringLiteral("apt")}},
        {QStringLiteral("cur"), {QStringLiteral("cur$"), QStringLiteral("curr"), QStringLiteral("curs")}},
        {QStringLiteral("duc"), {QStringLiteral("duc"), QStringLiteral("duct")}},
        {QStringLiteral("fid"), {QStringLiteral("fide"), QStringLiteral("fidu")}},
        {QStringLiteral("pun"), {QStringLiteral("puni"), QStringLiteral("pena")}},
        {QStringLiteral("rid"), {QStringLiteral("ridic")}},
        {QStringLiteral("orn"), {QStringLiteral("orna"), QStringLiteral("orn$")}},
        {QStringLiteral("found"), {QStringLiteral("fusi"), QStringLiteral("fuse$"), QStringLiteral("found$")}},
        {QStringLiteral("rig"), {QStringLiteral("rect"), QStringLiteral("rig$")}},
        {QStringLiteral("rect"), {QStringLiteral("rect")}},
        {QStringLiteral("rigor"), {QStringLiteral("rigi"), QStringLiteral("rigor")}},
        {QStringLiteral("sent"), {QStringLiteral("sent"), QStringLiteral("sens")}},
        {QStringLiteral("strain"), {QStringLiteral("strain"), QStringLiteral("strict"), QStringLiteral("string")}},
        {QStringLiteral("vanesc"), {QStringLiteral("vanesc"), QStringLiteral("vanish")}},
        {QStringLiteral("numer"), {QStringLiteral("numer"), QStringLiteral("number")}},
        {QStringLiteral("creet"), {QStringLiteral("cret$"), QStringLiteral("creet")}},
        {QStringLiteral("plicit"), {QStringLiteral("plic")}},
        {QStringLiteral("flor"), {QStringLiteral("flor"), QStringLiteral("flower")}},
        {QStringLiteral("judic"), {QStringLiteral("judic"), QStringLiteral("judg")}},
        {QStringLiteral("modic"), {QStringLiteral("modic"), QStringLiteral("moder"), QStringLiteral("modest")}},
        {QStringLiteral("plet"), {QStringLiteral("plet"), QStringLiteral("plen")}},
        {QStringLiteral("pragmat"), {QStringLiteral("pragm"), QStringLiteral("pract"), QStringLiteral("prax")}},
        {QStringLiteral("solac"), {QStringLiteral("solac"), QStringLiteral("sola"), QStringLiteral("sole$")}},
        {QStringLiteral("propr"), {QStringLiteral("propr")}},
        {QStringLiteral("concili"), {QStringLiteral("concil")}},
        {QStringLiteral("path"), {QStringLiteral("pathy"), QStringLiteral("pathet"), QStringLiteral("patho")}},
    };

    // First elements that carry a meaning of their own: bene-volent and bene-fit.
    inline static const QHash<QString, QStringList> combining_forms{
        {QStringLiteral("bene"), {QStringLiteral("bene")}},
        {QStringLiteral("mal"),
         {QStringLiteral("malic"), QStringLiteral("malig"), QStringLiteral("malev"), QStringLiteral("malef"),
          QStringLiteral("malf")}},
        {QStringLiteral("magn"), {QStringLiteral("magn")}},
        {QStringLiteral("omni"), {QStringLiteral("omni")}},
    };

    // Words whose letters after a prefix are no root: pre-sent and ab-sent come
    // from "esse", not from the "sentire" of dis-sent.
    inline static const QSet<QString> false_splits{QStringLiteral("present"), QStringLiteral("presence"),
                                                   QStringLiteral("represent"), QStringLiteral("absent"),
                                                   QStringLiteral("absence"), QStringLiteral("often")};

    const WordNet& wordnet_;
    mutable QHash<QString, QList<Root>> roots_;  // roots_of, as asked
};
