#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <cups/cups.h>

#include <map>

#include <csignal>
#include <sys/prctl.h>

// A CUPS scheduler of the test's own, for printing against a real print queue:
// its own folders and socket in a fresh temporary folder, and queues whose
// backend keeps each job as a file. While it runs, this process and the tools
// it starts (lpadmin, cupsreject) reach it through CUPS_SERVER; the machine's
// own scheduler, if there is one, is never touched. The destructor stops it.
//
// problem() is empty while all is well; otherwise it says what went wrong,
// and what to install when CUPS itself is missing.
class PrivateCups {
public:
    PrivateCups() { start(); }
    ~PrivateCups() { stop(); }
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    const QString& problem() const { return problem_; }

    // Adds a queue that takes every job and keeps it; the default makes it
    // the printer that programs print on. `settings` go to lpadmin as they
    // are: a driver file (-P file.ppd), a default paper (-o media-default=...),
    // or the policy that asks for a password (-o printer-op-policy=password).
    bool add_queue(const QString& name, bool as_default, const QStringList& settings = {})
    {
        const QString jobs = QDir(folder_.path()).filePath(QStringLiteral("jobs/") + name);
        if (!QDir().mkpath(jobs))
            return fail(QStringLiteral("cannot make ") + jobs);
        if (!run(lpadmin_, QStringList{QStringLiteral("-p"), name, QStringLiteral("-E"), QStringLiteral("-v"),
                                       QStringLiteral("keepjob:") + jobs}
                               + settings))
            return false;
        if (!as_default)
            return true;
        // A default named in the environment goes before any lpoptions file.
        qputenv("LPDEST", name.toUtf8());
        return run(lpadmin_, {QStringLiteral("-d"), name});
    }

    // The queue refuses every job from now on, giving `reason`.
    bool reject_jobs(const QString& queue, const QString& reason)
    {
        return run(cupsreject_, {QStringLiteral("-r"), reason, queue});
    }

    // The files of the jobs the queue has kept, oldest first.
    QStringList jobs(const QString& queue) const
    {
        const QDir jobs(QDir(folder_.path()).filePath(QStringLiteral("jobs/") + queue));
        QStringList files;
        for (const QString& name : jobs.entryList({QStringLiteral("job-*")}, QDir::Files, QDir::Time | QDir::Reversed))
            if (!name.endsWith(QStringLiteral(".part")))
                files << jobs.filePath(name);
        return files;
    }

