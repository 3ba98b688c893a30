// The Examples window of Three inside the program: the command line, the
// Examples items, OK with a record that cannot be run, the help box, the
// close box, the program's end and a missing basic set.
#include "BodiesInPanes.h"
#include "Dialogs.h"
#include "ExampleFile.h"
#include "System.h"
#include "ThreeExampleRecord.h"
#include "ThreeExamples.h"
#include "ThreeProgram.h"
#include "ViewSet.h"
#include "ViewWindow.h"
#include "settings/Form_Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

using namespace three;

namespace {

// Answers the boxes from a script; without one, a question is answered No,
// OK/Cancel Cancel, and input and file boxes are cancelled.
struct ScriptedBoxes {
    // Answers queued by answer(); each box call takes the one at the front, and the defaults below
    // apply only once the queue is empty.
    std::deque<orr::BoxAnswer> script;
    // Every box the program shows, scripted or not, in the order shown; tests clear it just before
    // the step they check.
    QList<orr::BoxCall> calls;
    ScriptedBoxes()
    {
        // The handler is installed for as long as this object lives and the destructor removes it,
        // so each test or loop pass makes its own ScriptedBoxes and no handler outlives it.
        orr::SetBoxHandler([this](const orr::BoxCall& c) {
            calls.append(c);
            // A 51st box throws, so a program that keeps asking ends the test with an error
            // instead of looping for ever.
            if (calls.size() > 50) throw std::runtime_error("the program keeps asking");
            if (!script.empty()) {
                orr::BoxAnswer a = script.front();
                script.pop_front();
                return a;
            }
            orr::BoxAnswer a;
            if (c.kind == orr::BoxCall::Message) {
                // The low three bits of the style pick the button group: a Yes/No box gets No, an
                // OK/Cancel box gets Cancel and any other group gets OK.
                const int buttons = c.style & 7;
                a.button = buttons == orr::vbYesNo ? orr::vbNo : buttons == orr::vbOKCancel ? orr::vbCancel : orr::vbOK;
            } else {
                // Input and open-file boxes get Cancel, which is how the missing-basic-set test
                // cancels the open dialog.
                a.button = orr::vbCancel;
            }
            return a;
        });
    }
    ~ScriptedBoxes() { orr::SetBoxHandler(nullptr); }
    // Queues one answer; the text is what an input box returns, as createExample does with "Mine".
    void answer(int button, const QString& text = QString())
    {
        orr::BoxAnswer a;
        a.button = button;
        a.text = text;
        script.push_back(a);
    }
    // The texts of all boxes shown, used to explain a failure when boxes appeared that a test did
    // not expect.
    QStringList texts() const
    {
        QStringList t;
        for (const auto& c : calls) t << c.text;
        return t;
    }
};

// A program whose folder holds the shipped sets (or not), and the boxes it
// shows.
class ThreeExamplesProgram : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The temporary folder becomes the program folder, so the program finds only the sets a
        // test copies or writes there.
        ASSERT_TRUE(dir.isValid());
        // The current folder is saved here and restored in TearDown, so a change of folder during
        // a run does not carry over to the next test.
        oldFolder = QDir::currentPath();
        orr::SetProgramFolder(dir.path());
    }
    void TearDown() override
    {
        // The program is destroyed first, while the program folder it was started with is still
        // set.
        program.reset();
        orr::SetProgramFolder(QString());
        QDir::setCurrent(oldFolder);
    }
    void shipSets()
    {
        // Copies both shipped sets from THREE_EXAMPLES_DIR; a test that skips this starts with no
        // basic set at all.
        for (const char* set : {"three_1.dat", "three_2.dat"})
            ASSERT_TRUE(QFile::copy(QStringLiteral(THREE_EXAMPLES_DIR "/") + set, dir.filePath(set)));
    }
    ThreeProgram& start(const QString& commandLine)
    {
        // Replaces any program from an earlier call, so a loop can start afresh for each case.
        program = std::make_unique<ThreeProgram>();
        program->Main(commandLine);
        return *program;
    }
    // Valid only after start(), because it dereferences the running program's ExamplesWindow.
    ThreeExamples& library() { return *program->ExamplesWindow; }
    // A custom set of one example at the given distance from the planet
    // (none at all: no run can be made of it).
    void writeCustomSet(double distance)
    {
        THREEL m;
        ThreeExampleRecord host(m);
        ThreeExamplePayload p;
        p.PlanetFrame = StartFrameGeo;
        p.SatelliteDistance = distance;
        // A help topic of 12 differs from the program's 8, so a test can tell whether the record
        // was applied.
        p.HelpTopic = 12;
        orr::ExampleRecord r;
        // The trailing blank matches how names are stored in the sets.
        r.Name = "My moon ";
        r.Comment = "Mine.";
        r.Payload = p;
        // WriteExampleFile reports success as false, so ASSERT_FALSE means the file was written.
        ASSERT_FALSE(orr::WriteExampleFile(dir.filePath("three_3.dat").toStdString(), host, "Mine", {r}));
    }
    // The number of records in three_3.dat as read back from the file, or -1 when the file does
    // not load.
    int customExamples()
    {
        THREEL m;
        ThreeExampleRecord host(m);
        auto r = orr::ReadExampleFile(dir.filePath("three_3.dat").toStdString(), host);
        return r.status == orr::ExampleFileResult::Loaded ? static_cast<int>(r.set.Records.size()) : -1;
    }
    // Creates an example in the custom set: the set is changed.
    void createExample(ScriptedBoxes& boxes)
    {
        // Answers the box that Create shows with OK and the text "Mine".
        boxes.answer(orr::vbOK, QStringLiteral("Mine"));
        library().Mnu_Create_Click();
        library().Command_OK_Click(); // the comment as typed
        ASSERT_TRUE(library().Dirty);
    }

    // QTemporaryDir removes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir;
    QString oldFolder;
    std::unique_ptr<ThreeProgram> program;
};

} // namespace

