#pragma once

#include <QByteArrayView>
#include <QString>

// The one way the program rewrites a file whole. The new content is written
// beside the old file and renamed over it, so a crash or a full disk never
// leaves half a file. A folder that takes no new file (its owner lets the
// player write his own files there but not create one) gets the file written
// in place instead: the save succeeds there, without the swap.
// True when the whole content was saved.
bool save_whole_file(const QString& path, QByteArrayView content);
