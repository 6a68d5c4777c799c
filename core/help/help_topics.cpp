/*
 * Holds the help topics as one fixed table of caption, box name and body, looked up by topic
 * index. Every lookup is checked against the table's range. Bodies are stored with LF line ends
 * and come out of text() with CR LF, and wrap_for_printing restarts its count at each CR, which
 * matches that output. The figures in the bodies (840 words, 42 lists of 20, ten marked words for
 * Level Four, a top score of 120) are plain text, not read from the game rules. Changing a rule
 * therefore leaves the help text as it was.
 */
#include "core/help/help_topics.h"

#include <array>

namespace help_topics {

namespace {

// One row of the table. All three members point at string literals with static storage, so the
// table has no ownership or construction order to manage.
struct Topic {
    // The topic's title, which the first line of each body repeats word for word.
    const char* caption;
    // Returned as is by box_name(); nothing in this file reads it.
    const char* box_name;
    const char* text;  // lines end in LF here; text() makes them CR LF
};

// The position in this array is the topic index used by every accessor, from 0 for Description to
// 5 for the test-taking tips. Each body is a raw string delimited by TOPIC, so quotes and
// apostrophes need no escapes. Each body starts with its title and ends with a line break. The
// Deep Learning body is broken by hand into lines of at most 70 characters. The other bodies keep
// one paragraph per line and get their printed breaks from wrap_for_printing.
const std::array<Topic, topic_count> topics = {{
    {"Description", "description_text",
     R"TOPIC(Description

Quizzora helps you learn 840 words that turn up again and again on admission tests. The words are split into 42 word lists of 20 words each, and you work on one list at a time. You pick the list from the Subject menu at the top of every level screen, and you can change it whenever you like.

Level One is a multiple-choice quiz. For each word you choose its meaning from five choices. Right or wrong, the full definition appears after your answer, so every question teaches you something. When you play a word list, the end of Level One, and of every other level except Level Four, brings a marking list with the words of the game. The words you missed are shown in red. Tick each word that you feel you do not know well enough yet, then click Continue.

The words you tick become your Marked Words. Marked Words is a subject of its own in the Subject menu, so you can study and play just the words that still give you trouble and leave the ones you already know alone.

Level Two turns the quiz around: you see the definition first and pick the word that fits it from five choices. This trains you to recall a word from its meaning, which is just what a fill-in-the-blank question asks of you.

Level Three uses flip cards. You see a word, think of its meaning, then click Show Answer to flip the card and check yourself. Be honest and give yourself a score from 0 to 5 for each card: 5 if you knew it perfectly, 0 if you had no idea.

Level Four is a matching game against the clock. Drag each word onto its meaning. Every right match earns points, every miss costs points, and the faster you finish, the bigger your time bonus.

Level Five is the hardest level. First you study a group of ten words and how to spell them, then you type the right word into the blank of each definition. Spelling counts, so Level Five shows whether you can really bring the word to mind on your own.

Study Words lets you look over the words at your own pace, one word and its definition at a time, with no score and no hurry. You can also print the words you are studying and take them with you.

After every scored game a scores screen shows the score you just got and your latest scores on each level for the same subject. From there you can play the same level again, go on to the next level or go on to the next word list, and the menus at the top still take you anywhere you like.

While you study or play your Marked Words, Unmark This Word in the Options menu takes the word on the screen off your list once you know it. Unmark All Words clears your whole list, so that you can start marking afresh.

If your test is only days away, please read the Blitzcram Instructions in the Help menu: they show you the quickest way through the program. If you have more time, the Deep Learning Instructions take you through all five levels, one word list after another.
)TOPIC"},
    {"Features", "features_text",
     R"TOPIC(Features

1. 840 words that often appear on admission tests.
2. A Blitzcram plan for when your test is only days away.
3. Five learning levels, each building on the last.
4. A rapid-fire matching game against the clock.
5. Study of just the words you do not know yet.
6. Tips for learning new words and for taking tests.
)TOPIC"},
    {"Deep Learning Instructions", "instructions_text",
     R"TOPIC(Deep Learning Instructions

Tip: you can print these instructions with the Print button below
and keep them beside you while you work.

Deep Learning means working through all five levels, one word list
at a time. It takes longer than Blitzcram, but the words you learn
this way stay with you for good. Each level looks at the same
words from a new side: first you recognise the meaning, then you
recall the word, then you test yourself, then you race the clock,
and at last you bring the word to mind and spell it on your own.

How much time does it take? A word list takes most students
about an hour from step 1 to step 12, spread over one or two
days. If you can give the program half an hour a day, you will finish
a list every two days or so and still have time to look back at
earlier lists.

Before you begin, find a quiet place, put away anything that beeps,
and give each game your full attention. Twenty minutes of real
focus teach you more than an hour of half-listening.

For each word list, follow these twelve steps:

1.  Pick the word list from the Subject menu, then choose Level
    One from the Level menu and take the multiple-choice quiz.
    Read the full definition after each answer, even a right one.
2.  When the marking list appears, tick every word you missed or
    were not sure of, then click Continue.
3.  Play Level Two on the same word list. This time you see the
    definition first and pick the word. Mark the words you missed.
4.  Play Level Three, the flip cards, on the same list. Grade
    yourself honestly from 0 to 5 and mark every word that you did
    not know at once.
5.  Play Level Four, the matching game, on the same list. Try to
    beat your own score and to finish faster each time you play.
6.  Play Level Five, the type-in quiz. Study the words carefully
    before you start typing, and mark the words you got wrong.
7.  Now choose Marked Words from the Subject menu and Study
    Words from the Level menu. Go over each marked word slowly.
    Say it aloud, read its definition and make up a sentence of your
    own that uses it.
8.  While you are in Study Words on the Marked Words, print the
    words and their definitions. Carry the page with you and read it
    again whenever you have a few spare minutes.
9.  Play Level One on the Marked Words.
10. Play Level Two on the Marked Words.
11. Play Level Three on the Marked Words. When more than nine
    words are marked, play Levels Four and Five on them too.
12. When the words of this list feel easy, go on to the next word list
    and start again at step 1.

After every game the scores screen shows your latest scores on
each level for the subject you played. Watch them climb: they tell
you when a list is ready and when a level needs one more round.

Every few days, go back to a word list you finished earlier and play
Level One on it once more. Words that you see again after a break
are the words you keep. Mark anything that has slipped away.

If a level feels hard, that is a good sign: it means you are learning.
Do not skip ahead. Play the level once more, read the definitions
again, and the next round will go better. A low score is not a mark
against you; it simply shows you where to spend your time.

A note on Unmark This Word: whenever you study or play your
Marked Words and the word on the screen has become easy for
you, choose Unmark This Word from the Options menu. The word
leaves your list at once, so your list keeps only the words that still
need work. When your list is nearly empty, you have truly learned
that group of words, and you can be proud of it.

Take your time. A little every day works better than a lot at once,
and each word list you finish is a real step toward your test.
)TOPIC"},
    {"Blitzcram Instructions", "blitzcram_instructions",
     R"TOPIC(Blitzcram Instructions

Tip: you can print these instructions with the Print button below and keep them beside you while you work.

Blitzcram is the plan for a test that is only days away. It does not try to teach you every word deeply. Instead it finds the words you do not know as fast as possible, and then it drills exactly those words until they stick.

Why does this work? Most students already know many of the 840 words, and going over words you know wastes precious time. Blitzcram spends a few minutes on each list sorting the words you know from the words you do not, and then puts all of your remaining time into the second group. Even a few evenings of this kind of practice can make a real difference on test day.

Follow these nine steps:

1. Start with Word List One: pick Level One on the welcome screen, or choose Word List One from the Subject menu and Level One from the Level menu, and take the quiz. Read each definition that appears after your answer, even when you got it right.

2. On the marking list at the end of the game, tick every word you missed and every word you guessed. Be strict with yourself: a word you are not sure of is a word to mark.

3. Click Continue, then click Advance To Next Word List on the scores screen to take Level One on the next list. Mark the words you do not know.

4. Repeat this for every word list you have time for. Do not stop to study yet: these first steps build your list of Marked Words.

5. Choose Marked Words from the Subject menu and Study Words from the Level menu. Go through your marked words slowly, reading each definition out loud.

6. While you are in Study Words, print your marked words with their definitions. Read the page on the bus, at lunch or just before you go to sleep.

7. Choose Level Four from the Level menu with Marked Words still as your subject. The matching game needs at least ten marked words, and it is the quickest way to drill them.

8. Play Level Four again and again. Each time, try to make fewer misses and to finish more quickly. Your score will climb as the words become familiar.

9. Keep going until your score comes close to 120, the highest score the game allows. By then you will know your marked words quickly and surely, which is just what a timed test asks of you.

When a marked word has become easy, take it off your list with Unmark This Word from the Options menu while you study it, so that your practice time goes to the words that still need it.

On the day before your test, do not try to learn new words. Play Level Four once or twice on your Marked Words, read your printed page one last time, and get a good night's sleep. A rested mind remembers far more than a tired one. Good luck on your test!
)TOPIC"},
    {"Best Vocabulary Learning Tips", "learning_tips_text",
     R"TOPIC(Best Vocabulary Learning Tips

A strong vocabulary is not a gift that some people are born with. It is built one word at a time, and anyone can build it. These ten tips come from what works best for students who set out to learn many new words in a short time. Try them all, keep the ones that suit you, and come back to this page whenever your practice starts to feel stale.

1. Read widely. The people with the richest vocabularies are nearly always keen readers. Read a little every day, and read many kinds of writing: news and opinion pieces, science and history, stories and biographies. Each new field brings its own words, and the more you read, the more often you meet the words on your list in real sentences. Reading also shows you which words come up again and again, and those are the words tests love to ask about. If you are not sure where to start, pick a subject you already like and read about it in more depth than before.

2. Learn from context. When you meet a word you do not know, do not reach for a dictionary straight away. First look at the sentence around it and at the sentences before and after. Ask yourself what the word must mean for the passage to make sense. Is it praise or blame? Is it about a person, a place or an idea? Make your best guess, then check it. Guessing first and checking second fixes the word in your memory far better than looking it up at once. Context will not always give you the exact meaning, but it often gives you enough to follow the passage, and on a test that can be all you need.

3. Repeat, repeat, repeat. Most people need to meet a new word somewhere between 10 and 20 times before it truly belongs to them. Seeing a word once in a quiz is only a beginning. That is why Quizzora shows you the same words on five different levels and lets you come back to your marked words again and again. Short reviews spread over several days work much better than one long session the night before a test.

4. Make associations. Link each new word to something you already know: a person who fits it, a place, a feeling or a moment from your own life. A word such as "gregarious" is easy to keep once you picture your most sociable friend at a crowded party. The more links a word has in your mind, the more ways you have of finding it again when you need it. You can also link words to each other: learn opposites in pairs and group words that share a meaning, so that one word reminds you of the next.

5. Use memory tricks. Break a word into parts you know: a prefix, a root, a suffix. Many roots appear in whole families of words, so one root can unlock ten words at once. Make up rhymes, silly sentences or little pictures that join the sound of a word to its meaning. The sillier the picture, the better it sticks.

6. Look words up. When context is not enough, look the word up and read the whole entry, not only the first meaning. Notice how the word is pronounced, which part of speech it is, and the example sentences. Then write a sentence of your own that uses the word correctly. Saying the word aloud and writing it once yourself makes it yours. Keep a small notebook of the words you have looked up, and read through it now and then.

7. Play word games. Crosswords, word searches, anagram puzzles and guessing games with friends are a pleasant way to practise. Level Four of Quizzora is a game too: race the clock and try to beat your own best score. Games keep you coming back, and coming back is what builds a vocabulary. Even a few minutes of play on the way to school count as practice.

8. Use word lists. A good list saves you time by putting the most useful words in front of you. The 840 words in Quizzora were chosen because they appear often on admission tests. Work through the lists in order, one at a time, and keep track of the words you still need to learn with the marking list at the end of each game. Do not try to swallow a whole list in one sitting; twenty words a day, well learned, will carry you a long way.

9. Take vocabulary tests. Testing yourself is one of the best ways to learn, not just a way to measure what you know. Every time you pull a word out of your memory, you make it easier to find the next time. Take the quizzes on every level, and take them again a few days later to see what you have kept. A wrong answer is not a failure: it is a signpost that shows you exactly which word to practise next.

10. Enjoy words. Words have histories, surprises and even jokes hidden inside them. Be curious about where a word comes from and why it means what it means. Try out your new words in conversation and in your writing, at school and at home. The more you enjoy words, the faster you will learn them, and the longer they will stay with you.
)TOPIC"},
    {"Best SAT GRE Test Taking Tips", "test_tips_text",
     R"TOPIC(Best SAT GRE Test Taking Tips

1. Practise on actual past tests. Nothing prepares you for a test better than the real thing. Work through actual tests from past years under real conditions: a quiet room, the proper time limits and no breaks beyond the ones allowed.

2. Let the scores of those practice tests guide your study. Look closely at the questions you missed and at the kinds of questions that slowed you down. Spend most of your study time on those weak spots instead of on what you already do well.

3. Re-test to measure your progress. After a week or two of study, take another past test under the same conditions. Compare the scores. Seeing your score rise is the best encouragement there is, and a score that stays flat tells you to change how you study.

4. Use the reading tricks. In reading comprehension, read the questions before the passage so you know what to look for, and answer from what the passage says, not from what you already believe. Keep in mind that the questions within a section usually grow harder as you go, so answer the early ones quickly and carefully and save your time for the later ones.

5. Read widely. Reading every day builds your vocabulary, your reading speed and your understanding all at once. That helps you on every part of the test.
)TOPIC"},
}};

// The single range check behind caption, box_name and text. Any index outside 0..topic_count-1,
// negative ones included, gets an empty string.
bool in_range(int topic) { return topic >= 0 && topic < topic_count; }

}  // namespace

// An out-of-range topic returns a default QString, which is null as well as empty. In range,
// fromUtf8 builds a new string on each call.
QString caption(int topic) { return in_range(topic) ? QString::fromUtf8(topics[topic].caption) : QString(); }
// Uses the same range check and conversion as caption.
QString box_name(int topic) { return in_range(topic) ? QString::fromUtf8(topics[topic].box_name) : QString(); }

// Each call builds its own copy, so a caller's edits never reach the table.
QString text(int topic)
{
    if (!in_range(topic))
        return {};
    QString body = QString::fromUtf8(topics[topic].text);
    // The stored body holds bare LF only, so every break becomes a single CR LF with no doubled
    // CR. For example, "Features\n\n1. ..." becomes "Features\r\n\r\n1. ...".
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return body;
}

// Unlike the Study Words wrap, this one inserts the break before the blank that triggers it, so a
// continued line begins with that blank. A CR in the text restarts the count.
QString wrap_for_printing(const QString& text)
{
    QString wrapped;
    // Reserves two extra characters for every 70 of input, the size of one CR LF per 70.
    wrapped.reserve(text.size() + text.size() / 35);
    int counted = 0;
    for (const QChar c : text) {
        // The CR is checked before the break test and is then counted like any other character.
        // After a CR LF from text() the count stands at 2, so a blank triggers a break only once
        // 69 characters of the new line are copied. A bare LF does not reset the count.
        if (c == QLatin1Char('\r'))
            counted = 0;
        // The test runs before c is copied. Once 71 characters are counted since the last reset, a
        // blank as the 72nd gets CR LF in front of it.
        if (counted > 70 && c == QLatin1Char(' ')) {
            wrapped += QStringLiteral("\r\n");
            // Counting restarts at 0, and the blank copied next makes it 1, so the blank counts
            // toward the new line.
            counted = 0;
        }
        wrapped += c;
        // Every character is counted, including the CR and LF of the text. A run with no blank is
        // never broken, however long it grows past the threshold.
        ++counted;
    }
    // The result keeps every input character in order; only CR LF pairs are added.
    return wrapped;
}

}  // namespace help_topics
