// Recording jobs whose sheet or data file cannot be written: the user is
// told, no figure is called ready that is not, and an old data file is never
// lost to a new one that could not be written whole.
#include "FullDisk.h"
#include "RecordingSupport.h"
#include "Unwritable.h"

#include <QFile>

using namespace orr;
using namespace printjob;

#define EXPECT_STATE(s) expectState(State::s, __LINE__)

TEST_F(RecordingTest, ASheetThatCannotBeStartedLeavesNoFigureReady)
{
    for (bool heading : {true, false}) {
        SCOPED_TRACE(heading);
        ReadOnlyProgramFolder folders(false);
        {
            Unprivileged user;
            if (CanWriteIn(folders.program)) GTEST_SKIP() << "The program's folder cannot be made read-only here";
        }
        Printer::instance().usePdf(folders.program);
        open();
        dlg->Check_Header->setChecked(heading);
        boxes.calls.clear();
        program.Figures.clear();
        {
            Unprivileged user;
            // With the heading the sheet fails at Begin; without it, at the
            // program's first line, and End Picture finds it failed.
            dlg->Command_Print_Click();
            program.Run();
            dlg->Command_End_Click();
        }
        ASSERT_EQ(boxes.calls.size(), 1) << boxes.texts().join(" | ").toStdString();
        EXPECT_TRUE(boxes.calls[0].text.startsWith("Cannot write "));
        EXPECT_EQ(boxes.calls[0].title, "Print Job");
        EXPECT_EQ(program.Restarts, heading ? 0 : 1);
        EXPECT_STATE(Idle);
        EXPECT_FALSE(dlg->Command_Eject->isEnabled());
        EXPECT_FALSE(program.hooks.PictureStored);
        EXPECT_TRUE(dlg->PageEmpty);
        EXPECT_EQ(dlg->Check_Header->isChecked(), heading); // the heading is still to be printed
        EXPECT_FALSE(Printer::instance().documentOpen());
        EXPECT_TRUE(folders.files().isEmpty());
    }
}

TEST_F(RecordingTest, ADataFileThatCannotBeWrittenWhollyKeepsTheOldOne)
{
    open();
    const QString path = file("tors.dat");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old rows\r\n");
    }
    boxes.type("Type a name for the data file:", {path});
    boxes.on("File ", {vbYes});
    dlg->Check_Write->setChecked(true);
    dlg->Command_Print_Click();
    ASSERT_TRUE(dlg->DataFile().isOpen());
    {
        FullDisk disk(3000);
        program.Run(2000);
        dlg->Command_End_Click();
    }
    const auto* error = boxes.find("Device I/O error");
    ASSERT_NE(error, nullptr) << boxes.texts().join(" | ").toStdString();
    EXPECT_EQ(error->text, "Device I/O error: " + path); // which file
    EXPECT_EQ(error->style, vbExclamation);
    EXPECT_EQ(error->title, "Print Job");
    EXPECT_EQ(ReadAll(path), "old rows\r\n");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"tors.dat"});
    EXPECT_FALSE(dlg->DataFile().isOpen());
    EXPECT_EQ(program.hooks.DataRows, nullptr);
    EXPECT_FALSE(program.hooks.WritingData);
}
