// The ends of a data round in a recording program with a data file: the
// program's own run writes the rows, and each way the round can end (End
// Picture, Eject, the Print item, the data box unticked, Cancel, and the run
// ending by itself where the program's run ends its figure) closes the file
// with every row written and leaves the dialog idle. While the round is open
// the dialog says so. `Recorded` is the program's RecordedRun.
#pragma once

#include "PrintSet.h"
#include "PrintedPage.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

template <class Recorded>
struct DataRoundProgram {
    // The program's run writes some rows, the same number every time.
    std::function<void(Recorded&)> writeRows;
    // The program's run goes on until it ends by itself; null for a program
    // whose figure outlasts the end of a run.
    std::function<void(Recorded&)> runToItsEnd;
};

template <class Recorded>
void ExpectEveryEndOfADataRoundClosesTheFile(const DataRoundProgram<Recorded>& program)
{
    struct Case {
        const char* name;
        std::function<void(Recorded&)> run, end;
        bool wholeRun = false;
    };
    std::vector<Case> cases = {
        {"End Picture", program.writeRows, [](Recorded& r) { r.dlg->Command_End_Click(); }},
        {"Eject", program.writeRows, [](Recorded& r) { r.dlg->Command_Eject_Click(); }},
        {"the Print item", program.writeRows, [](Recorded& r) { r.w->Mnu_Print_Click(); }},
        {"the box unticked", program.writeRows, [](Recorded& r) { r.dlg->Check_Write->setChecked(false); }},
        {"Cancel", program.writeRows, [](Recorded& r) { EXPECT_TRUE(r.dlg->Command_Cancel_Click()); }},
    };
    if (program.runToItsEnd) cases.push_back({"the run ends by itself", program.runToItsEnd, [](Recorded&) {}, true});

    qsizetype rows = -1; // as many for every ending after the same run
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorded r;
        const QString name = r.file("tors.dat");
        r.boxes.text = name;
        r.dlg->Check_Write->setChecked(true);
        r.dlg->Command_Print_Click();
        ASSERT_TRUE(r.dlg->DataFile().isOpen());
        EXPECT_TRUE(r.dlg->Label_Ready->isVisible());
        EXPECT_EQ(r.dlg->Label_Ready->text(), "Writing rows ...\nEnd Picture ends the file");
        c.run(r);
        c.end(r);

        EXPECT_FALSE(r.dlg->DataFile().isOpen());
        EXPECT_EQ(r.hooks().DataRows, nullptr);
        EXPECT_FALSE(r.hooks().WritingData);
        EXPECT_FALSE(r.dlg->Check_Write->isChecked());
        EXPECT_TRUE(r.dlg->Command_Print->isEnabled());
        EXPECT_FALSE(r.dlg->Command_End->isEnabled());
        EXPECT_TRUE(r.dlg->Label_Ready->isHidden());
        EXPECT_TRUE(r.leftovers().isEmpty()) << r.leftovers().join(" ").toStdString();
        const QByteArray text = ReadFile(name);
        const qsizetype written = text.count("\r\n");
        EXPECT_GT(written, 1); // the header and rows
        EXPECT_TRUE(text.endsWith("\r\n"));
        if (!c.wholeRun) {
            if (rows < 0) rows = written;
            EXPECT_EQ(written, rows);
        }
    }
}
