#pragma once

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QSizeF>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryFile>

// Reading printed text back: tests print to a PDF file and compare its text.

// A line as a reader sees it: runs of blanks count as one (the PDF reader
// collapses them), and the fi/fl ligatures of the font as letters.
inline QString as_read(const QString& line) { return line.normalized(QString::NormalizationForm_KC).simplified(); }

// Text lines of a PDF as pdftotext reads them, without empty lines.
inline QStringList pdf_lines(const QString& pdf_path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf_path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {QStringLiteral("pdftotext did not finish")};
    QStringList lines;
    for (const QString& line :
         QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QRegularExpression(QStringLiteral("[\n\f]"))))
        if (!line.trimmed().isEmpty())
            lines << as_read(line);
    return lines;
}

// The same, for a PDF held in memory (as a print job carries it).
inline QStringList pdf_lines_of(const QByteArray& pdf)
{
    QTemporaryFile file;
    if (!file.open() || file.write(pdf) != pdf.size() || !file.flush())
        return {QStringLiteral("the PDF could not be written to a file")};
    return pdf_lines(file.fileName());
}

// The font names a PDF uses, as pdffonts lists them.
inline QStringList pdf_fonts(const QString& pdf_path)
{
    QProcess pdffonts;
    pdffonts.start(QStringLiteral("pdffonts"), {pdf_path});
    if (!pdffonts.waitForFinished(30000))
        return {};
    QStringList fonts;
    const QStringList rows = QString::fromUtf8(pdffonts.readAllStandardOutput()).split(QLatin1Char('\n'));
    for (int i = 2; i < rows.size(); ++i)  // past the heading and its rule
        if (!rows[i].trimmed().isEmpty())
            fonts << rows[i].section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return fonts;
}

// The pages of a PDF as pdftotext -bbox sees them: each page's size and the
// box of each word on it, in points from the top left corner.
struct PdfPage {
    QSizeF size;
    QList<QRectF> words;
};

inline QList<PdfPage> pdf_pages_with_word_boxes(const QString& pdf_path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf_path, QStringLiteral("-")});
    if (!pdftotext.waitForFinished(30000))
        return {};
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">"));
    QList<PdfPage> pages;
    for (const QString& line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QLatin1Char('\n'))) {
        if (const auto found = page.match(line); found.hasMatch())
            pages.append({QSizeF(found.captured(1).toDouble(), found.captured(2).toDouble()), {}});
        else if (const auto box = word.match(line); box.hasMatch() && !pages.isEmpty())
            pages.last().words.append(QRectF(QPointF(box.captured(1).toDouble(), box.captured(2).toDouble()),
                                             QPointF(box.captured(3).toDouble(), box.captured(4).toDouble())));
    }
    return pages;
}