TEST_F(ThreeExamplesProgram, CommandLineAppliesTheExampleOfTheBasicSetAndOpensItsView)
{
    shipSets();
    ScriptedBoxes boxes;
    ThreeProgram& p = start(QStringLiteral("1"));
    // The first example: a moon at 0.05 of a planet of 1/100 of the star's
    // mass, shown in the heliocentric and geocentric frames.
    EXPECT_DOUBLE_EQ(p.M.MassRatio, 0.01);
    EXPECT_DOUBLE_EQ(p.M.SatelliteDistance(), 0.05);
    EXPECT_TRUE(p.M.StartGeo);
    EXPECT_TRUE(p.M.Windows.HelGeoShown);
    ASSERT_NE(p.Views->chosen(), nullptr);
    EXPECT_TRUE(static_cast<QWidget*>(p.Views->chosen())->isVisible());
    // Read together with the AutoRun check in the double-click test, which also expects -1.
    EXPECT_EQ(p.M.AutoRun, -1); // the settings window pressed OK once
    EXPECT_TRUE(library().IsLoaded());
    EXPECT_FALSE(library().isVisible());
    // On failure, the texts of the unexpected boxes are printed, joined by "|".
    EXPECT_TRUE(boxes.calls.isEmpty()) << boxes.texts().join("|").toStdString();
}

// The program starts with both small windows wanted; an example that wants
// fewer must not leave the others on the screen with the first run's
// picture, and the ones it wants show its own start.
TEST_F(ThreeExamplesProgram, SmallWindowsFollowTheAppliedExample)
{
    shipSets();
    struct Case {
        const char* line;
        bool geo, hel;
    };
    // Line "7" wants neither small window, "5" only the heliocentric one and "2" only the
    // geocentric one.
    for (const Case& c : {Case{"7", false, false}, Case{"5", false, true}, Case{"2", true, false}}) {
        SCOPED_TRACE(c.line);
        ScriptedBoxes boxes;
        ThreeProgram& p = start(QString::fromLatin1(c.line));
        EXPECT_EQ(p.Views->GeoVisible(), c.geo);
        EXPECT_EQ(p.Views->HelVisible(), c.hel);
        // The planet's pixel positions are saved before the layout is computed and redrawn afresh;
        // a shown window must keep them, so what it showed was already the applied example's
        // start.
        const int geoX = p.Views->Pixels.GeoPlanetX, geoY = p.Views->Pixels.GeoPlanetY,
                  helX = p.Views->Pixels.HelPlanetX, helY = p.Views->Pixels.HelPlanetY;
        p.Views->ComputeGeoLayout();
        p.Views->RedrawGeoWindow();
        p.Views->ComputeHelLayout();
        p.Views->RedrawHelWindow();
        if (c.geo) {
            EXPECT_EQ(QPoint(geoX, geoY), QPoint(p.Views->Pixels.GeoPlanetX, p.Views->Pixels.GeoPlanetY));
        }
        if (c.hel) {
            EXPECT_EQ(QPoint(helX, helY), QPoint(p.Views->Pixels.HelPlanetX, p.Views->Pixels.HelPlanetY));
        }
    }
}

