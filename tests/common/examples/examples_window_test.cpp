// The Examples window as a user drives it, with every box it shows answered
// from a script.
#include "ExampleFile.h"
#include "Examples.h"
#include "FakeHost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace orr;

namespace {

// Answers the window's boxes in order; with the script used up, a question is
// answered No, OK/Cancel Cancel, and input and file boxes are cancelled.
struct ScriptedBoxes {
    // Answers given out in order, one for each box.
    std::deque<BoxAnswer> script;
    // Every box the window raised, whether scripted or answered by default, so a test can check
    // its text, title, style and kind.
    QList<BoxCall> calls;
    ScriptedBoxes()
    {
        // Installs the box handler for the whole library. The destructor removes it again.
        SetBoxHandler([this](const BoxCall& c) {
            calls.append(c);
            // The 101st box throws, so a window that keeps asking ends the test instead of hanging
            // it.
            if (calls.size() > 100) throw std::runtime_error("the window keeps asking");
            if (!script.empty()) {
                BoxAnswer a = script.front();
                script.pop_front();
                return a;
            }
            BoxAnswer a;
            if (c.kind == BoxCall::Message) {
                // The low three bits of the style pick the buttons. YesNo gets No, OKCancel gets
                // Cancel, and any other style gets OK.
                int buttons = c.style & 7;
                a.button = buttons == vbYesNo ? vbNo : buttons == vbOKCancel ? vbCancel : vbOK;
            } else {
                // Input, open and save boxes are cancelled.
                a.button = vbCancel;
            }
            return a;
        });
    }
    ~ScriptedBoxes() { SetBoxHandler(nullptr); }
    // Queues one answer. text is what an input or file box returns with the button.
    void answer(int button, const QString& text = QString())
    {
        BoxAnswer a;
        a.button = button;
        a.text = text;
        script.push_back(a);
    }
    QStringList texts() const
    {
        QStringList t;
        for (const BoxCall& c : calls) t << c.text;
        return t;
    }
};

class ExamplesWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The window opens and saves set files by bare name, so each test runs in its own
        // temporary folder. TearDown restores the old folder afterward.
        oldFolder = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override
    {
        // The window is destroyed while the test's folder is still the current one.
        window.reset();
        QDir::setCurrent(oldFolder);
    }
    // Records One to Six, for n of at most 6. Option codes cycle through 0..3 and the mass is 1 +
    // i, so every record passes CheckExample. For example, index 1 has mass 2.0 and speed 0.5.
    static std::vector<ExampleRecord> numbered(int n)
    {
        std::vector<ExampleRecord> r;
        const char* names[] = {"One ", "Two ", "Three ", "Four ", "Five ", "Six "};
        for (int i = 0; i < n; ++i)
            r.push_back(FakeRecord(names[i], "Comment " + std::to_string(i + 1),
                                   {static_cast<int16_t>(i % 4), 0, 1.0 + i, 0.5 * i, {}}));
        return r;
    }
    void writeSet(const char* file, const char* title, const std::vector<ExampleRecord>& records)
    {
        ASSERT_FALSE(WriteExampleFile(file, host, title, records));
    }
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    Examples& open(const QString& commandLine = QString())
    {
        // Each call replaces the previous window, which the reset destroys.
        window = std::make_unique<Examples>(host);
        window->Load(commandLine);
        return *window;
    }
    // What a user's double-click on a list item sends: a click, then the double-click.
    static void doubleClick(QListWidget* list, int row)
    {
        // The click selects the row before the double-click acts on it, as it would for a real
        // mouse.
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    }
    QStringList listed() const
    {
        QStringList names;
        for (int i = 0; i < window->List1->count(); ++i) names << window->List1->item(i)->text();
        return names;
    }

    QTemporaryDir dir;
    QString oldFolder;
    FakeHost host;
    ScriptedBoxes boxes;
    std::unique_ptr<Examples> window;
};

} // namespace

TEST_F(ExamplesWindowTest, LoadShowsTheBasicSetWithTheFirstExampleSelected)
{
    writeSet("fake_1.dat", "Five Examples", numbered(5));
    Examples& w = open();
    EXPECT_EQ(listed(), QStringList({"One ", "Two ", "Three ", "Four ", "Five "}));
    // Loading selects the first example and shows its comment.
    EXPECT_EQ(w.ListIndex(), 0);
    EXPECT_EQ(w.Label_Comment->text(), "Comment 1");
    EXPECT_EQ(w.Label_Examples->text(), "Basic Set of Examples");
    EXPECT_EQ(w.SetFile, "fake_1.dat");
    EXPECT_EQ(w.SetTitle, "Five Examples");
    EXPECT_EQ(w.LastIndex, 4);
    EXPECT_FALSE(w.CustomMode);
    EXPECT_FALSE(w.Dirty);
    EXPECT_TRUE(w.Option_Basic->isChecked());
    // A set that loads cleanly raises no box.
    EXPECT_TRUE(boxes.calls.isEmpty());

    w.Show();
    EXPECT_TRUE(w.isVisible());
    // The Edit menu stays off for the basic set. It turns on once the window is in custom mode.
    EXPECT_FALSE(w.Mnu_Edit->isEnabled());
}

