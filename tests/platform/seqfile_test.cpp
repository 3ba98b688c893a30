#include "CommaLocale.h"
#include "DataRowSink.h"
#include "Numbers.h"
#include "SeqFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace orr;
namespace fs = std::filesystem;

namespace {
class SeqFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("orr_seqfile_" + std::to_string(::getpid()) + "_" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string path(const char* name) const { return (dir / name).string(); }
    static std::string contents(const std::string& p)
    {
        std::ifstream f(p, std::ios::binary);
        std::ostringstream ss;
        ss << f.rdbuf();
        return ss.str();
    }
    static void write(const std::string& p, const std::string& text)
    {
        std::ofstream f(p, std::ios::binary);
        f << text;
    }
    fs::path dir;
};
} // namespace

TEST_F(SeqFileTest, PrintZonesStartAtColumns1_15_29)
{
    SeqFile f;
    ASSERT_TRUE(f.open(path("z.dat"), SeqFile::Mode::Output));
    f.printInt(3);
    f.nextZone();
    f.printInt(-12);
    f.nextZone();
    f.printNumber(0.5);
    f.nextZone();
    f.print("X");
    f.endLine();
    f.print("12345678901234"); // exactly one zone wide: the next item skips to the zone after
    f.nextZone();
    f.print("Y");
    f.endLine();
    ASSERT_TRUE(f.close());
    EXPECT_EQ(contents(path("z.dat")),
              " 3            -12            .5           X\r\n"
              "12345678901234              Y\r\n");
}

TEST_F(SeqFileTest, QuotedItemsAndLineEnds)
{
    SeqFile f;
    ASSERT_TRUE(f.open(path("q.dat"), SeqFile::Mode::Output));
    f.printQuoted("$22");
    f.endLine();
    f.printQuoted("line one\r\nline two");
    f.endLine();
    ASSERT_TRUE(f.close());
    EXPECT_EQ(contents(path("q.dat")), "\"$22\"\r\n\"line one\r\nline two\"\r\n");
}

TEST_F(SeqFileTest, ReadsItemsWhateverTheirSpreadOverLines)
{
    write(path("r.dat"), "\"$22\"\r\n\"A title, with a comma\"\r\n 1 \r\n\"name \"\r\n\"two\r\nlines\"\r\n"
                         " .5 ,-2.5E-05\r\n 7             -3 \r\n 1.25");
    SeqFile f;
    ASSERT_TRUE(f.open(path("r.dat"), SeqFile::Mode::Input));
    std::string s;
    ASSERT_TRUE(f.readItem(s));
    EXPECT_EQ(s, "$22");
    ASSERT_TRUE(f.readItem(s));
    EXPECT_EQ(s, "A title, with a comma");
    int16_t n;
    ASSERT_TRUE(f.readInt(n));
    EXPECT_EQ(n, 1);
    ASSERT_TRUE(f.readItem(s));
    EXPECT_EQ(s, "name ");
    ASSERT_TRUE(f.readItem(s));
    EXPECT_EQ(s, "two\r\nlines");
    double x;
    ASSERT_TRUE(f.readNumber(x));
    EXPECT_EQ(x, 0.5);
    ASSERT_TRUE(f.readNumber(x));
    EXPECT_EQ(x, -2.5e-5);
    ASSERT_TRUE(f.readInt(n));
    EXPECT_EQ(n, 7);
    ASSERT_TRUE(f.readInt(n));
    EXPECT_EQ(n, -3);
    float single;
    ASSERT_TRUE(f.readSingle(single));
    EXPECT_EQ(single, 1.25f);
    EXPECT_TRUE(f.atEnd());
    EXPECT_FALSE(f.readNumber(x));
    EXPECT_EQ(f.error().number, 62);
}

TEST_F(SeqFileTest, ReadErrorsAreReportedNotGuessed)
{
    struct Case { const char* text; int error; };
    const Case cases[] = {
        {"40000", 6},        // does not fit a 16-bit integer
        {"abc", 13},         // not a number
        {"\"quoted\"", 13},  // a text where a number belongs
        {"\"unclosed", 62},  // a quoted item that never ends
        {"", 62},            // nothing left
    };
    for (const Case& c : cases) {
        write(path("e.dat"), c.text);
        SeqFile f;
        ASSERT_TRUE(f.open(path("e.dat"), SeqFile::Mode::Input));
        int16_t n = 99;
        EXPECT_FALSE(f.readInt(n)) << c.text;
        EXPECT_EQ(f.error().number, c.error) << c.text;
        EXPECT_FALSE(f.error().text.empty());
    }
}

TEST_F(SeqFileTest, MissingFileIsReported)
{
    SeqFile f;
    EXPECT_FALSE(f.open(path("none.dat"), SeqFile::Mode::Input));
    EXPECT_EQ(f.error().number, 53);
    EXPECT_FALSE(SeqFile::exists(path("none.dat")));
}

