// The example file frame: the forms it writes, the reading rules, and the
// files it refuses whole.
#include "FakeHost.h"

#include "Numbers.h"

#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace orr;
namespace fs = std::filesystem;

namespace {

// Each test gets its own temporary folder. write and contents use binary streams so the CR LF line
// ends are compared byte for byte.
class ExampleFileTest : public ::testing::Test {
protected:
    std::string path(const std::string& name) const { return (fs::path(dir.path().toStdString()) / name).string(); }
    void write(const std::string& name, const std::string& text) const
    {
        std::ofstream f(path(name), std::ios::binary);
        f << text;
    }
    std::string contents(const std::string& name) const
    {
        std::ifstream f(path(name), std::ios::binary);
        std::ostringstream s;
        s << f.rdbuf();
        return s.str();
    }
    QTemporaryDir dir;
};

// Two records: a quoted comment over two lines, integers in print zones, a
// double below 1 without its zero, a negative exponent form.
const std::string TwoRecords = "\"$9\"\r\n"
                               "\"Two Orbits\"\r\n"
                               " 1 \r\n"
                               "\"Circle \"\r\n"
                               "\"First line\r\nSecond line\"\r\n"
                               " 1            -1 \r\n" // the second item starts in column 15
                               " .5\r\n"
                               " 1.25\r\n"
                               "\"Escape \"\r\n"
                               "\"\"\r\n"
                               " 3             0 \r\n"
                               " 2\r\n"
                               "-1E-20\r\n";

// The records that TwoRecords holds, as they are expected to read back. The name keeps its
// trailing blank and the comment keeps its CR LF.
std::vector<ExampleRecord> twoRecords()
{
    return {FakeRecord("Circle ", "First line\r\nSecond line", {1, -1, 0.5, 1.25, {}}),
            FakeRecord("Escape ", "", {3, 0, 2, -1e-20, {}})};
}

// Payloads are compared as FakePayload. A payload of another type makes the value any_cast throw
// instead of passing.
void expectSameRecords(const std::vector<ExampleRecord>& a, const std::vector<ExampleRecord>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Name, b[i].Name);
        EXPECT_EQ(a[i].Comment, b[i].Comment);
        EXPECT_EQ(a[i].Count, b[i].Count);
        EXPECT_EQ(std::any_cast<FakePayload>(a[i].Payload), std::any_cast<FakePayload>(b[i].Payload)) << "record " << i;
    }
}

} // namespace

// The head is the tag, the title and the last index, which is 1 for two records. Each record is a
// name, a comment, the integer pair on one line and a line for each double.
TEST_F(ExampleFileTest, WrittenSetMatchesTheFileFormsByteForByteAndReadsBackEqual)
{
    FakeHost host;
    ASSERT_FALSE(WriteExampleFile(path("set.dat"), host, "Two Orbits", twoRecords()));
    EXPECT_EQ(contents("set.dat"), TwoRecords);

    ExampleFileResult r = ReadExampleFile(path("set.dat"), host);
    ASSERT_EQ(r.status, ExampleFileResult::Loaded);
    EXPECT_EQ(r.set.SetTitle, "Two Orbits");
    EXPECT_EQ(r.set.LastIndex, 1);
    expectSameRecords(r.set.Records, twoRecords());
}

TEST_F(ExampleFileTest, EmptySetIsWrittenWithLastIndexMinusOne)
{
    FakeHost host;
    ASSERT_FALSE(WriteExampleFile(path("empty.dat"), host, "Nothing yet", {}));
    // An empty set is the head alone, with last index -1.
    EXPECT_EQ(contents("empty.dat"), "\"$9\"\r\n\"Nothing yet\"\r\n-1 \r\n");
    ExampleFileResult r = ReadExampleFile(path("empty.dat"), host);
    ASSERT_EQ(r.status, ExampleFileResult::Loaded);
    EXPECT_EQ(r.set.LastIndex, -1);
    EXPECT_TRUE(r.set.Records.empty());
}

