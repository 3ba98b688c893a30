#include "Monkey.h"

#include "Boxes.h"
#include "Describe.h"
#include "Input.h"
#include "Printer.h"
#include "RandomText.h"
#include "System.h"
#include "Trail.h"
#include "Watchdog.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace monkey {

namespace {

struct Settings {
    int seconds = 4;
    int hangSeconds = 20;
    QList<unsigned> seeds = {1, 2, 3};
};

int envNumber(const char* name, int fallback)
{
    bool ok = false;
    int v = qEnvironmentVariableIntValue(name, &ok);
    return ok && v > 0 ? v : fallback;
}

Settings readSettings()
{
    Settings s;
    s.seconds = envNumber("ORR_MONKEY_SECONDS", s.seconds);
    s.hangSeconds = envNumber("ORR_MONKEY_HANG_SECONDS", s.hangSeconds);
    const QString list = qEnvironmentVariable("ORR_MONKEY_SEEDS");
    QList<unsigned> seeds;
    for (const QString& part : list.split(',', Qt::SkipEmptyParts)) {
        const QStringList range = part.split('-');
        const unsigned from = range[0].trimmed().toUInt();
        const unsigned to = range.size() > 1 ? range[1].trimmed().toUInt() : from;
        for (unsigned k = from; k <= to && seeds.size() < 100000; ++k) seeds << k;
    }
    if (!seeds.isEmpty()) s.seeds = seeds;
    return s;
}

// The toolkit's warnings: the first few of a seed are shown, the rest
// counted, so that a program that warns in a loop does not flood the log.
int qtMessages = 0;
void limitMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
        std::abort();
    }
    // The offscreen platform says what it cannot do (raise, grab); that is
    // not the program's doing.
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    if (++qtMessages <= 20) std::fprintf(stderr, "%s\n", qPrintable(text));
}

// What the program's folder holds: the help file and the example sets of the
// build, a few broken data files, and files standing in for some of the
// suite's programs, so that the launcher finds some and misses others.
void fillFolder(const QString& folder, std::mt19937& rng)
{
    const QDir bin(QStringLiteral(ORRERIUM_BIN_DIR));
    QByteArray someSet;
    for (const QString& f : bin.entryList({QStringLiteral("*.dat"), QStringLiteral("*.rcc")}, QDir::Files)) {
        QFile::copy(bin.filePath(f), QDir(folder).filePath(f));
        if (f.endsWith(QLatin1String(".dat"))) {
            QFile in(bin.filePath(f));
            if (in.open(QIODevice::ReadOnly)) someSet = in.readAll();
        }
    }
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile out(QDir(folder).filePath(QString::fromLatin1(name)));
        if (out.open(QIODevice::WriteOnly)) out.write(bytes);
    };
    QByteArray junk;
    for (int i = static_cast<int>(rng() % 3000); i > 0; --i) junk += static_cast<char>(rng() % 256);
    write("junk.dat", junk);
    write("empty.dat", QByteArray());
    write("cut.dat", someSet.left(static_cast<int>(rng() % (someSet.size() + 1))));
    static const char* const Programs[] = {"double", "three", "circumbin", "multorb", "ellipsolaw", "arealaw",
                                           "harmolaw", "velocurve", "missile", "precess", "thrustorb"};
    for (const char* p : Programs)
        if (rng() % 2) write(p, QByteArray());
}

// The first text box or label on the screen that shows a non-finite number.
QString nonFiniteOnScreen()
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (!w->isVisible()) continue;
        QString text;
        if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
        else if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        else continue;
        if (ShowsNonFinite(text))
            return QStringLiteral("%1 shows \"%2\"").arg(QString::fromUtf8(Describe(w)), text);
    }
    return QString();
}

struct SeedResult {
    long steps = 0;
    int sessions = 0;
    int endedByProgram = 0;
    int boxes = 0;
    int started = 0;
    int pdfs = 0;
    QString failure;
};