TEST_F(ExamplesWindowTest, CommandLineAppliesOnlyANumberThatNamesAListedExample)
{
    writeSet("fake_1.dat", "Five Examples", numbered(5));
    struct Case { const char* line; int applied; };
    const Case cases[] = {
        {"3", 2}, {"4.6", 4}, {"3.5", 2}, {"0.5", 0}, // nearest(n - 1), halves to even
        {"9", -1}, {"5.4", -1}, {"0", -1}, {"-2", -1}, {"x", -1}, {"", -1}, {"99999999", -1},
    };
    for (const Case& c : cases) {
        // A fresh host for each case, so Applied and HandedOver start empty and AutoRun starts at
        // -1.
        host = FakeHost();
        boxes.calls.clear();
        Examples& w = open(c.line);
        if (c.applied >= 0) {
            EXPECT_EQ(host.Applied, std::vector<int>{c.applied}) << c.line;
            EXPECT_EQ(host.HandedOver, std::vector<int>{c.applied}) << c.line;
            EXPECT_EQ(host.AutoRun, 0) << c.line; // the settings window's hook presses OK once
        } else {
            EXPECT_TRUE(host.Applied.empty()) << c.line;
            EXPECT_EQ(host.AutoRun, -1) << c.line;
        }
        EXPECT_FALSE(w.isVisible()) << c.line;
        // Whether or not it names an example, the command line raises no box and leaves the window
        // hidden.
        EXPECT_TRUE(boxes.calls.isEmpty()) << c.line;
    }
}