    // Waits until the queue has kept `count` jobs (a job goes to its backend
    // a moment after the queue took it).
    QStringList wait_for_jobs(const QString& queue, int count) const
    {
        // Whether or not they all come in time, the test looks at what is there.
        static_cast<void>(QTest::qWaitFor([&] { return jobs(queue).size() >= count; }, 20000));
        return jobs(queue);
    }

private:
    void start()
    {
        cupsd_ = find_program(QStringLiteral("cupsd"));
        lpadmin_ = find_program(QStringLiteral("lpadmin"));
        cupsreject_ = find_program(QStringLiteral("cupsreject"));
        const QString server_bin = cups_server_bin();
        if (cupsd_.isEmpty() || lpadmin_.isEmpty() || cupsreject_.isEmpty()
            || !QFile::exists(server_bin + QStringLiteral("/daemon/cups-exec"))) {
            fail(QStringLiteral("The printing tests need a CUPS scheduler and its tools (cupsd, lpadmin, "
                                "cupsreject): install the Debian packages cups-daemon and cups-client "
                                "(tools/install-deps.sh test does)."));
            return;
        }
        if (!folder_.isValid() || !write_setup(server_bin))
            return;
        const QString socket = path(QStringLiteral("cups.sock"));
        remember_and_set("CUPS_SERVER", socket.toUtf8());
        remember_and_set("CUPS_SERVERROOT", path(QStringLiteral("conf")).toUtf8());
        remember_and_set("LPDEST", QByteArray());
        remember_and_set("PRINTER", QByteArray());
        cupsSetServer(nullptr);  // libcups reads CUPS_SERVER again, and drops its old connection

        scheduler_.setProgram(cupsd_);
        scheduler_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), path(QStringLiteral("conf/cupsd.conf")),
                                 QStringLiteral("-s"), path(QStringLiteral("conf/cups-files.conf"))});
        // A test that dies (a crash, CTest's time limit) takes its scheduler with it.
        scheduler_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        scheduler_.setProcessChannelMode(QProcess::MergedChannels);
        scheduler_.setStandardOutputFile(path(QStringLiteral("log/cupsd.out")));
        scheduler_.start();
        if (!scheduler_.waitForStarted(10000)) {
            fail(QStringLiteral("cupsd did not start: ") + scheduler_.errorString());
            return;
        }
        // Ready once its socket takes a connection.
        const bool listening = QTest::qWaitFor(
            [&] {
                if (scheduler_.state() != QProcess::Running)
                    return true;
                QLocalSocket probe;
                probe.connectToServer(socket);
                return probe.waitForConnected(200);
            },
            20000);
        if (scheduler_.state() != QProcess::Running || !listening)
            fail(QStringLiteral("cupsd did not come up on its socket. Its log:\n") + log_tail());
    }

    void stop()
    {
        if (scheduler_.state() != QProcess::NotRunning) {
            scheduler_.terminate();
            if (!scheduler_.waitForFinished(10000)) {
                scheduler_.kill();
                scheduler_.waitForFinished(5000);
            }
        }
        for (const auto& [name, value] : saved_environment_) {
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
        }
        cupsSetServer(nullptr);
    }

    bool write_setup(const QString& server_bin)
    {
        for (const char* folder : {"conf", "bin/backend", "spool/tmp", "cache", "state", "log", "jobs"})
            if (!QDir().mkpath(path(QString::fromLatin1(folder))))
                return fail(QStringLiteral("cannot make ") + path(QString::fromLatin1(folder)));
        // The scheduler's helpers are the machine's; only the backend is ours.
        for (const char* helper : {"daemon", "filter", "notifier", "cgi-bin", "monitor", "driver"})
            QFile::link(server_bin + QLatin1Char('/') + QLatin1String(helper),
                        path(QStringLiteral("bin/")) + QLatin1String(helper));
        // A backend that only the owner may run runs as root, and may write here.
        const QByteArray backend =
            "#!/bin/sh\n"
            "# Keeps each job as the file job-NUMBER in the folder of its device URI.\n"
            "[ $# -eq 0 ] && { echo 'direct keepjob \"Unknown\" \"Keeps each job as a file\"'; exit 0; }\n"
            "folder=${DEVICE_URI#keepjob:}\n"
            "if [ $# -ge 6 ]; then cp \"$6\" \"$folder/job-$1.part\"; else cat >\"$folder/job-$1.part\"; fi\n"
            "mv \"$folder/job-$1.part\" \"$folder/job-$1\"\n";
        const QByteArray files_conf = "ServerRoot " + path(QStringLiteral("conf")).toUtf8() + "\n"
            + "ServerBin " + path(QStringLiteral("bin")).toUtf8() + "\n"
            + "RequestRoot " + path(QStringLiteral("spool")).toUtf8() + "\n"
            + "TempDir " + path(QStringLiteral("spool/tmp")).toUtf8() + "\n"
            + "CacheDir " + path(QStringLiteral("cache")).toUtf8() + "\n"
            + "StateDir " + path(QStringLiteral("state")).toUtf8() + "\n"
            + "AccessLog " + path(QStringLiteral("log/access_log")).toUtf8() + "\n"
            + "ErrorLog " + path(QStringLiteral("log/error_log")).toUtf8() + "\n"
            + "PageLog " + path(QStringLiteral("log/page_log")).toUtf8() + "\n"
            // No one is known by his process alone, so the password policy asks.
            + "PeerCred Off\n";
        // Anyone on this socket may do anything: it lives in a folder only we can enter.
        const QByteArray cupsd_conf = "Listen " + path(QStringLiteral("cups.sock")).toUtf8() + "\n"
            "LogLevel info\n"
            "Browsing No\n"
            "WebInterface No\n"
            "DefaultAuthType None\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n"
            // Jobs for a queue under this policy need the password of a user no one knows.
            "<Policy password>\n"
            "  <Limit Create-Job Print-Job Print-URI Validate-Job>\n"
            "    AuthType Basic\n    Require user quizzora-nobody\n    Order deny,allow\n"
            "  </Limit>\n"
            "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
            "</Policy>\n";
        return write(path(QStringLiteral("bin/backend/keepjob")), backend,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)
               && write(path(QStringLiteral("conf/cups-files.conf")), files_conf)
               && write(path(QStringLiteral("conf/cupsd.conf")), cupsd_conf);
    }

    bool write(const QString& file_path, const QByteArray& content,
               QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                   | QFile::ReadOther)
    {
        QFile file(file_path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            return fail(QStringLiteral("cannot write ") + file_path);
        file.close();
        return file.setPermissions(permissions) || fail(QStringLiteral("cannot set the permissions of ") + file_path);
    }

    // Runs one of the CUPS tools against this scheduler; false (and a problem) when it fails.
    bool run(const QString& program, const QStringList& arguments)
    {
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(program, arguments);
        if (!tool.waitForFinished(20000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return fail(QStringLiteral("%1 %2 failed: %3").arg(program, arguments.join(QLatin1Char(' ')),
                                                               QString::fromLocal8Bit(tool.readAll())));
        return true;
    }

    bool fail(const QString& what)
    {
        if (problem_.isEmpty())
            problem_ = what;
        return false;
    }

    void remember_and_set(const char* name, const QByteArray& value)
    {
        saved_environment_.emplace(QByteArray(name), qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
        if (value.isEmpty())
            qunsetenv(name);
        else
            qputenv(name, value);
    }

    QString log_tail() const
    {
        QFile log(path(QStringLiteral("log/error_log")));
        QFile out(path(QStringLiteral("log/cupsd.out")));
        const QByteArray text = (log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray())
                                + (out.open(QIODevice::ReadOnly) ? out.readAll() : QByteArray());
        return QString::fromLocal8Bit(text.right(3000));
    }

    QString path(const QString& name) const { return QDir(folder_.path()).filePath(name); }

    static QString find_program(const QString& name)
    {
        const QString found = QStandardPaths::findExecutable(name);
        return !found.isEmpty() ? found
                                : QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"),
                                                                        QStringLiteral("/usr/local/sbin"),
                                                                        QStringLiteral("/sbin")});
    }

    // Where the machine's CUPS keeps its helper programs.
    static QString cups_server_bin()
    {
        QProcess config;
        config.start(QStringLiteral("cups-config"), {QStringLiteral("--serverbin")});
        if (config.waitForFinished(10000) && config.exitCode() == 0) {
            const QString answer = QString::fromLocal8Bit(config.readAllStandardOutput()).trimmed();
            if (!answer.isEmpty())
                return answer;
        }
        return QStringLiteral("/usr/lib/cups");
    }

    // A short folder name, since a socket's path may not be long.
    QTemporaryDir folder_{QStringLiteral("/tmp/quizzora-cups-XXXXXX")};
    QProcess scheduler_;
    QString cupsd_, lpadmin_, cupsreject_;
    std::map<QByteArray, QByteArray> saved_environment_;
    QString problem_;
};