TEST_F(SeqFileTest, ReplaceKeepsTheOldFileUntilTheNewOneIsComplete)
{
    write(path("set.dat"), "old contents");
    {
        SeqFile f;
        ASSERT_TRUE(f.open(path("set.dat"), SeqFile::Mode::Replace));
        f.print("new");
        f.endLine();
        // Until closed, the old file is untouched.
        EXPECT_EQ(contents(path("set.dat")), "old contents");
        ASSERT_TRUE(f.close());
    }
    EXPECT_EQ(contents(path("set.dat")), "new\r\n");
    EXPECT_FALSE(fs::exists(path("set.dat") + ".new~"));

    // A folder that does not exist: open fails and reports it.
    SeqFile g;
    EXPECT_FALSE(g.open((dir / "no" / "where.dat").string(), SeqFile::Mode::Replace));
    EXPECT_TRUE(static_cast<bool>(g.error()));
}

TEST_F(SeqFileTest, DiscardingLeavesTheOldFileOrNone)
{
    struct Case {
        SeqFile::Mode mode;
        bool oldFile;
        const char* left; // nullptr: no file
    };
    const Case cases[] = {
        {SeqFile::Mode::Replace, true, "old contents"},
        {SeqFile::Mode::Replace, false, nullptr},
        {SeqFile::Mode::Output, false, nullptr},
        {SeqFile::Mode::Append, true, "old contentsnew"}, // what was appended cannot be taken back
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.mode));
        fs::remove(path("d.dat"));
        if (c.oldFile) write(path("d.dat"), "old contents");
        SeqFile f;
        ASSERT_TRUE(f.open(path("d.dat"), c.mode));
        f.print("new");
        f.discard();
        EXPECT_FALSE(f.isOpen());
        EXPECT_EQ(fs::exists(path("d.dat")), c.left != nullptr);
        if (c.left) { EXPECT_EQ(contents(path("d.dat")), c.left); }
        EXPECT_FALSE(fs::exists(path("d.dat") + ".new~"));
    }
}

TEST_F(SeqFileTest, ClosingWithoutCloseStillWritesEveryRow)
{
    {
        SeqFile f;
        ASSERT_TRUE(f.open(path("d.dat"), SeqFile::Mode::Output));
        for (int i = 0; i < 1000; ++i) {
            f.printInt(i);
            f.endLine();
        }
    } // the program ends with the file open
    std::string c = contents(path("d.dat"));
    EXPECT_EQ(std::count(c.begin(), c.end(), '\n'), 1000);
}

// A replacement through a symbolic link writes the file the link leads to:
// the link stays a link, and the linked file gets the new rows.
TEST_F(SeqFileTest, ReplaceThroughASymbolicLinkWritesItsTarget)
{
    fs::create_directories(dir / "real");
    fs::create_directories(dir / "links");
    write(path("real/target.txt"), "old rows");
    fs::create_symlink("real/target.txt", dir / "link.txt");
    fs::create_symlink("../link.txt", dir / "links" / "chain.txt"); // a link to the link
    fs::create_symlink(path("real/target.txt"), dir / "absolute.txt");
    for (const char* name : {"link.txt", "links/chain.txt", "absolute.txt"}) {
        SCOPED_TRACE(name);
        SeqFile f;
        ASSERT_TRUE(f.open(path(name), SeqFile::Mode::Replace));
        f.print(name);
        f.endLine();
        ASSERT_TRUE(f.close());
        EXPECT_EQ(f.path(), path(name));
        EXPECT_TRUE(fs::is_symlink(path(name)));
        EXPECT_EQ(contents(path("real/target.txt")), std::string(name) + "\r\n");
        EXPECT_FALSE(fs::exists(path("real/target.txt") + ".new~"));
    }
    // A link whose target does not exist yet: the target is created.
    fs::create_symlink("real/new.txt", dir / "fresh.txt");
    SeqFile g;
    ASSERT_TRUE(g.open(path("fresh.txt"), SeqFile::Mode::Replace));
    g.print("first");
    ASSERT_TRUE(g.close());
    EXPECT_TRUE(fs::is_symlink(path("fresh.txt")));
    EXPECT_EQ(contents(path("real/new.txt")), "first");

    // A chain that never ends is refused, and nothing is written.
    fs::create_symlink("loop2.txt", dir / "loop1.txt");
    fs::create_symlink("loop1.txt", dir / "loop2.txt");
    SeqFile h;
    EXPECT_FALSE(h.open(path("loop1.txt"), SeqFile::Mode::Replace));
    EXPECT_EQ(h.error().number, 75);
    EXPECT_TRUE(fs::is_symlink(path("loop1.txt")));
}

