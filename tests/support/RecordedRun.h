// A recording program's run with its print dialog shown by its "&Print"
// item and its printer writing PDF files into a fresh folder. `Run` is the
// program's window-test fixture (it has `program` and `w`).
#pragma once

#include "PrintSet.h"
#include "Printer.h"

#include <QApplication>
#include <QDir>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

template <class Run>
struct RecordedRun : Run {
    QTemporaryDir folder;
    printjob::PrintSet* dlg = nullptr;

    explicit RecordedRun(const QString& commandLine = QString()) : Run(commandLine)
    {
        orr::Printer::instance().usePdf(folder.path());
        dlg = this->program->PrintJob.get();
        this->w->Mnu_Print_Click();
        QApplication::processEvents();
    }
    ~RecordedRun()
    {
        if (orr::Printer::instance().documentOpen()) orr::Printer::instance().KillDoc();
    }
    printjob::PrintHooks& hooks() { return this->program->Hooks; }
    // The figure's rectangle on the page, as the dialog gives it to the program.
    QRect figure() { return {hooks().PrintLeft, hooks().PrintTop, hooks().PrintWidth, hooks().PrintHeight}; }
    QString file(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QStringList pdfs() const { return QDir(folder.path()).entryList({"*.pdf"}, QDir::Files); }
    // Files an interrupted write would leave behind.
    QStringList leftovers() const { return QDir(folder.path()).entryList({"*~", "*.part*"}, QDir::Files); }
};

// After the program has ended: no figure is being recorded, no data file is
// open, the printer holds no document and no half-written file stays behind.
template <class Recorded>
void ExpectNothingLeftOpen(Recorded& r)
{
    EXPECT_FALSE(r.hooks().Printing);
    EXPECT_EQ(r.hooks().DataRows, nullptr);
    EXPECT_FALSE(orr::Printer::instance().documentOpen());
    EXPECT_TRUE(r.leftovers().isEmpty()) << r.leftovers().join(" ").toStdString();
}

// The dialog belongs to the window it records from: a window of its own,
// parented to that window so that the window manager keeps it above it, and
// not modal, so that the window keeps its keys for Go and Pause.
inline void ExpectDialogOwnedBy(QWidget& dialog, QWidget& window)
{
    EXPECT_TRUE(dialog.isWindow());
    EXPECT_EQ(dialog.windowType(), Qt::Dialog);
    EXPECT_EQ(dialog.parentWidget(), &window);
    EXPECT_FALSE(dialog.isModal());
    if (dialog.isVisible() && window.windowHandle()) {
        ASSERT_NE(dialog.windowHandle(), nullptr);
        EXPECT_EQ(dialog.windowHandle()->transientParent(), window.windowHandle());
    }
}