SeedResult runSeed(const ProgramUnderTest& program, unsigned seed, int seconds, Watchdog& dog)
{
    SeedResult r;
    std::mt19937 rng(seed);
    QTemporaryDir dir;
    const QString folder = dir.path();
    fillFolder(folder, rng);
    orr::SetProgramFolder(folder);
    QDir::setCurrent(folder);
    orr::Printer::instance().usePdf(folder);
    orr::SetProgramStarter([&](const QString& path) {
        Note("program started: %s", qPrintable(QFileInfo(path).fileName()));
        if (QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath() && r.failure.isEmpty())
            r.failure = QStringLiteral("a program was started outside the program folder: ") + path;
        ++r.started;
        return true;
    });
    RandomBoxes boxes(rng, folder);
    RandomInput input(rng);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();

    QElapsedTimer clock;
    clock.start();
    const qint64 budget = seconds * 1000LL;
    while (clock.elapsed() < budget && r.failure.isEmpty()) {
        ++r.sessions;
        SetTrailHeader("%s: seed %u, start %d (repeat with ORR_MONKEY_SEEDS=%u ORR_MONKEY_SECONDS=%d)",
                       name.constData(), seed, r.sessions, seed, seconds);
        const QString commandLine = program.commandLines[static_cast<int>(rng() % program.commandLines.size())];
        Note("start with the command line \"%s\"", qPrintable(commandLine));
        dog.Beat();
        std::shared_ptr<void> held = program.start(commandLine);
        dog.Beat();

        bool ending = false;
        int depth = 0;
        int wait = 0;
        // One chain of steps. Each step is a timer of its own, so that the
        // next step can run inside a wait for events that the step started
        // (a context menu, a running print job), as the user's next input
        // would; a timer is never run again inside its own handler.
        QObject session;
        bool pending = false;
        std::function<void()> stepOnce;
        auto schedule = [&](int ms) {
            if (pending) return;
            pending = true;
            QTimer::singleShot(ms, &session, [&] {
                pending = false;
                if (stepOnce) stepOnce();
            });
        };
        stepOnce = [&] {
            if (r.failure.isEmpty()) {
                QString shown = nonFiniteOnScreen();
                if (shown.isEmpty() && !boxes.nonFinite().isEmpty())
                    shown = QStringLiteral("a message shows \"%1\"").arg(boxes.nonFinite());
                if (!shown.isEmpty()) r.failure = QStringLiteral("non-finite number: ") + shown;
            }
            if (!ending && (!r.failure.isEmpty() || clock.elapsed() >= budget)) {
                ending = true;
                Note("%s: the event loop is told to end", r.failure.isEmpty() ? "time is up" : "failure");
                dog.EndExpected();
                QCoreApplication::exit(0);
            }
            if (boxes.open() || Settling() || depth >= 3) {
                schedule(5);
                return;
            }
            schedule(wait);
            ++depth;
            wait = input.Step();
            --depth;
            ++r.steps;
        };
        schedule(0);
        QApplication::exec();
        stepOnce = nullptr;
        if (!ending) {
            ++r.endedByProgram;
            Note("the program ended itself");
        }
        held.reset();
        // What outlives the program (windows made once per process) is put
        // away as at the end of a process.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().EndDoc();
        dog.SessionEnded();
    }
    r.boxes = boxes.asked();
    r.pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size();
    if (!r.failure.isEmpty()) r.failure += QStringLiteral("\n") + QString::fromStdString(TrailText());
    orr::SetProgramStarter(nullptr);
    orr::SetProgramFolder(QString());
    QDir::setCurrent(QDir::tempPath());
    return r;
}

} // namespace

void RunSeeds(const ProgramUnderTest& program)
{
    const Settings s = readSettings();
    InstallCrashReport();
    Watchdog dog(s.hangSeconds);
    QtMessageHandler previous = qInstallMessageHandler(limitMessages);
    const QByteArray name = QCoreApplication::applicationName().toUtf8();
    long steps = 0;
    for (unsigned seed : s.seeds) {
        qtMessages = 0;
        SeedResult r = runSeed(program, seed, s.seconds, dog);
        steps += r.steps;
        std::printf("%s seed %u: %ld steps, %d starts (%d ended by the program), %d boxes, %d programs started, "
                    "%d PDF files%s\n",
                    name.constData(), seed, r.steps, r.sessions, r.endedByProgram, r.boxes, r.started, r.pdfs,
                    qtMessages > 20 ? qPrintable(QStringLiteral(", %1 toolkit messages").arg(qtMessages)) : "");
        std::fflush(stdout);
        EXPECT_TRUE(r.failure.isEmpty()) << "seed " << seed << ": " << r.failure.toStdString();
    }
    std::printf("%s: %lld seeds of %d s, %ld steps\n", name.constData(), static_cast<long long>(s.seeds.size()),
                s.seconds, steps);
    qInstallMessageHandler(previous);
}

} // namespace monkey
