// Ending a program: File > Exit in any of its windows, or the close box of a
// main window, ends the event loop, whatever else is on the screen, also
// after the example library asked whether to save its changed set.
#include "PrintedPage.h"

#include "CircumbinProgram.h"
#include "Examples.h"
#include "CircumbinSettings.h"
#include "PrintJobHost.h"
#include "PrintSet.h"
#include "Printer.h"
#include "ThreeExamples.h"
#include "ThreeProgram.h"
#include "ViewSet.h"
#include "ViewWindow.h"
#include "settings/Form_Settings.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The close box of the window system.
void closeBox(QWidget* w)
{
    QCloseEvent e;
    QSpontaneKeyEvent::setSpontaneous(&e);
    // Delivered as the window system delivers it (sending would mark it as the program's own).
    QCoreApplication::instance()->notify(w, &e);
}

// File > Exit of a window's menu bar.
QAction* fileExit(QMainWindow& w)
{
    for (QAction* menu : w.menuBar()->actions()) {
        if (menu->text() != QStringLiteral("&File") || !menu->menu()) continue;
        for (QAction* item : menu->menu()->actions())
            if (item->text() == QStringLiteral("E&xit")) return item;
    }
    return nullptr;
}

// Runs the program's event loop with `act` as its first event. True when the
// loop ended by itself with code 0; a loop still running after a few seconds
// is ended here and counts as false.
bool EndsTheEventLoop(const std::function<void()>& act)
{
    bool stillRunning = false;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        stillRunning = true;
        QCoreApplication::exit(1);
    });
    watchdog.start(3000);
    QTimer::singleShot(0, act);
    const int code = QApplication::exec();
    return !stillRunning && code == 0;
}

enum class Way { SettingsExit, SettingsExitTwice, ViewExit, SettingsCloseBox, ViewCloseBox, ExitFromViewBehindSettings };
enum class Shown { StartUp, LibraryWithChangedSet, PrintDialog, SettingsHidden };

struct Case {
    Way way;
    Shown shown;
    const char* what;
};

const Case Cases[] = {
    {Way::SettingsExit, Shown::StartUp, "File > Exit in the settings window"},
    {Way::SettingsExitTwice, Shown::StartUp, "File > Exit in the settings window, twice"},
    {Way::ViewExit, Shown::StartUp, "File > Exit in the view window"},
    {Way::ExitFromViewBehindSettings, Shown::StartUp, "the view window's context Exit"},
    {Way::SettingsCloseBox, Shown::StartUp, "the settings window's close box"},
    {Way::ViewCloseBox, Shown::StartUp, "the view window's close box"},
    {Way::SettingsExit, Shown::LibraryWithChangedSet, "Exit after the save question of the library"},
    {Way::ViewExit, Shown::LibraryWithChangedSet, "Exit in the view window after the save question"},
    {Way::SettingsExit, Shown::PrintDialog, "Exit in the settings window beside the print dialog"},
    {Way::ViewExit, Shown::SettingsHidden, "Exit in the view window alone"},
};

// Printing into PDF files in a fresh folder, with the questions of the
// Print item answered Yes.
struct PrintingIntoFolder {
    QTemporaryDir folder;
    ScriptedBoxes boxes;
    PrintingIntoFolder()
    {
        orr::Printer::instance().usePdf(folder.path());
        boxes.answers[QStringLiteral("The hard copy will display")] = orr::vbYes;
        boxes.answers[QStringLiteral("To print out the trajectory")] = orr::vbYes;
    }
};

// One program started as the user starts it, printing into PDF files, with
// the windows of `shown` on the screen, then ended the `way` given.
template <class Program>
void EndProgram(const Case& c)
{
    SCOPED_TRACE(c.what);
    PrintingIntoFolder printing;
    ScriptedBoxes& boxes = printing.boxes;
    // The save question of a changed set: not saved.
    boxes.answers[QStringLiteral("You have changed the custom set")] = orr::vbNo;

    auto program = std::make_unique<Program>();
    program->Main(QString());
    auto& settings = *program->Settings;
    orr::frames::ViewWindow& view = *program->Views->chosen();
    ASSERT_TRUE(settings.isVisible());
    ASSERT_TRUE(view.isVisible());

    switch (c.shown) {
    case Shown::StartUp: break;
    case Shown::LibraryWithChangedSet:
        program->ExamplesWindow->Show();
        ASSERT_TRUE(program->ExamplesWindow->IsLoaded());
        program->ExamplesWindow->Dirty = true;
        break;
    case Shown::PrintDialog:
        view.Mnu_Print_Click();
        ASSERT_TRUE(program->PrintJob->Dialog().isVisible());
        break;
    case Shown::SettingsHidden: settings.hide(); break;
    }

    QAction* settingsExit = fileExit(settings);
    ASSERT_NE(settingsExit, nullptr);
    const bool ended = EndsTheEventLoop([&] {
        switch (c.way) {
        case Way::SettingsExit: settingsExit->trigger(); break;
        case Way::SettingsExitTwice:
            settingsExit->trigger();
            settingsExit->trigger();
            break;
        case Way::ViewExit: view.Mnu_Exit->trigger(); break;
        case Way::ExitFromViewBehindSettings: view.Menu_Exit->trigger(); break;
        case Way::SettingsCloseBox: closeBox(&settings); break;
        case Way::ViewCloseBox: closeBox(&view); break;
        }
    });
    EXPECT_TRUE(ended);
    if (c.shown == Shown::LibraryWithChangedSet) {
        EXPECT_EQ(boxes.count(QStringLiteral("You have changed the custom set")), 1);
    }
    program.reset();
    if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
}

