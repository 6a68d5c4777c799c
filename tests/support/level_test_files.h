#pragma once

#include <QByteArray>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <set>

// Files and clicks that the level screen tests share.
namespace level_test_files {

// A word bank of `records` records in the file's format. Word w is "word<w>",
// its right choice is ((w - 1) % 5) + 1, its definition two lines long.
inline int right_choice_of(int word) { return (word - 1) % 5 + 1; }

inline bool write_word_bank(const QString& path, int records = 844)
{
    QByteArray bank;
    for (int w = 1; w <= records; ++w) {
        const QByteArray n = QByteArray::number(w);
        bank += "word" + n + " (n.)\r\n";
        bank += "Word" + n + " most nearly means:#\r\n";
        for (int c = 1; c <= 5; ++c)
            bank += "(" + QByteArray(1, char('A' + c - 1)) + ")meaning " + QByteArray::number(c) + " of " + n
                    + (c == 5 ? "#" : "") + "\r\n";
        bank += QByteArray(1, char('A' + right_choice_of(w) - 1)) + "     first line of " + n + "\r\n";
        bank += "second line of " + n + "$\r\n\r\n";
    }
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bank) == bank.size();
}

// A marks file with the given words marked.
inline bool write_marks(const QString& path, const std::set<int>& marked)
{
    QByteArray text;
    for (int w = 1; w <= 840; ++w)
        text += (marked.count(w) ? "1" : "0") + QByteArray("\r\n");
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The words a marks file marks (empty when there is none).
inline std::set<int> read_marked(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    std::set<int> marked;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed() == "1")
            marked.insert(i + 1);
    return marked;
}

// The records of a score log, one string per line.
inline QStringList log_records(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList records;
    for (const QByteArray& line : file.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            records << QString::fromUtf8(line.trimmed());
    return records;
}

// A click near the left edge: check boxes and option buttons react only on
// their indicator and text.
inline void click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

}  // namespace level_test_files
