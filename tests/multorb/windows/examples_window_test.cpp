// multorb's Examples window: OK lands in the input window with the example
// entered, a double-click in the example's frame window, Cancel in the input
// window; Create keeps a system only when a record can hold it whole.
#include "ExampleFile.h"
#include "MultorbExampleRecord.h"
#include "MultorbFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <algorithm>

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

using namespace multorb;

namespace {
struct ExamplesRun : MultorbRun {
    MultorbExamples* x = nullptr;
    ExamplesRun()
    {
        w->Mnu_Examples_Click();
        x = program->ExamplesWindow.get();
        QCoreApplication::processEvents();
    }
    void Select(int row)
    {
        x->List1->setCurrentRow(row);
        x->List1_Click();
    }
};
} // namespace

TEST(ExamplesWindow, OkEntersTheExampleInTheInputWindow)
{
    ExamplesRun r;
    ASSERT_TRUE(r.x->isVisible());
    EXPECT_FALSE(r.w->isVisible());
    r.Select(3); // Resonance 2:1
    r.x->Command_OK_Click();
    EXPECT_TRUE(r.input->isVisible());
    EXPECT_FALSE(r.w->isVisible());
    EXPECT_TRUE(r.x->isVisible());
    EXPECT_EQ(r.m->PlanetCount, 2);
    EXPECT_EQ(r.input->List1->count(), 2);
    EXPECT_EQ(r.m->MarksPerYear, 1);
}

TEST(ExamplesWindow, DoubleClickOpensTheFrameWindow)
{
    ExamplesRun r;
    r.Select(1); // the inner planets
    r.x->List1_DblClick();
    EXPECT_TRUE(r.w->isVisible());
    EXPECT_FALSE(r.input->isVisible());
    EXPECT_EQ(r.m->PlanetCount, 4);
    EXPECT_FALSE(r.w->Running());
}

TEST(ExamplesWindow, CancelReturnsToTheInputWindow)
{
    ExamplesRun r;
    r.x->Command_Cancel_Click();
    EXPECT_FALSE(r.x->isVisible());
    EXPECT_TRUE(r.input->isVisible());
}

TEST(ExamplesWindow, CreateRefusesASystemNoRecordHolds)
{
    ExamplesRun r;
    r.m->PlanetCount = 20;
    r.m->ResizeAll(20);
    r.x->Mnu_Create_Click();
    EXPECT_EQ(r.boxes.count("An example keeps at most 19 planets"), 1);
    EXPECT_EQ(r.m->PlanetCount, 20);
    EXPECT_FALSE(r.x->CustomMode);
    // Nineteen planets are kept whole.
    r.m->PlanetCount = 19;
    r.m->ResizeAll(19);
    r.boxes.text = "Mine";
    r.x->Mnu_Create_Click();
    ASSERT_TRUE(r.x->CustomMode);
    const auto& record = r.x->ExampleRecords[size_t(r.x->LastIndex)];
    EXPECT_EQ(record.Count, 19);
}

TEST(ExamplesWindow, RemoveSelectsTheExampleBefore)
{
    ExamplesRun r;
    // Three examples made from the default system added to the custom set.
    r.boxes.text = "One";
    for (int i = 0; i < 3; ++i) {
        r.x->Mnu_Create_Click();
        r.x->Command_OK_Click();
    }
    const int n = r.x->List1->count();
    ASSERT_GE(n, 3);
    r.boxes.answer = orr::vbOK;
    r.Select(n - 1);
    r.x->Mnu_Remove_Click();
    EXPECT_EQ(r.x->List1->count(), n - 1);
    EXPECT_EQ(r.x->ListIndex(), n - 2);
    EXPECT_TRUE(r.x->Label_Examples->text().endsWith(QStringLiteral("(%1)").arg(n - 1)));
    r.Select(0);
    r.x->Mnu_Remove_Click();
    EXPECT_EQ(r.x->ListIndex(), 0);
    r.x->Dirty = false; // nothing to save when the test ends
}

