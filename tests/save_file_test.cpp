// Every rewrite of a whole file: atomic wherever the folder lets a file be made
// beside it, in place only where it does not.
#include "core/support/save_file.h"

#include "support/ordinary_user.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray read_all(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

void write_all(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The file's inode: a rename brings a new one, a write in place keeps it.
ino_t inode_of(const QString& path)
{
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

TEST(SaveWholeFile, ReplacesTheFileByRenameAndLeavesNothingBeside)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("marks.txt"));
    write_all(path, "old content, longer than the new\r\n");
    const ino_t before = inode_of(path);

    ASSERT_TRUE(save_whole_file(path, "new\r\n"));
    EXPECT_EQ(read_all(path), "new\r\n");
    EXPECT_NE(inode_of(path), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("marks.txt")});
}

// Where the folder takes no new file, a file the player may write is written
// in place; one he may not write either is reported and kept as it was.
TEST(SaveWholeFile, InAFolderThatTakesNoNewFileWritesInPlaceOrReportsAndKeeps)
{
    struct Case {
        const char* what;
        QFile::Permissions file_permissions;
        AsOrdinaryUser outcome;
        QByteArray content_after;
    };
    const Case cases[] = {
        {"writable file", ClosedFolder::read_write, AsOrdinaryUser::succeeded, "new\r\n"},
        {"read-only file", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, AsOrdinaryUser::failed,
         "old content, longer than the new\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClosedFolder folder;
        const QString path = folder.path(QStringLiteral("marks.txt"));
        write_all(path, "old content, longer than the new\r\n");
        const ino_t before = inode_of(path);
        ASSERT_TRUE(folder.close(c.file_permissions));

        const AsOrdinaryUser outcome = as_ordinary_user(path, [&] { return save_whole_file(path, "new\r\n"); });
        if (outcome == AsOrdinaryUser::unavailable)
            GTEST_SKIP() << "no ordinary user to run as";
        EXPECT_EQ(outcome, c.outcome);
        EXPECT_EQ(read_all(path), c.content_after);
        EXPECT_EQ(inode_of(path), before);
        EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("marks.txt")});
    }
}

}  // namespace