// A figure printed and left on the sheet, then File > Exit in the settings
// window: the program asks whether to send the figures before it ends, with
// the dialog closed (a copy that keeps the sheet) or still open beside it.
template <class Program>
void EndWithAFigureOnTheSheet(bool closeDialog)
{
    struct Case {
        int answer;
        bool ended;
        int pdfs;
    };
    const Case cases[] = {
        {orr::vbYes, true, 1},     // sent, and named to the user
        {orr::vbNo, true, 0},      // dropped, as the user said
        {orr::vbCancel, false, 0}, // the program goes on, the sheet kept
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        PrintingIntoFolder printing;
        ScriptedBoxes& boxes = printing.boxes;
        const QString folder = printing.folder.path();
        boxes.answers[QStringLiteral("The figures on the sheet have not been sent")] = c.answer;

        auto program = std::make_unique<Program>();
        program->Main(QString());
        orr::frames::ViewWindow& view = *program->Views->chosen();
        for (int i = 0; i < 50; ++i) view.AdvanceAnimation();
        view.Mnu_Print_Click();
        printjob::PrintSet& dialog = program->PrintJob->Dialog();
        dialog.Command_Print_Click();
        ASSERT_TRUE(program->PrintJob->Hooks.PictureStored);
        if (closeDialog) {
            dialog.close();
            ASSERT_FALSE(dialog.isVisible());
            ASSERT_TRUE(program->PrintJob->Hooks.PictureStored);
        }
        boxes.calls.clear();

        QAction* exit = fileExit(*program->Settings);
        ASSERT_NE(exit, nullptr);
        // The sheet as Exit left it (a loop that goes on is ended by the
        // test, and the application's own end sends what is left).
        bool documentOpen = false, stored = false;
        qsizetype pdfs = -1;
        EXPECT_EQ(EndsTheEventLoop([&] {
                      exit->trigger();
                      documentOpen = orr::Printer::instance().documentOpen();
                      stored = program->PrintJob->Hooks.PictureStored;
                      pdfs = QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files).size();
                  }),
                  c.ended);
        const orr::BoxCall* asked = boxes.find(QStringLiteral("The figures on the sheet have not been sent"));
        ASSERT_NE(asked, nullptr);
        EXPECT_EQ(asked->text, "The figures on the sheet have not been sent to the printer.\nSend them now?  (No "
                               "discards them.)");
        EXPECT_EQ(asked->style, orr::vbYesNoCancel + orr::vbQuestion);
        EXPECT_EQ(boxes.count(QStringLiteral("The figures on the sheet")), 1);
        EXPECT_EQ(pdfs, c.pdfs);
        EXPECT_EQ(documentOpen, !c.ended);
        EXPECT_EQ(stored, !c.ended);
        program.reset();
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }
}

} // namespace

TEST(EndingTheProgram, ThreeAsksBeforeSendingTheFiguresKeptOnTheSheet)
{
    EndWithAFigureOnTheSheet<three::ThreeProgram>(true);
}

TEST(EndingTheProgram, CircumbinAsksBeforeSendingTheFiguresBesideTheOpenDialog)
{
    EndWithAFigureOnTheSheet<circumbin::CircumbinProgram>(false);
}

TEST(EndingTheProgram, CircumbinEndsFromEveryWindow)
{
    for (const Case& c : Cases) EndProgram<circumbin::CircumbinProgram>(c);
}

TEST(EndingTheProgram, ThreeEndsFromEveryWindow)
{
    for (const Case& c : Cases) EndProgram<three::ThreeProgram>(c);
}
