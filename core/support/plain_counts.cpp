/*
 * Builds count phrases whose nouns and verbs agree with the number; part_of_whole picks one of
 * three phrasings and uses counted for the whole.
 */
#include "core/support/plain_counts.h"

namespace plain_counts {

QString counted(int count, const QString& singular, const QString& plural)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? singular : plural);
}

QString is_or_are(int count) { return count == 1 ? QStringLiteral("is") : QStringLiteral("are"); }

QString part_of_whole(int part, int whole, const QString& singular, const QString& plural)
{
    if (whole == 1 && part == 1)
        return QStringLiteral("the only ") + singular;
    if (whole > 1 && part == whole)
        return QStringLiteral("all ") + counted(whole, singular, plural);
    // Also reached for part 0 of whole 1, giving "0 of the 1 word".
    return QString::number(part) + QStringLiteral(" of the ") + counted(whole, singular, plural);
}

}  // namespace plain_counts
