#include "core/support/plain_counts.h"

namespace plain_counts {

QString counted(int count, const QString& singular, const QString& plural)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? singular : plural);
}

QString is_or_are(int count) { return count == 1 ? QStringLiteral("is") : QStringLiteral("are"); }

}  // namespace plain_counts
