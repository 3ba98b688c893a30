#include "System.h"

#include "BeepAction.h"
#include "Printer.h"
#include "Twips.h"
#include "WindowPlacement.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>
#include <clocale>
#include <vector>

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
struct EndAction {
    QPointer<QObject> owner;
    std::function<void()> action;
};
std::vector<EndAction>& endActions()
{
    static std::vector<EndAction> a;
    return a;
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
} // namespace

void InitProgram(QApplication& app, const QString& name)
{
    app.setApplicationName(name);
    // The application object has set the C library's locale from the
    // environment; its numbers go back to a decimal point. Our own number
    // code never asks the C library (it says which separator it means), so
    // this only keeps any other text-number conversion off the user's comma.
    // The toolkit's locale still follows the user, and with it the
    // decimal-comma test and what the boxes show.
    std::setlocale(LC_NUMERIC, "C");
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
    InstallWindowPlacement(app);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] {
        for (const EndAction& e : endActions())
            if (e.owner) e.action();
        Printer& printer = Printer::instance();
        if (printer.documentOpen() || printer.sheetsKept()) printer.EndAtProgramEnd();
    });
}

void AtProgramEnd(QObject* owner, std::function<void()> action)
{
    auto& list = endActions();
    std::erase_if(list, [](const EndAction& e) { return !e.owner; });
    list.push_back({owner, std::move(action)});
}

QString ProgramFolder()
{
    if (!folderOverride().isEmpty()) return folderOverride();
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString& folder) { folderOverride() = folder; }

void MakeProgramFolderCurrent() { QDir::setCurrent(ProgramFolder()); }

bool ProgramFileExists(const QString& name)
{
    QFileInfo fi(QDir(ProgramFolder()).filePath(name));
    return fi.exists() && fi.isFile();
}

StartResult StartProgram(const QString& name, const QStringList& allowedNames)
{
    // The list comes from the caller; a name in it still may not lead out of
    // the program folder.
    const bool plain = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
                       !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'));
    if (!plain || !allowedNames.contains(name)) return StartResult::Refused;
    if (!ProgramFileExists(name)) return StartResult::NotFound;
    QString path = QDir(ProgramFolder()).filePath(name);
    if (programStarter()) return programStarter()(path) ? StartResult::Started : StartResult::NotFound;
    return QProcess::startDetached(path, {}, ProgramFolder()) ? StartResult::Started : StartResult::NotFound;
}

void SetProgramStarter(ProgramStarter starter) { programStarter() = std::move(starter); }

long ScreenWidth()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return pxToTwips(s ? s->availableGeometry().width() : 800);
}

long ScreenHeight()
{
    QScreen* s = QGuiApplication::primaryScreen();
    return pxToTwips(s ? s->availableGeometry().height() : 600);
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

namespace {
std::function<void()>& beepAction()
{
    static std::function<void()> a;
    return a;
}
} // namespace

void Beep()
{
    if (beepAction()) beepAction()();
    else QApplication::beep();
}

void SetBeepAction(std::function<void()> action) { beepAction() = std::move(action); }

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
