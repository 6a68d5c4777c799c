#include "core/support/save_file.h"

#include <QSaveFile>

bool save_whole_file(const QString& path, QByteArrayView content)
{
    QSaveFile file(path);
    // Qt writes in place only when the file beside could not be created for
    // want of permission; everywhere else the save stays atomic.
    file.setDirectWriteFallback(true);
    return file.open(QIODevice::WriteOnly) && file.write(content.data(), content.size()) == content.size()
        && file.commit();
}
