// Folders the test process cannot write, for the tests of where printed
// files go: a program's folder made read-only, and a home folder in which the
// documents folder can or cannot be made. A folder's mode does not stop root,
// so a test that runs as root takes an unprivileged user's rights while it
// writes (Unprivileged).
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <sys/stat.h>
#include <unistd.h>

// While it lives, the process's file rights are those of the user "nobody"
// where the test runs as root; nothing changes otherwise.
class Unprivileged {
public:
    Unprivileged()
    {
        if (::geteuid() == 0) dropped_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
    }
    ~Unprivileged()
    {
        if (dropped_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
    }
    Unprivileged(const Unprivileged&) = delete;
    Unprivileged& operator=(const Unprivileged&) = delete;

private:
    bool dropped_ = false;
};

// True when a file can be made in `folder` with the rights in force (a
// machine may not let the tests give up root's rights).
inline bool CanWriteIn(const QString& folder)
{
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("probe-XXXXXX")));
    return probe.open();
}

// A read-only program folder and a home folder (writable or not) that the
// user's documents folder is looked up in while this lives.
class ReadOnlyProgramFolder {
public:
    explicit ReadOnlyProgramFolder(bool homeWritable)
    {
        ::chmod(QFile::encodeName(root_.path()).constData(), 0755);
        program = QDir(root_.path()).filePath(QStringLiteral("program"));
        home = QDir(root_.path()).filePath(QStringLiteral("home"));
        QDir().mkpath(program);
        QDir().mkpath(home);
        ::chmod(QFile::encodeName(program).constData(), 0555);
        ::chmod(QFile::encodeName(home).constData(), homeWritable ? 0777 : 0555);
        savedHome_ = qgetenv("HOME");
        savedConfig_ = qgetenv("XDG_CONFIG_HOME");
        hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(root_.path()).filePath(QStringLiteral("config"))));
    }
    ~ReadOnlyProgramFolder()
    {
        qputenv("HOME", savedHome_);
        if (hadConfig_) qputenv("XDG_CONFIG_HOME", savedConfig_);
        else qunsetenv("XDG_CONFIG_HOME");
        ::chmod(QFile::encodeName(program).constData(), 0755);
        ::chmod(QFile::encodeName(home).constData(), 0755);
    }
    QString documents() const { return QDir(home).filePath(QStringLiteral("Documents")); }
    // Every file in the two folders.
    QStringList files() const
    {
        QStringList all;
        for (const QString& dir : {program, documents()})
            for (const QString& f : QDir(dir).entryList(QDir::Files | QDir::Hidden)) all << QDir(dir).filePath(f);
        return all;
    }

    QString program, home;

private:
    QTemporaryDir root_;
    QByteArray savedHome_, savedConfig_;
    bool hadConfig_ = false;
};
