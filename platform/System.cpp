#include "System.h"

#include "Printer.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>

namespace orr {

namespace {
QString& folderOverride()
{
    static QString f;
    return f;
}
int& hourglassDepth()
{
    static int d = 0;
    return d;
}
uint32_t& rndState()
{
    static uint32_t s = 327680;
    return s;
}
ProgramStarter& programStarter()
{
    static ProgramStarter s;
    return s;
}
const char* const SuitePrograms[] = {"double", "three", "circumbin", "multorb", "ellipsolaw", "arealaw",
                                     "harmolaw", "velocurve", "missile", "precess", "thrustorb"};
} // namespace

void InitProgram(QApplication& app, const QString& name)
{
    app.setApplicationName(name);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    for (auto sans : {"MS Sans Serif", "Microsoft Sans Serif", "Tahoma"})
        QFont::insertSubstitution(QString::fromLatin1(sans), QStringLiteral("Liberation Sans"));
    // The windows are laid out in twips for the small system font of their
    // time; the same face and size keep every caption inside its control.
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setPointSizeF(8.25);
    app.setFont(base);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        if (Printer::instance().documentOpen()) Printer::instance().EndDoc();
    });
}

QString ProgramFolder()
{
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { folderOverride() = folder; }

void MakeProgramFolderCurrent() { QDir::setCurrent(ProgramFolder()); }

bool IsSuiteProgram(const QString& name)
{
    for (auto p : SuitePrograms)
        if (name == QLatin1String(p)) return true;
    return false;
}

bool ProgramFileExists(const QString& name)
{
    QFileInfo fi(QDir(ProgramFolder()).filePath(name));
    return fi.exists() && fi.isFile();
}

StartResult StartProgram(const QString& name)
{
    if (!IsSuiteProgram(name)) return StartResult::Refused;
    if (!ProgramFileExists(name)) return StartResult::NotFound;
    QString path = QDir(ProgramFolder()).filePath(name);
    if (programStarter()) return programStarter()(path) ? StartResult::Started : StartResult::NotFound;
    return QProcess::startDetached(path, {}, ProgramFolder()) ? StartResult::Started : StartResult::NotFound;
}

void SetProgramStarter(ProgramStarter starter) { programStarter() = std::move(starter); }

long ScreenWidth()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<long>(s->availableGeometry().width()) * 15 : 800L * 15;
}

long ScreenHeight()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return s ? static_cast<long>(s->availableGeometry().height()) * 15 : 600L * 15;
}

void Hourglass(bool on)
{
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++hourglassDepth();
    } else if (hourglassDepth() > 0) {
        QApplication::restoreOverrideCursor();
        --hourglassDepth();
    }
}

void Beep() { QApplication::beep(); }

void DoEvents() { QCoreApplication::processEvents(); }

double Rnd()
{
    // A 24-bit linear congruential generator with a fixed start.
    uint32_t& s = rndState();
    s = (s * 1140671485u + 12820163u) & 0xFFFFFFu;
    return s / 16777216.0;
}

void ResetRnd() { rndState() = 327680; }

} // namespace orr