TEST_F(ExamplesWindowTest, OkAppliesTheSelectedExampleAndRefusesOneThatWouldGiveInvalidValues)
{
    auto records = numbered(2);
    records.push_back(FakeRecord("Broken ", "", {7, 0, 1, 1, {}}));        // option code out of range
    records.push_back(FakeRecord("No mass ", "", {0, 0, 0, 1, {}}));       // would divide by zero
    writeSet("fake_1.dat", "Four", records);
    Examples& w = open();
    w.Show();

    w.List1->setCurrentRow(1);
    w.Command_OK_Click();
    EXPECT_EQ(host.Applied, std::vector<int>{1});
    EXPECT_EQ(host.State.Mass, 2.0);
    EXPECT_EQ(host.AutoRun, -1); // OK alone leaves the values for the user to confirm

    // Each bad record is stopped by CheckExample before ApplyExample. Nothing more is applied, the
    // host state is as before, and the box numbers the example from 1.
    for (int bad : {2, 3}) {
        const FakePayload before = host.State;
        boxes.calls.clear();
        w.List1->setCurrentRow(bad);
        w.Command_OK_Click();
        EXPECT_EQ(host.Applied.size(), 1u);
        EXPECT_EQ(host.State, before);
        ASSERT_EQ(boxes.calls.size(), 1);
        EXPECT_EQ(boxes.calls[0].text, QStringLiteral("This example data is corrupted!  Invalid procedure call or "
                                                      "argument in example %1 of the file <fake_1.dat>.")
                                           .arg(bad + 1));
        EXPECT_EQ(boxes.calls[0].title, "Examples");
        EXPECT_EQ(boxes.calls[0].style, vbExclamation);
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(ExamplesWindowTest, OkWithNothingSelectedSaysSoAndAppliesNothing)
{
    // An empty custom set, so the custom option shows a list with nothing in it to select.
    writeSet("fake_3.dat", "Empty", {});
    writeSet("fake_1.dat", "Two", numbered(2));
    Examples& w = open();
    w.Option_Custom_Click();
    ASSERT_EQ(w.List1->count(), 0);
    ASSERT_EQ(w.LastIndex, -1);
    // OK and a double-click on the empty list each raise the box once.
    w.Command_OK_Click();
    w.List1_DblClick();
    // A list with nothing selected in it says the same.
    w.Option_Basic_Click();
    ASSERT_EQ(w.List1->count(), 2);
    w.List1->setCurrentRow(-1);
    w.Command_OK_Click();
    EXPECT_TRUE(host.Applied.empty());
    // One box each for the first OK, the double-click and the OK on the list with no row selected.
    EXPECT_EQ(boxes.texts(), QStringList({"No example is selected.", "No example is selected.", "No example is selected."}));
    for (const BoxCall& c : boxes.calls) {
        EXPECT_EQ(c.style, vbExclamation);
        EXPECT_EQ(c.title, "Examples");
    }
}

TEST_F(ExamplesWindowTest, DoubleClickAppliesAtOnceButWhileACommentIsTypedOnlyCommitsIt)
{
    writeSet("fake_1.dat", "Three", numbered(3));
    writeSet("fake_3.dat", "Mine", numbered(3));
    Examples& w = open();
    w.Show();
    QListWidget* list = w.List1;
    // Lays the items out so visualItemRect gives a place to click. The assert checks that the
    // click lands on the third item.
    list->doItemsLayout();
    ASSERT_FALSE(list->visualItemRect(list->item(2)).isEmpty());
    doubleClick(list, 2);
    EXPECT_EQ(host.Applied, std::vector<int>{2});
    EXPECT_EQ(host.AutoRun, 0);

    host = FakeHost();
    w.Option_Custom_Click();
    w.List1->setCurrentRow(1);
    boxes.answer(vbOK, "Two "); // the name as it is
    // Renaming opens the comment editor on the renamed example.
    w.Mnu_Edit_Name_Click();
    ASSERT_TRUE(w.EditingComment());
    w.Text_Comment->setPlainText("Edited");
    // A click elsewhere in the list returns to the example being edited.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
    EXPECT_EQ(w.ListIndex(), 1);
    // A double-click while typing commits the comment to the example being edited (index 1), not
    // to the one clicked, and applies nothing.
    doubleClick(list, 2);
    EXPECT_EQ(w.ListIndex(), 1);
    EXPECT_FALSE(w.EditingComment());
    EXPECT_EQ(w.ExampleRecords[1].Comment, "Edited");
    EXPECT_EQ(w.ExampleRecords[0].Comment, "Comment 1");
    EXPECT_TRUE(host.Applied.empty());
    // The host was reset to AutoRun -1, so SetAutoRun(0) is still called by this double-click
    // although nothing was applied.
    EXPECT_EQ(host.AutoRun, 0);
    EXPECT_TRUE(w.Dirty);
}

TEST_F(ExamplesWindowTest, CreateStoresTheCurrentStateAsANewExampleOfTheCustomSet)
{
    writeSet("fake_1.dat", "Two", numbered(2));
    writeSet("fake_3.dat", "Mine", numbered(1));
    Examples& w = open();
    w.Show();
    // The state that Create will capture into the new record.
    host.State = {2, -1, 3.5, -0.25, {}};

    // Leading blanks are dropped, the quote becomes an apostrophe and a trailing blank is added,
    // so "  Foo\"" is stored as "Foo' ".
    boxes.answer(vbOK, "  Foo\"");
    w.Mnu_Create_Click();
    EXPECT_TRUE(w.CustomMode);
    EXPECT_TRUE(w.Option_Custom->isChecked());
    EXPECT_EQ(w.Label_Examples->text(), "Custom Set of Examples");
    // Create moves to the custom set in fake_3.dat and appends there, after its one record.
    EXPECT_EQ(w.SetFile, "fake_3.dat");
    EXPECT_EQ(listed(), QStringList({"One ", "Foo' "}));
    EXPECT_EQ(w.ListIndex(), 1);
    EXPECT_EQ(host.Prepares, 1);
    EXPECT_EQ(std::any_cast<FakePayload>(w.ExampleRecords[1].Payload), host.State);
    EXPECT_EQ(w.ExampleRecords[1].Name, "Foo' ");
    ASSERT_TRUE(w.EditingComment());
    EXPECT_EQ(w.Text_Comment->toPlainText(), "Type your Comment to the new Example here:");
    // The prompt is selected so that the first keystroke replaces it.
    EXPECT_EQ(w.Text_Comment->textCursor().selectedText(), "Type your Comment to the new Example here:");
    EXPECT_TRUE(w.Dirty);
    EXPECT_TRUE(w.CreatingNew);

    w.Text_Comment->setPlainText("Line \"a\"\nLine b");
    // OK while typing only ends the typing. The stored comment has CR LF, and the label shows LF.
    w.Command_OK_Click();
    EXPECT_FALSE(w.EditingComment());
    EXPECT_EQ(w.ExampleRecords[1].Comment, "Line 'a'\r\nLine b");
    EXPECT_EQ(w.Label_Comment->text(), "Line 'a'\nLine b");

    // An empty name creates nothing.
    boxes.answer(vbOK, "");
    w.Mnu_Create_Click();
    EXPECT_EQ(w.List1->count(), 2);
}

TEST_F(ExamplesWindowTest, CreateThenCancelDropsTheEntryButTheSetStillCountsAsChanged)
{
    writeSet("fake_1.dat", "Two", numbered(2));
    const QByteArray basic = contents("fake_1.dat");
    Examples& w = open();
    w.Show();

    // No custom set file: the basic set on screen becomes the one changed.
    boxes.answer(vbOK, "Kept");
    w.Mnu_Create_Click();
    w.Text_Comment->setPlainText("kept comment");
    w.Command_OK_Click();
    boxes.answer(vbOK, "Dropped");
    w.Mnu_Create_Click();
    // Cancel drops the entry being created, but Dirty stays set from the first Create.
    w.Command_Cancel_Click();
    EXPECT_EQ(listed(), QStringList({"One ", "Two ", "Kept "}));
    EXPECT_TRUE(w.Dirty);
    EXPECT_FALSE(w.CreatingNew);
    EXPECT_TRUE(w.isVisible()); // Cancel only ended the typing

    // Create, Cancel, then editing another example: the comment goes there.
    boxes.calls.clear();
    w.List1->setCurrentRow(0);
    // An empty answer to the rename keeps the name and still opens the comment editor. The comment
    // must go to example 0, not to the dropped entry.
    boxes.answer(vbOK, "");
    w.Mnu_Edit_Name_Click();
    w.Text_Comment->setPlainText("new first comment");
    w.Command_OK_Click();
    EXPECT_EQ(w.ExampleRecords[0].Comment, "new first comment");

    // The close box asks; Yes goes to the save dialog because the set on
    // screen came from the basic set's file.
    boxes.calls.clear();
    // Yes to saving, the file name in the save dialog, then the title, whose box offers the old
    // title.
    boxes.answer(vbYes);
    boxes.answer(vbOK, "mine.dat");
    boxes.answer(vbOK, "My set");
    // The close box hides the window, and Returns counts the way back to the program.
    w.close();
    ASSERT_EQ(boxes.calls.size(), 3);
    EXPECT_EQ(boxes.calls[0].text,
              "You have changed the custom set of examples called <<Two>>, which is stored in the file "
              "<fake_1.dat>.  Do you want to save the updated set of examples in a file? ");
    EXPECT_EQ(boxes.calls[0].style, vbQuestion | vbYesNo);
    EXPECT_EQ(boxes.calls[1].kind, BoxCall::SaveFile);
    EXPECT_EQ(boxes.calls[1].file.Filter, "Data files (*.dat)|*.dat|All files (*.*)|*.*");
    EXPECT_EQ(boxes.calls[1].file.FilterIndex, 1);
    EXPECT_EQ(boxes.calls[2].kind, BoxCall::Input);
    EXPECT_EQ(boxes.calls[2].title, "Save Examples");
    EXPECT_EQ(boxes.calls[2].defaultText, "Two");
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(host.Returns, 1);
    EXPECT_TRUE(w.IsLoaded()); // the close box only hides the window
    // The shipped file is left as it was; only mine.dat, chosen in the dialog, is written.
    EXPECT_EQ(contents("fake_1.dat"), basic);

    ExampleFileResult saved = ReadExampleFile("mine.dat", host);
    ASSERT_EQ(saved.status, ExampleFileResult::Loaded);
    EXPECT_EQ(saved.set.SetTitle, "My set");
    ASSERT_EQ(saved.set.Records.size(), 3u); // only the listed examples
    EXPECT_EQ(saved.set.Records[0].Comment, "new first comment");
    EXPECT_EQ(saved.set.Records[2].Name, "Kept ");
    EXPECT_EQ(saved.set.Records[2].Comment, "kept comment");
    EXPECT_FALSE(w.Dirty);
}

TEST_F(ExamplesWindowTest, RenameMoveAndRemoveChangeRecordsAndListTogether)
{
    writeSet("fake_1.dat", "Basic", numbered(2));
    writeSet("fake_3.dat", "Mine", numbered(3));
    Examples& w = open();
    w.Show();
    w.Option_Custom_Click();
    EXPECT_TRUE(w.Mnu_Edit->isEnabled());
    ASSERT_EQ(listed(), QStringList({"One ", "Two ", "Three "}));

    // Moving the first up or the last down changes nothing.
    w.List1->setCurrentRow(0);
    w.Mnu_Up_Click();
    w.List1->setCurrentRow(2);
    w.Mnu_Down_Click();
    EXPECT_EQ(listed(), QStringList({"One ", "Two ", "Three "}));
    EXPECT_FALSE(w.Dirty);

    w.Mnu_Up_Click(); // Three goes up, and stays selected
    EXPECT_EQ(listed(), QStringList({"One ", "Three ", "Two "}));
    EXPECT_EQ(w.ListIndex(), 1);
    EXPECT_EQ(w.Label_Comment->text(), "Comment 3");
    EXPECT_EQ(w.ExampleRecords[1].Name, "Three ");
    EXPECT_TRUE(w.Dirty);
    w.List1->setCurrentRow(0);
    w.Mnu_Down_Click();
    EXPECT_EQ(listed(), QStringList({"Three ", "One ", "Two "}));
    // Records move with the list, so record 1 now carries One's comment.
    EXPECT_EQ(w.ExampleRecords[1].Comment, "Comment 1");

    // A new name with leading blanks and a quote; the comment editor follows.
    boxes.answer(vbOK, "  New\"name");
    w.Mnu_Edit_Name_Click();
    EXPECT_EQ(w.List1->item(1)->text(), "New'name ");
    EXPECT_EQ(w.ExampleRecords[1].Name, "New'name ");
    ASSERT_TRUE(w.EditingComment());
    EXPECT_EQ(w.Text_Comment->toPlainText(), "Comment 1");
    w.Command_Cancel_Click(); // drops the typing, keeps the example
    EXPECT_EQ(w.List1->count(), 3);
    EXPECT_EQ(w.ExampleRecords[1].Comment, "Comment 1");

    // Remove asks first.
    boxes.calls.clear();
    w.Mnu_Remove_Click(); // answered Cancel
    EXPECT_EQ(w.List1->count(), 3);
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].text, "Do you really intend to remove the item \n\n<New'name >?");
    EXPECT_EQ(boxes.calls[0].title, "Examples - Confirm");
    EXPECT_EQ(boxes.calls[0].style, vbQuestion | vbOKCancel);
    // Three OKs remove all three. Each later Remove needs a selection, so a row stays selected
    // after each removal until the list is empty.
    for (int i = 0; i < 3; ++i) {
        boxes.answer(vbOK);
        w.Mnu_Remove_Click();
    }
    EXPECT_EQ(w.List1->count(), 0);
    EXPECT_EQ(w.LastIndex, -1);
    EXPECT_TRUE(w.ExampleRecords.empty());
    EXPECT_EQ(w.ListIndex(), -1);
    w.Mnu_Remove_Click(); // nothing selected: nothing asked
    w.Mnu_Up_Click();
    w.Mnu_Down_Click();

    // Save overwrites the custom set's own file; the title question may be cancelled.
    boxes.calls.clear();
    // Yes to overwriting. The title box has no scripted answer and is cancelled, and the old title
    // Mine is written.
    boxes.answer(vbYes);
    w.Mnu_Save_Click();
    EXPECT_EQ(contents("fake_3.dat"), QByteArray("\"$9\"\r\n\"Mine\"\r\n-1 \r\n"));
    EXPECT_FALSE(w.Dirty);

    // Unchanged: Save and Save As only explain.
    boxes.calls.clear();
    w.Mnu_Save_Click();
    w.Mnu_SaveAs_Click();
    EXPECT_EQ(boxes.texts(),
              QStringList({"To save examples in a file, you should first create a new custom set of examples by "
                           "choosing menu item <Edit>. ",
                           "To save examples in a file, you should first create a new custom set of examples "
                           "(click menu item <Edit>). "}));
}