// A set saved in a comma locale opens in a point locale and the other way
// round: the file holds points, whatever the C library's locale.
TEST_F(SeqFileTest, NumbersHoldAPointInACommaLocale)
{
    CommaLocale comma;
    if (!comma.ready()) return;
    SeqFile out;
    ASSERT_TRUE(out.open(path("c.dat"), SeqFile::Mode::Replace));
    for (double v : {0.85, -1.2, 1.0 / 3}) {
        out.printNumber(v);
        out.nextZone();
    }
    out.printNumber(2.5e-5);
    out.endLine();
    // A data file's row, as every recording program writes it.
    ZoneRowWriter rows(out);
    const float row[] = {-0.6665775f, 0.01329977f};
    rows.WriteRow(row);
    ASSERT_TRUE(out.close());
    EXPECT_EQ(contents(path("c.dat")), " .85          -1.2           .333333333333333            2.5E-05\r\n"
                                       "-.6665775      .01329977\r\n");

    write(path("p.dat"), " .85 ,-1.2,1.5D+02, 2.5E-05 , 7.25\r\n1,5\r\n");
    SeqFile in;
    ASSERT_TRUE(in.open(path("p.dat"), SeqFile::Mode::Input));
    double x = 0;
    float single = 0;
    int16_t n = 0;
    ASSERT_TRUE(in.readNumber(x));
    EXPECT_EQ(x, 0.85);
    ASSERT_TRUE(in.readNumber(x));
    EXPECT_EQ(x, -1.2);
    ASSERT_TRUE(in.readNumber(x));
    EXPECT_EQ(x, 150);
    ASSERT_TRUE(in.readNumber(x));
    EXPECT_EQ(x, 2.5e-5);
    ASSERT_TRUE(in.readSingle(single));
    EXPECT_EQ(single, 7.25f);
    // A comma separates items, so "1,5" is two numbers, never one and a half.
    ASSERT_TRUE(in.readInt(n));
    EXPECT_EQ(n, 1);
    ASSERT_TRUE(in.readInt(n));
    EXPECT_EQ(n, 5);
}

// A name that can never become the file is refused at the open, before a
// row is written: a folder, one named with its closing slash, or one behind
// a symbolic link. Nothing is made beside it or inside it.
TEST_F(SeqFileTest, ReplaceRefusesAFolderAtTheOpen)
{
    fs::create_directories(dir / "rows");
    fs::create_symlink("rows", dir / "to-rows");
    for (const char* name : {"rows", "rows/", "to-rows"}) {
        SCOPED_TRACE(name);
        SeqFile f;
        EXPECT_FALSE(f.open(path(name), SeqFile::Mode::Replace));
        EXPECT_EQ(f.error().number, 75);
        EXPECT_EQ(f.error().text, "Path/File access error");
        EXPECT_FALSE(f.isOpen());
        EXPECT_TRUE(fs::is_directory(path("rows")));
        EXPECT_TRUE(fs::is_empty(path("rows")));
        EXPECT_FALSE(fs::exists(path("rows.new~")));
    }
}

// The name became a folder while the file was written: the complete new
// file cannot be put in its place, so it stays, with every row, under the
// name keptPath() gives; a second such file does not take the first one's
// name, and a later replacement writes over neither.
TEST_F(SeqFileTest, AReplacementThatCannotBePutInPlaceIsKept)
{
    fs::create_directories(dir / "d.dat");
    const std::string expected[] = {path("d.dat") + ".kept", path("d.dat") + ".kept2"};
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        fs::remove_all(dir / "d.dat");
        SeqFile f;
        ASSERT_TRUE(f.open(path("d.dat"), SeqFile::Mode::Replace));
        EXPECT_EQ(f.keptPath(), "");
        f.print("row " + std::to_string(round));
        f.endLine();
        fs::create_directories(dir / "d.dat" / "inside");
        EXPECT_FALSE(f.close());
        EXPECT_EQ(f.error().number, 75);
        EXPECT_EQ(f.keptPath(), expected[round]);
        EXPECT_FALSE(fs::exists(path("d.dat") + ".new~"));
        EXPECT_TRUE(fs::is_directory(path("d.dat")));
    }
    fs::remove_all(dir / "d.dat");
    SeqFile g;
    ASSERT_TRUE(g.open(path("d.dat"), SeqFile::Mode::Replace));
    g.print("new");
    ASSERT_TRUE(g.close());
    EXPECT_EQ(g.keptPath(), "");
    EXPECT_EQ(contents(expected[0]), "row 0\r\n");
    EXPECT_EQ(contents(expected[1]), "row 1\r\n");
    EXPECT_EQ(contents(path("d.dat")), "new");
}