TEST_F(ThreeExamplesProgram, CommandLineThatNamesNoExampleAppliesNothing)
{
    shipSets();
    // A zero, a number past the basic set and a negative number name no example, so the model
    // keeps its default mass ratio of one third.
    for (const char* line : {"0", "10", "-2"}) {
        SCOPED_TRACE(line);
        ScriptedBoxes boxes;
        ThreeProgram& p = start(QString::fromLatin1(line));
        EXPECT_DOUBLE_EQ(p.M.MassRatio, 0.3333333333333333);
        EXPECT_TRUE(p.M.Windows.HelioShown);
        EXPECT_FALSE(library().isVisible());
        EXPECT_TRUE(boxes.calls.isEmpty());
    }
}

TEST_F(ThreeExamplesProgram, ExamplesItemsShowTheBasicSetAndDoubleClickStartsTheExample)
{
    shipSets();
    ScriptedBoxes boxes;
    ThreeProgram& p = start(QString());
    p.Views->ShowExamples();
    ASSERT_TRUE(library().isVisible());
    EXPECT_TRUE(library().Option_Basic->isChecked());
    EXPECT_EQ(library().List1->item(0)->text(), "A moon of the planet ");

    // The row is found by its name, so the test does not depend on where the example sits in the
    // extended set.
    library().Option_Extended->click();
    int l4 = -1;
    for (int i = 0; i < library().List1->count(); ++i)
        if (library().List1->item(i)->text() == "L4 on an elliptic orbit ") l4 = i;
    ASSERT_GE(l4, 0);
    library().List1->setCurrentRow(l4);
    library().List1_DblClick();
    EXPECT_FALSE(library().isVisible());
    EXPECT_TRUE(p.M.Windows.CenShown);
    EXPECT_TRUE(p.M.StartCenter);
    EXPECT_DOUBLE_EQ(p.M.PlanetVelocity(), 1.08);
    EXPECT_TRUE(static_cast<QWidget*>(p.Views->chosen())->isVisible());
    EXPECT_EQ(p.M.AutoRun, -1);
}

TEST_F(ThreeExamplesProgram, ARecordWithoutADefinedRunIsReportedAndNotApplied)
{
    shipSets();
    // A distance of zero makes the record one that cannot be run.
    writeCustomSet(0);
    ScriptedBoxes boxes;
    ThreeProgram& p = start(QString());
    const double massRatio = p.M.MassRatio;
    p.Settings->ShowExamples();
    library().Option_Custom->click();
    ASSERT_EQ(library().List1->count(), 1);
    library().List1->setCurrentRow(0);
    // Earlier boxes are dropped, so exactly one box must come from OK.
    boxes.calls.clear();
    library().Command_OK_Click();
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(
        boxes.calls[0].text.startsWith("This example data is corrupted!  In the frame of reference of the planet"))
        << boxes.calls[0].text.toStdString();
    // Bits 0x70 of the style hold the icon.
    EXPECT_EQ(boxes.calls[0].style & 0x70, orr::vbExclamation);
    EXPECT_TRUE(library().isVisible());
    // Neither the mass ratio nor the help topic changes; the record's topic of 12 would show that
    // it had been applied.
    EXPECT_EQ(p.M.MassRatio, massRatio);
    EXPECT_EQ(p.M.HelpTopic, 8);
}

TEST_F(ThreeExamplesProgram, HelpBoxCarriesTheInformationIcon)
{
    shipSets();
    ScriptedBoxes boxes;
    start(QString());
    program->Settings->ShowExamples();
    boxes.calls.clear();
    library().Mnu_Help_Click();
    ASSERT_EQ(boxes.calls.size(), 1);
    // The whole style must equal vbInformation, so no other button or icon bits may be set.
    EXPECT_EQ(boxes.calls[0].style, orr::vbInformation);
    EXPECT_EQ(boxes.calls[0].title, "Examples");
    EXPECT_TRUE(
        boxes.calls[0].text.contains("It is also possible to edit names and descriptions of existing examples.  \n\n"));
}

TEST_F(ThreeExamplesProgram, CloseBoxUnloadsAnUnchangedSetAndTheNextShowingLoadsTheBasicSet)
{
    shipSets();
    ScriptedBoxes boxes;
    ThreeProgram& p = start(QString());
    p.Settings->ShowExamples();
    library().Option_Extended->click();
    // The settings window is hidden first, so its being visible afterwards shows that closing the
    // Examples window brought it back.
    p.Settings->hide();
    boxes.calls.clear();
    library().close();
    EXPECT_TRUE(boxes.calls.isEmpty());
    EXPECT_FALSE(library().IsLoaded());
    EXPECT_FALSE(library().isVisible());
    EXPECT_TRUE(p.Settings->isVisible());

    // The extended set chosen before the close is forgotten: showing the window again loads
    // three_1.dat.
    p.Settings->ShowExamples();
    EXPECT_TRUE(library().Option_Basic->isChecked());
    EXPECT_EQ(library().SetFile, "three_1.dat");
    EXPECT_EQ(library().List1->item(0)->text(), "A moon of the planet ");
}

