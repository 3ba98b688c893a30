// The example file: a tag line, the set's title, the index of the last
// example, then the records (an optional count line, the quoted name, the
// quoted comment and the program's payload). Plain C++.
#pragma once

#include "ExampleHost.h"

#include <initializer_list>
#include <string>
#include <vector>

namespace orr {

// Every double quote becomes an apostrophe: names, comments and titles never
// hold one, because a quoted item of the file ends at the next quote.
void ReplaceQuotes(std::string& text);

// A set as one file holds it.
struct ExampleSet {
    std::string SetTitle;
    int16_t LastIndex = -1; // number of records - 1
    std::vector<ExampleRecord> Records;
};

struct ExampleFileResult {
    enum Status {
        Loaded,
        NotFound,  // no file of that name
        TooLarge,  // far larger than any set of examples: not read at all
        WrongTag,  // the first item is not the program's tag
        Corrupted, // a last index below -1, or more records than it says
        ReadError, // an item missing or unreadable; `error` tells which
    } status = NotFound;
    FileError error;
    int record = -1; // ReadError: the record being read (0 the first), -1 before the records
    ExampleSet set;
};

// The largest file read as a set of examples. A set takes a few kilobytes,
// and even thousands of examples with long comments stay far below this; a
// larger file is some other file, and is refused before it is read into
// memory.
inline constexpr long long MaxExampleFileSize = 4LL << 20;

// Reads a whole set. Nothing is half-read: the caller gets either the complete
// set (Loaded) or the reason it was refused.
ExampleFileResult ReadExampleFile(const std::string& path, const ExampleHost& host);

// Writes the records (their number gives the last index) to a temporary file
// beside `path` and renames it over `path` when all went well, so a failed
// save leaves the old file as it was. Where `path` is a symbolic link, the
// file it leads to is written (beside it, then renamed over it), and the link
// stays. Returns the error, if any.
FileError WriteExampleFile(const std::string& path, const ExampleHost& host, const std::string& title,
                           const std::vector<ExampleRecord>& records);

// Payload writing in the file's forms, for the programs' hooks.
// Integers on one line in 14-column print zones (" 1 ", "-1 ", ...).
void WriteIntegerLine(SeqFile& f, std::initializer_list<long> values);
// A Double (a Single) alone on its line, always with a decimal point.
void WriteDoubleLine(SeqFile& f, double x);
void WriteSingleLine(SeqFile& f, float x);

// A run-time error as the library reports it ("Subscript out of range" is 9).
FileError ExampleError(int number);

} // namespace orr
