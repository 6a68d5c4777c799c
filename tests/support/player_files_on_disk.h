#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <set>

// A player's marks file and the score log as the level screens leave them in a
// test's working folder: written before a screen loads, read back after a game.

// Writes a marks file of 840 lines, 1 for the word numbers in `marked`.
inline void write_marks(const QString& path, const std::set<int>& marked)
{
    QByteArray text;
    for (int w = 1; w <= 840; ++w)
        text += (marked.count(w) ? "1" : "0") + QByteArray("\r\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
}

// The word numbers a marks file marks; none when it cannot be read.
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

// The records of the score log, one per line; none when it cannot be read.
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