TEST_F(ThreeExamplesProgram, CloseBoxWithAChangedSetAsksToSaveAndStaysWhateverTheAnswer)
{
    shipSets();
    // Each pass rewrites three_3.dat with one record, so the file count starts at 1 whatever the
    // previous pass saved.
    for (int answer : {orr::vbNo, orr::vbYes}) {
        SCOPED_TRACE(answer);
        writeCustomSet(0.1);
        ScriptedBoxes boxes;
        ThreeProgram& p = start(QString());
        p.Settings->ShowExamples();
        library().Option_Custom->click();
        createExample(boxes);
        boxes.calls.clear();
        boxes.answer(answer);    // save the changed set?
        boxes.answer(orr::vbNo); // after Yes: not in another file, over three_3.dat
        library().close();
        ASSERT_GE(boxes.calls.size(), 1);
        EXPECT_TRUE(boxes.calls[0].text.startsWith("You have changed the custom set of examples"));
        EXPECT_TRUE(library().IsLoaded());
        EXPECT_TRUE(library().isVisible());
        // The list holds the created example either way, but only the Yes answer writes it to the
        // file.
        EXPECT_EQ(library().List1->count(), 2);
        EXPECT_EQ(customExamples(), answer == orr::vbYes ? 2 : 1);
    }
}

TEST_F(ThreeExamplesProgram, ProgramEndAsksOnceForAChangedSetAndThenEnds)
{
    shipSets();
    ScriptedBoxes boxes;
    ThreeProgram& p = start(QString());
    p.Settings->ShowExamples();
    library().Option_Custom->click();
    createExample(boxes);
    boxes.calls.clear();
    // Declining to save must not keep the program from ending.
    EXPECT_FALSE(library().Unload());
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_TRUE(boxes.calls[0].text.startsWith("You have changed the custom set of examples"));
    EXPECT_FALSE(library().IsLoaded());
}

TEST_F(ThreeExamplesProgram, MissingBasicSetLookedForFromTheCommandLineShowsTheWindow)
{
    ScriptedBoxes boxes;
    // Only the question is scripted; the open-file box that follows gets the default Cancel.
    boxes.answer(orr::vbYes); // will you try to find it yourself?
    start(QStringLiteral("1")); // the open dialog is cancelled
    ASSERT_GE(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls[0].text,
              "File three_1.dat (with the examples data) not found.Will you try to find it yourself?");
    EXPECT_EQ(boxes.calls[1].kind, orr::BoxCall::OpenFile);
    EXPECT_TRUE(library().isVisible());
    // With no set loaded, nothing is applied and the default mass ratio of one third remains.
    EXPECT_DOUBLE_EQ(program->M.MassRatio, 0.3333333333333333);
}

// Every shipped example opens its view with every body that moves there
// inside its pane.
TEST_F(ThreeExamplesProgram, EveryShippedExampleStartsInsideThePicture)
{
    shipSets();
    ScriptedBoxes boxes;
    // The first pass walks the basic set and the second the extended one; a fresh program supplies
    // the row count.
    for (bool extended : {false, true}) {
        start(QString()).Views->ShowExamples();
        if (extended) library().Option_Extended->click();
        const int count = library().List1->count();
        ASSERT_GT(count, 0) << extended;
        for (int row = 0; row < count; ++row) {
            // Each example runs in a new program, so nothing left by the previous example can
            // affect its view.
            program.reset();
            ThreeProgram& p = start(QString());
            p.Views->ShowExamples();
            if (extended) library().Option_Extended->click();
            const std::string name = library().List1->item(row)->text().toStdString();
            library().List1->setCurrentRow(row);
            library().List1_DblClick();
            orr::frames::ViewWindow* v = p.Views->chosen();
            ASSERT_NE(v, nullptr) << name;
            ASSERT_TRUE(v->isVisible()) << name;
            const std::string where = std::string(extended ? "extended" : "basic") + " example " +
                                      std::to_string(row + 1) + " (" + name + ")";
            EXPECT_GT(ExpectBodiesInsidePanes(*v, where), 0) << where;
        }
        // Drops the last program of the pass before the next pass starts its own.
        program.reset();
    }
}