TEST_F(ExampleFileTest, CommaLocaleStillWritesDecimalPoints)
{
    FakeHost host;
    // DecimalComma is a global. It is set back before the assertion so that a failed write cannot
    // leave the comma locale on for later tests.
    DecimalComma = true;
    FileError e = WriteExampleFile(path("comma.dat"), host, "Comma", {FakeRecord("A ", "", {0, 0, 2.5, -0.125, {}})});
    DecimalComma = false;
    ASSERT_FALSE(e);
    std::string text = contents("comma.dat");
    // A value below 1 loses its leading zero, so -0.125 is written as -.125.
    EXPECT_NE(text.find(" 2.5\r\n-.125\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find(','), std::string::npos);
    ExampleFileResult r = ReadExampleFile(path("comma.dat"), host);
    ASSERT_EQ(r.status, ExampleFileResult::Loaded);
    EXPECT_EQ(std::any_cast<FakePayload>(r.set.Records[0].Payload).Speed, -0.125);
}

TEST_F(ExampleFileTest, QuotesInTextsBecomeApostrophesSoTheFileStaysReadable)
{
    FakeHost host;
    // A double quote would end a quoted field, so the writer turns each one into an apostrophe. A
    // bare LF in the comment comes back as CR LF.
    ASSERT_FALSE(WriteExampleFile(path("q.dat"), host, "A \"quoted\" title",
                                  {FakeRecord("Say \"hi\" ", "He said \"go\"\nand went", {0, 0, 1, 1, {}})}));
    ExampleFileResult r = ReadExampleFile(path("q.dat"), host);
    ASSERT_EQ(r.status, ExampleFileResult::Loaded);
    EXPECT_EQ(r.set.SetTitle, "A 'quoted' title");
    EXPECT_EQ(r.set.Records[0].Name, "Say 'hi' ");
    EXPECT_EQ(r.set.Records[0].Comment, "He said 'go'\r\nand went"); // line breaks become CR LF
}

TEST_F(ExampleFileTest, CountLineComesBeforeTheNameAndItemsMayBeSpreadOverLinesAnyhow)
{
    // With the count line, each record starts with its count (2 here, for the extras 3.5 and -4)
    // before its name.
    FakeHost host(true);
    const std::string written = "\"$9\"\r\n\"Bodies\"\r\n 0 \r\n"
                                " 2 \r\n\"Pair \"\r\n\"c\"\r\n 0             0 \r\n 1\r\n 2\r\n 3.5\r\n-4\r\n";
    ASSERT_FALSE(WriteExampleFile(path("b.dat"), host, "Bodies", {FakeRecord("Pair ", "c", {0, 0, 1, 2, {3.5, -4}})}));
    EXPECT_EQ(contents("b.dat"), written);

    // The same items with commas, blanks and other line breaks.
    write("spread.dat", "\"$9\",\"Bodies\",  0\n2,\"Pair \",\"c\", 0,0 ,1\r\n\r\n2, 3.5   -4\r\n");
    ExampleFileResult r = ReadExampleFile(path("spread.dat"), host);
    ASSERT_EQ(r.status, ExampleFileResult::Loaded) << r.error.text;
    expectSameRecords(r.set.Records, {FakeRecord("Pair ", "c", {0, 0, 1, 2, {3.5, -4}})});
}

TEST_F(ExampleFileTest, RefusedFilesGiveNoRecordsAndTellWhy)
{
    FakeHost host(true);
    const std::string head = "\"$9\"\r\n\"T\"\r\n";
    // A record for the counting host: count 0, name, comment, the integer pair and the two
    // doubles.
    const std::string record = " 0 \r\n\"N \"\r\n\"C\"\r\n 0             0 \r\n 1\r\n 1\r\n";
    struct Case {
        const char* what;
        std::string text;
        ExampleFileResult::Status status;
        int error;
    };
    // error is the number the reader reports, and refusals of the whole file carry 0. 62 and 6 are
    // shown by the window as input past end of file and overflow, and 9 is what ReadFakePayload
    // returns for a count outside 0..20.
    const Case cases[] = {
        {"another program's tag", "\"$2\"\r\n\"T\"\r\n-1 \r\n", ExampleFileResult::WrongTag, 0},
        {"empty file", "", ExampleFileResult::ReadError, 62},
        {"truncated record", head + " 1 \r\n" + record + " 0 \r\n\"N2 \"\r\n", ExampleFileResult::ReadError, 62},
        {"last index below -1", head + "-3 \r\n", ExampleFileResult::Corrupted, 0},
        {"more records than the last index says", head + " 0 \r\n" + record + record, ExampleFileResult::Corrupted, 0},
        {"integer beyond 16 bits", head + " 0 \r\n 0 \r\n\"N \"\r\n\"C\"\r\n 70000             0 \r\n 1\r\n 1\r\n",
         ExampleFileResult::ReadError, 6},
        {"text for a number", head + " 0 \r\n 0 \r\n\"N \"\r\n\"C\"\r\n 0 \r\n x\r\n 1\r\n 1\r\n", ExampleFileResult::ReadError, 13},
        {"count the program cannot hold", head + " 0 \r\n 25 \r\n\"N \"\r\n\"C\"\r\n 0             0 \r\n 1\r\n 1\r\n",
         ExampleFileResult::ReadError, 9},
        {"unterminated quote", head + " 0 \r\n 0 \r\n\"N \r\n", ExampleFileResult::ReadError, 62},
    };
    for (const Case& c : cases) {
        write("bad.dat", c.text);
        ExampleFileResult r = ReadExampleFile(path("bad.dat"), host);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.error.number, c.error) << c.what;
        // Every refusal leaves the record list empty, so nothing is kept from a file read halfway.
        EXPECT_TRUE(r.set.Records.empty()) << c.what;
    }
    EXPECT_EQ(ReadExampleFile(path("none.dat"), host).status, ExampleFileResult::NotFound);

    // Blank lines and an old end-of-file mark after the last record are no extra record.
    write("tail.dat", head + " 0 \r\n" + record + "\r\n\r\n\x1a");
    EXPECT_EQ(ReadExampleFile(path("tail.dat"), host).status, ExampleFileResult::Loaded);
}

TEST_F(ExampleFileTest, FailedWriteLeavesTheOldFileAsItWas)
{
    FakeHost host;
    write("keep.dat", TwoRecords);
    // The replacement cannot be made beside the file.
    fs::create_directory(path("keep.dat.new~"));
    FileError e = WriteExampleFile(path("keep.dat"), host, "Other", {});
    EXPECT_TRUE(e);
    EXPECT_EQ(contents("keep.dat"), TwoRecords);

    // A folder that does not exist.
    EXPECT_TRUE(WriteExampleFile(path("no/such/folder.dat"), host, "Other", {}));
}

TEST_F(ExampleFileTest, FileFarLargerThanAnySetIsRefusedUnread)
{
    FakeHost host(true);
    // A good set made up to a size with the blanks that may end a file.
    const std::string set = "\"$9\"\r\n\"T\"\r\n 0 \r\n 0 \r\n\"N \"\r\n\"C\"\r\n 0             0 \r\n 1\r\n 1\r\n";
    struct Case {
        const char* what;
        long long size;
        ExampleFileResult::Status status;
    };
    const Case cases[] = {
        {"a set at the largest size", MaxExampleFileSize, ExampleFileResult::Loaded},
        {"one byte more", MaxExampleFileSize + 1, ExampleFileResult::TooLarge},
        {"a hundred megabytes", 100LL << 20, ExampleFileResult::TooLarge},
    };
    for (const Case& c : cases) {
        {
            std::ofstream f(path("big.dat"), std::ios::binary | std::ios::trunc);
            f << set;
        }
        // The rest of a very large file is never written to the disk: it
        // is not to be read either.
        fs::resize_file(path("big.dat"), static_cast<std::uintmax_t>(c.size));
        // resize_file pads with zero bytes. For the size that must load, the padding is rewritten
        // as blanks, which may end a file, so the set reads as one record.
        if (c.status == ExampleFileResult::Loaded) {
            std::ofstream f(path("big.dat"), std::ios::binary | std::ios::in | std::ios::out);
            f.seekp(static_cast<std::streamoff>(set.size()));
            f << std::string(static_cast<size_t>(c.size) - set.size(), ' ');
        }
        ExampleFileResult r = ReadExampleFile(path("big.dat"), host);
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_EQ(r.set.Records.size(), c.status == ExampleFileResult::Loaded ? 1u : 0u) << c.what;
    }
}

TEST_F(ExampleFileTest, SavingThroughASymbolicLinkWritesTheLinkedFileAndKeepsTheLink)
{
    FakeHost host;
    fs::create_directory(path("sets"));
    fs::create_directory(path("links"));
    write("sets/mine.dat", "old");
    struct Case {
        const char* what;
        const char* link;
        fs::path leadsTo;
    };
    // leadsTo is what the link holds, relative to the link's own folder unless absolute. The last
    // case is a link to another link.
    const Case cases[] = {
        {"a link beside the file", "beside.dat", "sets/mine.dat"},
        {"a relative link from another folder", "links/relative.dat", "../sets/mine.dat"},
        {"an absolute link", "links/absolute.dat", path("sets/mine.dat")},
        {"a link to a link", "second.dat", "links/relative.dat"},
    };
    for (const Case& c : cases) {
        fs::create_symlink(c.leadsTo, path(c.link));
        // The target is reset each time so that every write shows in it.
        write("sets/mine.dat", "old");
        ASSERT_FALSE(WriteExampleFile(path(c.link), host, "Two Orbits", twoRecords())) << c.what;
        EXPECT_TRUE(fs::is_symlink(path(c.link))) << c.what;
        // read_symlink must give back exactly what was stored: the linked file is replaced, and
        // the link is left as it was.
        EXPECT_EQ(fs::read_symlink(path(c.link)), c.leadsTo) << c.what;
        EXPECT_EQ(contents("sets/mine.dat"), TwoRecords) << c.what;
        // Nothing is left beside the link or the file.
        EXPECT_FALSE(fs::exists(path(std::string(c.link) + ".new~"))) << c.what;
        EXPECT_FALSE(fs::exists(path("sets/mine.dat.new~"))) << c.what;
    }

    // A link to a file not yet made makes the file.
    fs::create_symlink("sets/new.dat", path("ahead.dat"));
    ASSERT_FALSE(WriteExampleFile(path("ahead.dat"), host, "Two Orbits", twoRecords()));
    EXPECT_TRUE(fs::is_symlink(path("ahead.dat")));
    EXPECT_EQ(contents("sets/new.dat"), TwoRecords);

    // Links that lead round in a circle: an error, and nothing is written.
    fs::create_symlink("loop_b.dat", path("loop_a.dat"));
    fs::create_symlink("loop_a.dat", path("loop_b.dat"));
    FileError e = WriteExampleFile(path("loop_a.dat"), host, "Two Orbits", twoRecords());
    // 75 is the number the window shows as a Path/File access error.
    EXPECT_EQ(e.number, 75);
    EXPECT_TRUE(fs::is_symlink(path("loop_a.dat")));
    EXPECT_TRUE(fs::is_symlink(path("loop_b.dat")));
}
