// The example library as thrustorb carries it: applying an example through
// the main window's hook, Create refused before a flight was seen and
// storing the program's state, and a hand-edited set refused on apply.
#include "Help.h"
#include "ThrustorbFixture.h"
#include "Unwritable.h"

#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTextStream>
#include <gtest/gtest.h>

using namespace thr;

TEST(ThrustorbExamplesWindow, ApplyingAnExampleSetsTheFlightUp)
{
    ThrustorbRun r;
    r.w->Mnu_Examples_Click();
    auto* ex = r.program->Examples.get();
    ASSERT_TRUE(ex->isVisible());
    ASSERT_EQ(ex->List1->count(), 4);
    EXPECT_EQ(ex->windowTitle(), "Orbital Maneuvers -- Examples");
    ex->List1->setCurrentRow(2);
    ex->List1_Click();
    ex->Command_OK_Click();
    EXPECT_EQ(r.m->LastManeuver(), 0);
    EXPECT_EQ(r.ListLines(), QStringList{"0.010     0.100     Forward"});
    EXPECT_TRUE(r.m->TimeMarks);
    EXPECT_TRUE(r.w->Mnu_Marks->isChecked());
    EXPECT_TRUE(r.m->RelShown);
    EXPECT_FALSE(r.m->RelLocal);
    EXPECT_TRUE(r.rel->isVisible());
    EXPECT_TRUE(r.w->Option_Reproduce->isChecked());
    EXPECT_TRUE(r.m->ExtentsKnown);
    // The dialog stays shown after an apply.
    EXPECT_TRUE(ex->isVisible());
}

TEST(ThrustorbExamplesWindow, CreateNeedsAFlightAndStoresTheTimetable)
{
    ThrustorbRun r;
    auto* ex = r.program->Examples.get();
    r.w->Mnu_Examples_Click();
    // After the view was scaled from the maximal height nothing is known yet.
    r.w->ComputeDefaultScale();
    ex->Mnu_Create_Click();
    EXPECT_EQ(r.boxes.count("In order to write down this example"), 1);
    EXPECT_EQ(ex->List1->count(), 4);

    // A timetable of 23 maneuvers: the example and the program keep 20.
    r.m->ExtentsKnown = true;
    while (r.m->LastManeuver() < 22) r.m->Maneuvers.push_back({-1, Up, true, 0.01});
    r.w->FillManeuverList();
    r.boxes.text = "Twenty";
    ex->Mnu_Create_Click();
    EXPECT_TRUE(ex->CustomMode);
    ASSERT_EQ(ex->ExampleRecords.size(), 5u);
    EXPECT_EQ(ex->ExampleRecords.back().Count, 19);
    EXPECT_EQ(r.m->LastManeuver(), 19);
    EXPECT_EQ(r.w->List1->count(), 20);
    EXPECT_EQ(r.boxes.count("An example keeps at most 20 maneuvers"), 1);
}

TEST(ThrustorbExamplesWindow, HandEditedDirectionIsRefusedAsCorrupted)
{
    ThrustorbRun r;
    // The basic set with the first maneuver's direction made 7.
    const QString path = QDir(r.folder.path()).filePath("manvr_1.dat");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromLatin1(f.readAll()).split("\r\n");
    f.close();
    ASSERT_EQ(lines[21].trimmed(), "2");
    lines[21] = " 7 ";
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(lines.join("\r\n").toLatin1());
    f.close();

    r.w->Mnu_Examples_Click();
    auto* ex = r.program->Examples.get();
    ex->List1->setCurrentRow(0);
    ex->Command_OK_Click();
    EXPECT_EQ(r.boxes.count("This example data is corrupted!"), 1);
    // The program's timetable is untouched.
    EXPECT_EQ(r.m->Maneuvers[0].Direction, Forward);
    EXPECT_EQ(r.m->LastManeuver(), 3);
}

// The example library is loaded where the relative-motion window stands,
// from the menu and from the command line alike.
// Where the relative window stands, or beside the main window where that is
// wider than its share of a small screen.
TEST(ThrustorbExamplesWindow, LoadsWhereTheRelativeWindowStands)
{
    auto expected = [](const ThrustorbRun& r) {
        return QPoint(std::max(r.rel->x(), r.w->frameGeometry().right() + 1), r.rel->y());
    };
    {
        ThrustorbRun r;
        r.w->Mnu_Examples_Click();
        EXPECT_EQ(r.program->Examples->pos(), expected(r));
    }
    ThrustorbRun r("2");
    EXPECT_EQ(r.program->Examples->pos(), expected(r));
}

// A missing basic set is asked about in the library's own words; No only
// hides the window.
TEST(ThrustorbExamplesWindow, MissingBasicSetIsAskedAbout)
{
    ThrustorbRun r;
    QFile::remove(QDir(r.folder.path()).filePath("manvr_1.dat"));
    r.boxes.answer = orr::vbNo;
    r.w->Mnu_Examples_Click();
    ASSERT_FALSE(r.boxes.calls.isEmpty());
    EXPECT_EQ(r.boxes.calls[0].text,
              "File manvr_1.dat (with the examples data) not found.  Will you try to find it yourself?");
    EXPECT_FALSE(r.program->Examples->isVisible());
}

