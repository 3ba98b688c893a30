/*
 * Loads the help pages from a resource file in the program folder, shows them in one shared help
 * window, and sends F1 there through one application-wide key filter. ShowHelp registers the file
 * only when its path differs from the last one registered. It creates the window on first use; the
 * window deletes itself on close, after which the guarded pointer reads null and a new one is
 * made. InstallHelpKey stores, for each top-level window, a callback that gives the current topic.
 */
#include "Help.h"

#include "Dialogs.h"
#include "System.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QResource>
#include <QTextBrowser>
#include <QToolBar>

namespace orr {

const char* const HelpFileName = "Orrerium.rcc";

namespace {

class HelpWindow : public QMainWindow {
public:
    HelpWindow()
    {
        setWindowTitle(QStringLiteral("Orrerium Help"));
        browser = new QTextBrowser(this);
        browser->setOpenExternalLinks(false);
        browser->setSearchPaths({QStringLiteral(":/help")});
        setCentralWidget(browser);
        QToolBar* bar = addToolBar(QStringLiteral("Navigation"));
        bar->setMovable(false);
        bar->addAction(QStringLiteral("&Contents"), [this] { showTopic(0); });
        bar->addAction(QStringLiteral("&Back"), browser, &QTextBrowser::backward);
        bar->addAction(QStringLiteral("&Forward"), browser, &QTextBrowser::forward);
        resize(720, 560);
    }
    void showTopic(int t)
    {
        // A topic with no page falls back to page 0, and topic records 0, so ShownHelpTopic
        // reports the page actually shown.
        QString page = QStringLiteral(":/help/%1.html").arg(t);
        if (!QFile::exists(page)) {
            t = 0;
            page = QStringLiteral(":/help/0.html");
        }
        topic = t;
        // ":/help/3.html" becomes "qrc:/help/3.html", the URL form that resolves inside the
        // registered resource.
        browser->setSource(QUrl(QStringLiteral("qrc") + page));
    }
    QTextBrowser* browser;
    int topic = -1;
};

QPointer<HelpWindow>& helpWindow()
{
    static QPointer<HelpWindow> w;
    return w;
}

QString& registeredFile()
{
    static QString f;
    return f;
}

class HelpKeyFilter : public QObject {
public:
    QHash<QWidget*, std::function<int()>> topics;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_F1) {
            if (auto* w = qobject_cast<QWidget*>(o)) {
                // Looking up the key's widget by its top-level window lets F1 pressed in any child
                // control find the window's entry.
                auto it = topics.find(w->window());
                if (it != topics.end()) {
                    ShowHelp((*it)());
                    // Returning true consumes the key, so the focused widget does not also handle
                    // F1.
                    return true;
                }
            }
        }
        return false;
    }
};

HelpKeyFilter& keyFilter()
{
    // Created and installed on the application once, on first use, so it sees key presses sent to
    // every object.
    static HelpKeyFilter* f = [] {
        auto* filter = new HelpKeyFilter;
        qApp->installEventFilter(filter);
        return filter;
    }();
    return *f;
}

} // namespace

QString HelpFilePath() { return QDir(ProgramFolder()).filePath(QString::fromLatin1(HelpFileName)); }

bool HelpFileExists() { return QFile::exists(HelpFilePath()); }

bool ShowHelp(int topic)
{
    QString path = HelpFilePath();
    if (registeredFile() != path) {
        // The old file is dropped and the name cleared before the new path is tried, so a failure
        // leaves nothing registered and the next call tries again.
        if (!registeredFile().isEmpty()) QResource::unregisterResource(registeredFile());
        registeredFile().clear();
        if (!QFile::exists(path) || !QResource::registerResource(path)) {
            MsgBox(QStringLiteral("The help file ") + QString::fromLatin1(HelpFileName) + QStringLiteral(" was not found."),
                   vbExclamation, QCoreApplication::applicationName());
            return false;
        }
        registeredFile() = path;
    }
    if (!helpWindow()) {
        helpWindow() = new HelpWindow;
        helpWindow()->setAttribute(Qt::WA_DeleteOnClose);
    }
    helpWindow()->showTopic(topic);
    helpWindow()->showNormal();
    helpWindow()->raise();
    helpWindow()->activateWindow();
    return true;
}

int ShownHelpTopic() { return helpWindow() && helpWindow()->isVisible() ? helpWindow()->topic : -1; }

void InstallHelpKey(QWidget* window, std::function<int()> topic)
{
    HelpKeyFilter& f = keyFilter();
    f.topics.insert(window, std::move(topic));
    // Removing the entry on destruction keeps a deleted window out of the lookup.
    QObject::connect(window, &QObject::destroyed, [window] { keyFilter().topics.remove(window); });
}

void SendHelpKey(QWidget* window)
{
    // Sent synchronously, so the application filter handles it before this call returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
}

} // namespace orr