TEST_F(ExamplesWindowTest, RefusedFileChangesNeitherListNorFileNorUnsavedEdits)
{
    writeSet("fake_1.dat", "Three", numbered(3));
    const std::string head = "\"$9\"\r\n\"Bad\"\r\n";
    struct Case {
        const char* what;
        std::string text;
        QString message;
        bool dialogAgain;
    };
    // dialogAgain marks the files refused whole, which bring back the open dialog at the refused
    // file. The others are read errors that hide the window.
    const Case cases[] = {
        {"another program's set", "\"$2\"\r\n\"Three's\"\r\n-1 \r\n",
         "The file <bad.dat> is either corrupted or irrelevant.  Choose another file.", true},
        {"last index below -1", head + "-5 \r\n", "The file <bad.dat> is either corrupted or irrelevant.  Choose another file.", true},
        {"truncated", head + " 2 \r\n\"A \"\r\n\"\"\r\n 0 \r\n",
         "Input past end of file (Error  62) in example 1 of the file <bad.dat>.", false},
        {"number out of range", head + " 0 \r\n\"A \"\r\n\"\"\r\n 99999             0 \r\n 1\r\n 1\r\n",
         "Overflow (Error  6) in example 1 of the file <bad.dat>.", false},
        // " 1.5" cut after its first digit still reads as a number.
        {"cut inside its last number", head + " 1 \r\n\"A \"\r\n\"\"\r\n 1             0 \r\n 1\r\n 1\r\n\"B \"\r\n\"\"\r\n 1             0 \r\n 1\r\n 1",
         "Input past end of file (Error  62) in example 2 of the file <bad.dat>.", false},
        {"the header cut", head, "Input past end of file (Error  62) in the file <bad.dat>.", false},
        {"far too large", head + "-1 \r\n" + std::string(static_cast<size_t>(MaxExampleFileSize), ' '),
         "The file <bad.dat> is far too large to hold a set of examples.  Choose another file.", true},
    };
    for (const Case& c : cases) {
        QFile f("bad.dat");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(c.text.data(), static_cast<qint64>(c.text.size()));
        f.close();

        Examples& w = open();
        w.Show();
        // With no fake_3.dat, the custom option keeps the basic set's file. Moving row 2 up gives
        // an unsaved change that the refused file must not lose.
        w.List1->setCurrentRow(2);
        w.Option_Custom_Click();
        w.Mnu_Up_Click(); // an unsaved change
        const QStringList before = listed();
        boxes.calls.clear();
        boxes.answer(vbNo);              // do not save before opening
        boxes.answer(vbOK, "bad.dat");   // the open dialog
        const int returnsBefore = host.Returns;
        w.Mnu_Open_Click();

        EXPECT_EQ(listed(), before) << c.what;
        EXPECT_EQ(w.ExampleRecords.size(), 3u) << c.what;
        EXPECT_EQ(w.SetFile, "fake_1.dat") << c.what;
        EXPECT_EQ(w.SetTitle, "Three") << c.what;
        EXPECT_TRUE(w.Dirty) << c.what;
        ASSERT_GE(boxes.calls.size(), 3) << c.what;
        EXPECT_EQ(boxes.calls[1].kind, BoxCall::OpenFile);
        // The open dialog starts at the set's current file.
        EXPECT_EQ(boxes.calls[1].file.FileName, "fake_1.dat");
        EXPECT_EQ(boxes.calls[2].text, c.message) << c.what;
        if (c.dialogAgain) {
            EXPECT_EQ(boxes.calls[2].title, "Open Examples");
            EXPECT_EQ(boxes.calls[2].style, vbCritical);
            ASSERT_EQ(boxes.calls.size(), 4) << c.what;
            EXPECT_EQ(boxes.calls[3].kind, BoxCall::OpenFile); // cancelled by the script
            EXPECT_EQ(boxes.calls[3].file.FileName, "bad.dat");
            EXPECT_TRUE(w.isVisible());
            EXPECT_EQ(host.Returns, returnsBefore) << c.what;
        } else {
            EXPECT_EQ(boxes.calls[2].title, "Examples");
            EXPECT_EQ(boxes.calls[2].style, vbExclamation);
            EXPECT_EQ(boxes.calls.size(), 3) << c.what;
            EXPECT_FALSE(w.isVisible()); // a read error hides the window
            // ...and brings the program's window back: a view window that
            // opened this one has hidden itself.
            EXPECT_EQ(host.Returns, returnsBefore + 1) << c.what;
        }

        // The change is still offered for saving at the program's end.
        boxes.calls.clear();
        // Unload still asks about the change, so it survived the refused file.
        w.Unload();
        ASSERT_FALSE(boxes.calls.isEmpty()) << c.what;
        EXPECT_TRUE(boxes.calls[0].text.startsWith("You have changed the custom set of examples")) << c.what;
    }

    // A missing file: the same, with its own message.
    Examples& w = open();
    boxes.calls.clear();
    // A missing file is refused with its own box, and the list and file stay as they were.
    EXPECT_FALSE(w.LoadExampleFile("gone.dat"));
    EXPECT_EQ(boxes.texts(), QStringList({"File <gone.dat> (with examples data) not found."}));
    EXPECT_EQ(w.SetFile, "fake_1.dat");
    EXPECT_EQ(w.List1->count(), 3);
}