TEST(ExamplesWindow, SaveNeverWritesOverTheShippedBasicSet)
{
    QFile basic(QDir(orr::ProgramFolder()).filePath(QStringLiteral("multorb1.dat")));
    ASSERT_TRUE(basic.open(QIODevice::ReadOnly));
    const QByteArray before = basic.readAll();
    basic.close();
    const QString elsewhere = QDir::temp().filePath(QStringLiteral("multorb_saved_elsewhere.dat"));
    QFile::remove(elsewhere);
    {
        ExamplesRun r;
        // The basic set opened as a custom set, an example added, Save:
        // the user is asked where to save.
        r.boxes.text = QStringLiteral("multorb1.dat");
        r.x->Mnu_Open_Click();
        r.boxes.text = QStringLiteral("Another");
        r.x->Mnu_Create_Click();
        r.x->Command_OK_Click();
        ASSERT_TRUE(r.x->Dirty);
        r.boxes.answer = orr::vbYes;
        r.boxes.text = elsewhere;
        r.x->Mnu_Save_Click();
        EXPECT_GE(std::count_if(r.boxes.calls.begin(), r.boxes.calls.end(),
                                [](const orr::BoxCall& c) { return c.kind == orr::BoxCall::SaveFile; }),
                  1);
        r.x->Dirty = false;
    }
    ASSERT_TRUE(basic.open(QIODevice::ReadOnly));
    EXPECT_EQ(basic.readAll(), before);
    QFile::remove(elsewhere);
}

TEST(ExamplesWindow, MissingBasicSetAsksWithABlankBeforeTheQuestion)
{
    // Also a folder in the set's place is no set.
    for (bool folder : {false, true}) {
        MultorbRun r;
        const QString before = QDir::currentPath();
        QTemporaryDir empty;
        QDir::setCurrent(empty.path());
        if (folder) QDir(empty.path()).mkdir(QStringLiteral("multorb1.dat"));
        r.boxes.answer = orr::vbNo;
        r.w->Mnu_Examples_Click();
        QDir::setCurrent(before);
        ASSERT_FALSE(r.boxes.calls.isEmpty()) << folder;
        EXPECT_EQ(r.boxes.calls[0].text,
                  "File multorb1.dat (with the examples data) not found. Will you try to find it yourself?")
            << folder;
        EXPECT_FALSE(r.program->ExamplesWindow->isVisible());
        EXPECT_TRUE(r.input->isVisible());
    }
}

TEST(ExamplesWindow, AnExampleTheInputWindowWouldRefuseIsNotApplied)
{
    // A set whose star is far too small for the input window: applying it
    // names the reason and leaves the system as it was.
    ExamplesRun r;
    QTemporaryDir folder;
    const std::string path = (folder.path() + QStringLiteral("/tiny_star.dat")).toStdString();
    MultorbExamplePayload p;
    p.StarRadius = 1e-320;
    p.Planets = {{0.001, 1, 0, 1, -90, 0.003}};
    std::vector<orr::ExampleRecord> records(1);
    records[0].Name = "Tiny star";
    records[0].Count = 1;
    records[0].Payload = p;
    ASSERT_FALSE(orr::WriteExampleFile(path, *r.program->ExampleHost, "Mine", records));
    ASSERT_TRUE(r.x->LoadExampleFile(QString::fromStdString(path)));
    r.Select(0);
    r.x->Command_OK_Click();
    EXPECT_EQ(r.boxes.count(QStringLiteral("This example data is corrupted!  The star radius of the example lies "
                                           "outside the admissible values")),
              1);
    EXPECT_EQ(r.m->PlanetCount, 3);
    EXPECT_EQ(r.m->StarRadius, 0.03);
}

// Every shipped example opens with all its bodies inside the picture,
// whatever the window's shape (inside the square of its smaller side about
// its centre): a system that starts off the edge shows an empty sky.
TEST(ExamplesWindow, EveryShippedExampleStartsInsideThePicture)
{
    for (int set : {0, 1}) {
        ExamplesRun probe;
        set == 0 ? probe.x->Option_Basic_Click() : probe.x->Option_Extended_Click();
        const int count = probe.x->List1->count();
        ASSERT_GT(count, 0) << set;
        for (int row = 0; row < count; ++row) {
            ExamplesRun r;
            set == 0 ? r.x->Option_Basic_Click() : r.x->Option_Extended_Click();
            r.Select(row);
            r.x->List1_DblClick();
            const std::string name = r.x->List1->item(row)->text().toStdString();
            // (x, y) of body i in a picture w x h.
            auto check = [&](int i, float x, float y, int w, int h) {
                const float half = 0.5f * std::min(w, h);
                EXPECT_TRUE(std::abs(x - 0.5f * w) < half && std::abs(y - 0.5f * h) < half)
                    << "set " << set << ", example " << row + 1 << " (" << name << "), body " << i << " at " << x
                    << ", " << y << " in " << w << " x " << h;
            };
            int shown = 0;
            for (multorb::MultorbView* v : r.program->Views()) {
                if (!v->isVisible()) continue;
                ++shown;
                for (const auto& pane : v->Panes)
                    for (int i = 0; i <= r.m->PlanetCount; ++i) {
                        float x = 0, y = 0;
                        pane->PixelPlace(i, x, y);
                        check(i, x, y, pane->PicWidth, pane->PicHeight);
                    }
            }
            EXPECT_EQ(shown, 1) << set << " " << row;
        }
    }
}
