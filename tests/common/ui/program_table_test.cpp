#include "ProgramTable.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace orr;

// The starter takes its list from the table: every name must be a plain
// lower-case file name (no folder, no extension) and appear once.
TEST(ProgramTable, FileNamesArePlainAndUnique)
{
    const QStringList names = ProgramFileNames();
    EXPECT_EQ(names.size(), 11);
    const QRegularExpression plain(QStringLiteral("^[a-z]+$"));
    for (const QString& n : names) {
        EXPECT_TRUE(plain.match(n).hasMatch()) << n.toStdString();
        EXPECT_EQ(names.count(n), 1) << n.toStdString();
    }
    for (const char* other : {"", "circumbin.exe", "../circumbin", "Circumbin", "title", "sh"})
        EXPECT_FALSE(IsListedProgram(QString::fromLatin1(other))) << other;
    EXPECT_TRUE(IsListedProgram(QStringLiteral("circumbin")));
}

// Every row of the launcher has a title and a summary, and does one thing:
// open help, open a frame of programs, or start its own program.
TEST(ProgramTable, EveryRowHasTitleSummaryAndOneAction)
{
    for (int row = 0; row < ProgramRowCount(); ++row) {
        const ProgramItem& item = RowItem(row);
        EXPECT_FALSE(item.title.empty()) << row;
        EXPECT_FALSE(item.description.empty()) << row;
        const ProgramItem* head = RowHead(row);
        const bool help = head && head->helpTopic > 0;
        const bool frame = RowOpensFrame(row);
        EXPECT_EQ(int(help) + int(frame) + int(RowProgram(row) != nullptr), 1) << row;
        EXPECT_EQ(FrameButtonCount(row) > 0, frame) << row;
    }
}

// The launcher's menu window is laid out for this table: seven rows, the
// Kepler row (1) opening a frame of three programs, the many-body row (6) a
// frame of four, and eleven summaries (one a row, one a many-body button).
TEST(ProgramTable, FitsTheLaunchersLayout)
{
    EXPECT_EQ(ProgramRowCount(), 7);
    EXPECT_TRUE(RowOpensFrame(1));
    EXPECT_EQ(FrameButtonCount(1), 3);
    EXPECT_TRUE(RowOpensFrame(6));
    EXPECT_EQ(FrameButtonCount(6), 4);
    int summaries = ProgramRowCount();
    for (const ProgramItem& p : ProgramTable)
        if (!p.file.empty() && RowOpensFrame(p.row) && !p.description.empty()) ++summaries;
    EXPECT_EQ(summaries, 11);
}