TEST_F(ExamplesWindowTest, GoodSetChosenAfterARefusedShippedSetComesUpAsAnOpenedSet)
{
    // A set with another program's tag, which the window refuses as corrupted or irrelevant.
    auto refuse = [](const char* file) {
        QFile f(QString::fromLatin1(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("\"$2\"\r\n\"Three's\"\r\n-1 \r\n"); // another program's set
    };
    struct Case {
        const char* what;
        const char* refusedFile;
        std::function<void(Examples&)> ask; // null: the window's load asks
    };
    const Case cases[] = {
        {"the basic set at the window's load", "fake_1.dat", nullptr},
        {"the extended set by its option", "fake_2.dat", [](Examples& w) { w.Option_Extended_Click(); }},
        {"the basic set from the Options menu", "fake_1.dat", [](Examples& w) { w.Mnu_Basic_Click(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeSet("fake_1.dat", "Basic", numbered(3));
        writeSet("fake_2.dat", "Extended", numbered(3));
        writeSet("found.dat", "Found", numbered(2));
        // In the load case the file is spoiled before the window opens. In the others it is
        // spoiled after, so the first load succeeds.
        if (!c.ask) refuse(c.refusedFile);
        boxes.calls.clear();
        // OK to the refusal box, then found.dat in the open dialog that follows.
        boxes.answer(vbOK);              // corrupted or irrelevant
        boxes.answer(vbOK, "found.dat"); // the open dialog
        Examples& w = open();
        if (c.ask) {
            refuse(c.refusedFile);
            c.ask(w);
        }

        ASSERT_EQ(boxes.calls.size(), 2) << boxes.texts().join("|").toStdString();
        EXPECT_EQ(boxes.calls[1].kind, BoxCall::OpenFile);
        EXPECT_EQ(listed(), QStringList({"One ", "Two "}));
        EXPECT_EQ(w.SetFile, "found.dat");
        EXPECT_EQ(w.Label_Examples->text(), "Found");
        // The chosen set is the user's: custom mode, its option and the Edit menu.
        EXPECT_TRUE(w.CustomMode);
        EXPECT_TRUE(w.Option_Custom->isChecked());
        EXPECT_TRUE(w.Mnu_Edit->isEnabled());
        // ...and it is edited and saved in its own file.
        w.List1->setCurrentRow(1);
        // Moving row 1 up and saving rewrites found.dat itself, so its first record becomes Two.
        w.Mnu_Up_Click();
        boxes.answer(vbYes);
        boxes.answer(vbOK, "Found again");
        w.Mnu_Save_Click();
        ExampleFileResult saved = ReadExampleFile("found.dat", host);
        ASSERT_EQ(saved.status, ExampleFileResult::Loaded);
        EXPECT_EQ(saved.set.Records[0].Name, "Two ");
    }

    // The dialog cancelled: the window stays out of custom mode with the set
    // it showed.
    writeSet("fake_1.dat", "Basic", numbered(3));
    Examples& w = open();
    refuse("fake_2.dat");
    // With the script empty, the refusal box gets OK and the open dialog is cancelled.
    w.Option_Extended_Click();
    EXPECT_FALSE(w.CustomMode);
    EXPECT_FALSE(w.Mnu_Edit->isEnabled());
    EXPECT_EQ(w.SetFile, "fake_1.dat");
}

TEST_F(ExamplesWindowTest, SetOpenedThroughASymbolicLinkIsSavedInTheLinkedFile)
{
    writeSet("fake_1.dat", "Basic", numbered(1));
    ASSERT_TRUE(QDir().mkdir("kept"));
    writeSet("kept/mine.dat", "Mine", numbered(3));
    // The link holds a relative target in the test's folder.
    ASSERT_TRUE(QFile::link("kept/mine.dat", "link.dat"));
    Examples& w = open();
    w.Show();
    boxes.answer(vbOK, "link.dat");
    w.Mnu_Open_Click();
    ASSERT_EQ(w.SetFile, "link.dat");
    w.List1->setCurrentRow(2);
    w.Mnu_Up_Click();

    boxes.answer(vbYes);          // overwrite this file?
    boxes.answer(vbOK, "Linked"); // the set's title
    w.Mnu_Save_Click();
    EXPECT_FALSE(w.Dirty);
    // After the save the link still leads to the same file, which now holds the saved set.
    EXPECT_EQ(QFileInfo("link.dat").symLinkTarget(), QFileInfo("kept/mine.dat").absoluteFilePath());
    ExampleFileResult saved = ReadExampleFile("kept/mine.dat", host);
    ASSERT_EQ(saved.status, ExampleFileResult::Loaded);
    EXPECT_EQ(saved.set.SetTitle, "Linked");
    EXPECT_EQ(saved.set.Records[1].Name, "Three ");
}

TEST_F(ExamplesWindowTest, FailedSaveKeepsTheOldFileAndOffersAnotherOne)
{
    writeSet("fake_1.dat", "Basic", numbered(1));
    writeSet("fake_3.dat", "Mine", numbered(2));
    const QByteArray old = contents("fake_3.dat");
    Examples& w = open();
    w.Show();
    w.Option_Custom_Click();
    w.List1->setCurrentRow(1);
    w.Mnu_Up_Click();
    // The replacement cannot be written beside the file.
    ASSERT_TRUE(QDir().mkdir("fake_3.dat.new~"));

    boxes.calls.clear();
    boxes.answer(vbYes);                        // overwrite?
    boxes.answer(vbOK, "");                     // title: as it was
    boxes.answer(vbOK);                         // the error
    boxes.answer(vbOK, "no/such/folder.dat");   // Save As, into a folder that is not there
    boxes.answer(vbOK, "");
    boxes.answer(vbOK);
    boxes.answer(vbOK, "elsewhere.dat");        // Save As again
    boxes.answer(vbOK, "Moved");
    w.Mnu_Save_Click();

    EXPECT_EQ(contents("fake_3.dat"), old);
    QStringList texts = boxes.texts();
    // Eight boxes in all: overwrite, title, error, save dialog, title, error, save dialog, title.
    ASSERT_EQ(texts.size(), 8);
    // Each failure names the file it could not write.
    EXPECT_EQ(texts[2], "Path/File access error (Error  75) in the file <fake_3.dat>.  "
                        "You can try to save examples in another file.");
    EXPECT_EQ(boxes.calls[2].style, vbExclamation);
    EXPECT_EQ(boxes.calls[3].kind, BoxCall::SaveFile);
    EXPECT_EQ(texts[5], "File not found (Error  53) in the file <no/such/folder.dat>.  "
                        "You can try to save examples in another file.");
    EXPECT_EQ(boxes.calls[6].kind, BoxCall::SaveFile);
    // After the save elsewhere, SetFile is the new file and Dirty is cleared.
    EXPECT_FALSE(w.Dirty);
    EXPECT_EQ(w.SetFile, "elsewhere.dat");
    ExampleFileResult saved = ReadExampleFile("elsewhere.dat", host);
    ASSERT_EQ(saved.status, ExampleFileResult::Loaded);
    EXPECT_EQ(saved.set.SetTitle, "Moved");
    EXPECT_EQ(saved.set.Records[0].Name, "Two ");
}

TEST_F(ExamplesWindowTest, ShippedSetIsWrittenOnlyWhereTheUserChoseItInSaveAs)
{
    writeSet("fake_1.dat", "Basic", numbered(3));
    writeSet("fake_2.dat", "Extended", numbered(2));
    const QByteArray basic = contents("fake_1.dat");
    Examples& w = open();
    w.Show();
    // The custom option with no custom set file keeps the basic set (and its file).
    w.Option_Custom_Click();
    EXPECT_EQ(w.SetFile, "fake_1.dat");
    w.Mnu_Down_Click();
    ASSERT_TRUE(w.Dirty);

    boxes.calls.clear();
    boxes.answer(vbYes); // "overwriting this file?" Yes: still the save dialog
    w.Mnu_Save_Click();
    ASSERT_EQ(boxes.calls.size(), 2);
    EXPECT_EQ(boxes.calls[1].kind, BoxCall::SaveFile);
    // Even after Yes, the shipped file is not written: the save dialog asked for another place and
    // was cancelled.
    EXPECT_EQ(contents("fake_1.dat"), basic);

    // The same file reached through the open dialog's full path.
    const QString fullPath = QDir::current().absoluteFilePath("fake_2.dat");
    boxes.answer(vbNo);
    boxes.answer(vbOK, fullPath);
    w.Mnu_Open_Click();
    ASSERT_EQ(w.SetFile, fullPath);
    w.Mnu_Down_Click();
    boxes.calls.clear();
    boxes.answer(vbYes); // save the changes?
    boxes.answer(vbNo);  // in a different file? No: overwrite
    w.AskSaveChanges();
    ASSERT_EQ(boxes.calls.size(), 3);
    // fake_2.dat is still a shipped file when named by full path, so saving goes to the save
    // dialog instead of overwriting.
    EXPECT_EQ(boxes.calls[2].kind, BoxCall::SaveFile);

    // Chosen in Save As: then it is the user's file to write.
    boxes.calls.clear();
    // Chosen in Save As, fake_1.dat becomes the user's file, and the Save that follows writes it
    // after asking about overwriting.
    boxes.answer(vbOK, "fake_1.dat");
    boxes.answer(vbOK, "Rewritten");
    w.Mnu_SaveAs_Click();
    EXPECT_NE(contents("fake_1.dat"), basic);
    w.Mnu_Up_Click();
    boxes.answer(vbYes);
    boxes.answer(vbOK, "Again");
    w.Mnu_Save_Click();
    EXPECT_EQ(ReadExampleFile("fake_1.dat", host).set.SetTitle, "Again");
}

TEST_F(ExamplesWindowTest, AnotherSetCannotComeUpUnderACommentBeingTyped)
{
    writeSet("fake_1.dat", "Basic", numbered(2));
    writeSet("fake_2.dat", "Extended", numbered(3));
    Examples& w = open();
    w.Show();
    boxes.answer(vbOK, "Fresh");
    w.Mnu_Create_Click();
    ASSERT_TRUE(w.EditingComment());
    // A real click on the Extended option while typing leaves the custom option checked and the
    // list as it was.
    QTest::mouseClick(w.Option_Extended, Qt::LeftButton);
    EXPECT_TRUE(w.Option_Custom->isChecked());
    EXPECT_EQ(listed(), QStringList({"One ", "Two ", "Fresh "}));
    EXPECT_TRUE(w.EditingComment());

    // Opening a menu commits the comment first.
    w.Text_Comment->setPlainText("typed");
    // aboutToShow is emitted as the menu would emit it when opening, and the window commits the
    // typing on it.
    emit w.Mnu_Options->aboutToShow();
    EXPECT_FALSE(w.EditingComment());
    EXPECT_EQ(w.ExampleRecords[2].Comment, "typed");

    // Help explains in a box.
    boxes.calls.clear();
    w.Mnu_Help->trigger();
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].title, "Examples");
    EXPECT_EQ(boxes.calls[0].style, vbExclamation);
    EXPECT_TRUE(boxes.calls[0].text.startsWith("To load an example into the 'Settings' panel, select it in the list and click"));
    EXPECT_TRUE(boxes.calls[0].text.endsWith("\n\nYou can create additional sets of examples and save them in files by "
                                             "using 'Save As ... ' menu item.  To load your sets, use 'Open Examples' item. "));
}

TEST_F(ExamplesWindowTest, MissingBasicSetIsAskedForAndNoKeepsTheWindowAway)
{
    // No fake_1.dat exists here, so Show asks for the basic set. The default No keeps the window
    // hidden and returns to the program once.
    Examples w(host);
    w.Show();
    ASSERT_EQ(boxes.calls.size(), 1);
    EXPECT_EQ(boxes.calls[0].text, "File fake_1.dat (with the examples data) not found.Will you try to find it yourself?");
    EXPECT_EQ(boxes.calls[0].style, vbQuestion | vbYesNo);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(host.Returns, 1);

    // Yes: the open dialog; a set chosen there is shown.
    writeSet("found.dat", "Found", numbered(2));
    boxes.calls.clear();
    boxes.answer(vbYes);
    boxes.answer(vbOK, "found.dat");
    // Yes and a chosen file show that set in custom mode, like any set the user chose.
    w.Show();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.SetFile, "found.dat");
    EXPECT_EQ(w.List1->count(), 2);
    EXPECT_TRUE(w.CustomMode);
    EXPECT_TRUE(w.Mnu_Edit->isEnabled());
}

TEST_F(ExamplesWindowTest, ProgramEndAsksOnceForAChangedSetAndUnloadsWhateverTheAnswer)
{
    writeSet("fake_1.dat", "Two", numbered(2));
    // Either answer ends with the window unloaded. Yes leads to the save dialog, which the empty
    // script cancels.
    for (int answer : {vbNo, vbYes}) {
        SCOPED_TRACE(answer);
        Examples& w = open();
        w.Show();
        boxes.answer(vbOK, "Mine");
        w.Mnu_Create_Click();
        w.Command_OK_Click();
        ASSERT_TRUE(w.Dirty);
        boxes.calls.clear();
        boxes.answer(answer); // save? Yes leads to the save dialog, cancelled
        // A refusal here would keep the program from ever ending.
        EXPECT_FALSE(w.Unload());
        ASSERT_GE(boxes.calls.size(), 1);
        EXPECT_TRUE(boxes.calls[0].text.startsWith("You have changed the custom set of examples"));
        EXPECT_EQ(boxes.calls.size(), answer == vbYes ? 2 : 1);
        EXPECT_FALSE(w.IsLoaded());
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(host.Returns, 0); // no window to go back to
    }
}

TEST_F(ExamplesWindowTest, CommentPanelShowsItsBorderOnEverySide)
{
    writeSet("fake_1.dat", "Two", numbered(2));
    Examples& w = open();
    w.Show();
    // The central widget is grabbed into an image so its pixels can be read.
    const QImage shot = w.centralWidget()->grab().toImage();
    const QRect panel = w.Picture_Comment->geometry();
    // Each edge line of the panel against the window just outside it.
    struct Side {
        const char* what;
        QPoint edge, outside;
    };
    // Each side compares the panel's edge pixel, at the middle of that side, with the pixel three
    // outside it.
    const Side sides[] = {
        {"left", {panel.left(), panel.center().y()}, {panel.left() - 3, panel.center().y()}},
        {"right", {panel.right(), panel.center().y()}, {panel.right() + 3, panel.center().y()}},
        {"top", {panel.center().x(), panel.top()}, {panel.center().x(), panel.top() - 3}},
        {"bottom", {panel.center().x(), panel.bottom()}, {panel.center().x(), panel.bottom() + 3}},
    };
    for (const Side& s : sides) {
        ASSERT_TRUE(shot.rect().contains(s.outside)) << s.what;
        // qGray combines red, green and blue into one gray level. A difference above 30 counts as
        // a visible border.
        const int contrast = std::abs(qGray(shot.pixel(s.edge)) - qGray(shot.pixel(s.outside)));
        EXPECT_GT(contrast, 30) << s.what << " edge " << QColor(shot.pixel(s.edge)).name().toStdString()
                                << " against " << QColor(shot.pixel(s.outside)).name().toStdString();
    }
}
