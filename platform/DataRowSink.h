// Where a program's data rows go while a data file is written: one row of
// single-precision numbers at a time. The print-job dialog hands the program
// the writer of the file it opened; tests hand it a list. Plain C++.
#pragma once

#include "Numbers.h"
#include "SeqFile.h"

#include <span>

namespace orr {

class DataRowSink {
public:
    virtual ~DataRowSink() = default;
    virtual void WriteRow(std::span<const float> values) = 0;
    // A row whose values start at print zone `firstZone` (0 the first),
    // the zones before it left empty: a file whose header names the
    // columns of several bodies, of which a row holds one.
    virtual void WriteRowAt(int firstZone, std::span<const float> values)
    {
        (void)firstZone;
        WriteRow(values);
    }
};

// The rows of a data file: each value at the start of the next 14-column
// print zone, in the number text of a Single (a blank for a value that is
// not negative), and the line ended after the last value.
class ZoneRowWriter : public DataRowSink {
public:
    explicit ZoneRowWriter(SeqFile& file) : file_(file) {}
    void WriteRow(std::span<const float> values) override
    {
        bool first = true;
        for (float v : values) {
            if (!first) file_.nextZone();
            file_.print(NumTextSingle(v));
            first = false;
        }
        file_.endLine();
    }
    void WriteRowAt(int firstZone, std::span<const float> values) override
    {
        for (int z = 0; z < firstZone; ++z) file_.nextZone();
        bool first = true;
        for (float v : values) {
            if (!first) file_.nextZone();
            file_.print(NumTextSingle(v));
            first = false;
        }
        file_.endLine();
    }

private:
    SeqFile& file_;
};

} // namespace orr