// An Open cancelled leaves the basic set shown under its own caption.
TEST(ThrustorbExamplesWindow, CancelledOpenKeepsTheSetShown)
{
    ThrustorbRun r;
    r.w->Mnu_Examples_Click();
    r.boxes.answer = orr::vbCancel;
    r.program->Examples->Mnu_Open_Click();
    EXPECT_EQ(r.program->Examples->Label_Examples->text(), "Basic Set of Examples");
    EXPECT_TRUE(r.program->Examples->Option_Basic->isChecked());
}

// F1 in the example library opens the program's own page.
TEST(ThrustorbExamplesWindow, HelpKeyOpensTheProgramsPage)
{
    ThrustorbRun r;
    QFile::copy(QStringLiteral(ORRERIUM_BIN_DIR "/Orrerium.rcc"), QDir(r.folder.path()).filePath("Orrerium.rcc"));
    r.w->Mnu_Examples_Click();
    r.m->HelpTopic = 3;
    orr::SendHelpKey(r.program->Examples.get());
    EXPECT_EQ(orr::ShownHelpTopic(), 10);
}

// Every shipped example opens with the probe at its station inside the
// picture of each window it shows.
TEST(ThrustorbExamplesWindow, EveryShippedExampleStartsInsideThePicture)
{
    for (int set : {0, 1}) {
        ThrustorbRun probe;
        probe.w->Mnu_Examples_Click();
        set == 0 ? probe.program->Examples->Option_Basic_Click() : probe.program->Examples->Option_Extended_Click();
        const int count = probe.program->Examples->List1->count();
        ASSERT_GT(count, 0) << set;
        for (int row = 0; row < count; ++row) {
            ThrustorbRun r;
            r.w->Mnu_Examples_Click();
            auto* ex = r.program->Examples.get();
            set == 0 ? ex->Option_Basic_Click() : ex->Option_Extended_Click();
            ex->List1->setCurrentRow(row);
            ex->List1_Click();
            ex->Command_OK_Click();
            const std::string name = ex->List1->item(row)->text().toStdString();
            // The station, and the probe with it, at (0, 1): relative (0, 0).
            const float x = r.w->CenterX, y = r.w->CenterY - r.w->ViewScale;
            EXPECT_TRUE(x >= 0 && x < r.w->Picture1->width() && y >= 0 && y < r.w->Picture1->height())
                << "set " << set << ", example " << row + 1 << " (" << name << ") at " << x << ", " << y;
            if (r.m->RelShown) {
                const QPoint at = r.rel->RelPixel(r.m->F.RelX, r.m->F.RelY);
                const int rx = at.x(), ry = at.y();
                EXPECT_TRUE(rx >= 0 && rx < r.rel->Pic_Rel->width() && ry >= 0 && ry < r.rel->Pic_Rel->height())
                    << "set " << set << ", example " << row + 1 << " (" << name << ") relative at " << rx << ", "
                    << ry;
            }
        }
    }
}

// A user who cannot write the program's folder: every Yes to "Save" meets
// the error message first, then the Save As dialog; the first time as well.
TEST(ThrustorbExamplesWindow, UnwritableFolderShowsTheErrorBeforeSaveAs)
{
    QList<orr::BoxCall> calls; // outlives the program, which may ask at its end
    ThrustorbRun r;
    auto* ex = r.program->Examples.get();
    r.w->Mnu_Examples_Click();
    r.m->ExtentsKnown = true;
    r.boxes.text = "Mine";
    ex->Mnu_Create_Click();
    ASSERT_TRUE(ex->Dirty);
    orr::SetBoxHandler([&](const orr::BoxCall& c) {
        calls.append(c);
        orr::BoxAnswer a;
        a.button = c.kind == orr::BoxCall::SaveFile ? orr::vbCancel : orr::vbYes;
        return a;
    });
    struct ReadOnly {
        QByteArray path;
        explicit ReadOnly(const QString& folder) : path(QFile::encodeName(folder)) { ::chmod(path.constData(), 0555); }
        ~ReadOnly() { ::chmod(path.constData(), 0755); }
    } readOnly(r.folder.path());
    Unprivileged nobody;
    if (CanWriteIn(r.folder.path())) GTEST_SKIP() << "the tests cannot give up the right to write";
    for (int attempt = 1; attempt <= 2; ++attempt) {
        calls.clear();
        ex->Mnu_Save_Click();
        QStringList seen;
        for (const orr::BoxCall& c : calls)
            seen << (c.kind == orr::BoxCall::SaveFile ? QStringLiteral("Save As") : c.text.left(40));
        const auto where = ::testing::Message() << "attempt " << attempt << ": " << seen.join(" | ").toStdString();
        const auto saveAs = std::find_if(calls.begin(), calls.end(),
                                         [](const orr::BoxCall& c) { return c.kind == orr::BoxCall::SaveFile; });
        ASSERT_NE(saveAs, calls.end()) << where;
        ASSERT_NE(saveAs, calls.begin()) << where;
        EXPECT_TRUE((saveAs - 1)->text.endsWith("You can try to save examples in another file.")) << where;
        EXPECT_TRUE(ex->Dirty) << where;
    }
    ex->Dirty = false; // nothing to ask at the end
}
