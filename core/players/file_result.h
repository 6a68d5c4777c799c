#pragma once

#include <QString>

// What a file operation did. When `ok` is false the operation did not happen
// (nothing was written, or nothing could be read) and `message` tells the player
// why in plain words. A non-empty `message` with `ok` true is a note to show the
// player once (for instance: a short marks file was filled up with zeros).
struct FileResult {
    bool ok = true;
    QString message;
};

// Failure of a file operation: nothing happened, the player is told why.
template <typename Result = FileResult>
Result failure(const QString& message)
{
    Result result;
    result.ok = false;
    result.message = message;
    return result;
}

// A file name as the messages show it: in double quotes.
inline QString quoted(const QString& file_name) { return QLatin1Char('"') + file_name + QLatin1Char('"'); }
