#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>

#include <sys/wait.h>
#include <unistd.h>

// Root writes anywhere, so a folder's refusal shows only to an ordinary user.

// A folder that an ordinary user may enter, read and write the files of, but
// not add a file to (once closed), inside a temporary folder he may enter.
class ClosedFolder {
public:
    ClosedFolder()
    {
        QFile::setPermissions(outer_.path(), enter | QFile::WriteOwner);
        QDir(outer_.path()).mkdir(QStringLiteral("closed"));
    }
    ~ClosedFolder() { QFile::setPermissions(path(), enter | QFile::WriteOwner); }

    QString path() const { return outer_.filePath(QStringLiteral("closed")); }
    QString path(const QString& file) const { return QDir(path()).filePath(file); }

    // Gives every file in it the permissions and takes away the folder's leave
    // to make new files.
    bool close(QFile::Permissions file_permissions) const
    {
        for (const QString& file : QDir(path()).entryList(QDir::Files))
            if (!QFile::setPermissions(path(file), file_permissions))
                return false;
        return QFile::setPermissions(path(), enter);
    }

    static constexpr QFile::Permissions enter = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    static constexpr QFile::Permissions read_write = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;

private:
    QTemporaryDir outer_;
};

// Runs `work` in a child process that gives up root first when it has it, and
// tells whether it succeeded. `unavailable` when there is no ordinary user to
// be, or he cannot read `file`.
enum class AsOrdinaryUser { succeeded, failed, unavailable };
inline AsOrdinaryUser as_ordinary_user(const QString& file, const std::function<bool()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        if (::access(QFile::encodeName(file).constData(), R_OK) != 0)
            ::_exit(2);
        ::_exit(work() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) == 2)
        return AsOrdinaryUser::unavailable;
    return WEXITSTATUS(status) == 0 ? AsOrdinaryUser::succeeded : AsOrdinaryUser::failed;
}
