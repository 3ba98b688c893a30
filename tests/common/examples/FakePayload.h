// The payload of the small programs the example library serves in tests and
// in the fuzz target: an option code, a flag and two doubles, and with a
// count line as many extra doubles as the count says (at most 20).
#pragma once

#include "ExampleFile.h"

#include <any>
#include <cstdint>
#include <vector>

struct FakePayload {
    int16_t Code = 0;
    int16_t Flag = 0;
    double Mass = 0;
    double Speed = 0;
    std::vector<double> Extra; // Count items, with the count line
    bool operator==(const FakePayload&) const = default;
};

inline void WriteFakePayload(orr::SeqFile& f, const orr::ExampleRecord& r)
{
    const auto& p = std::any_cast<const FakePayload&>(r.Payload);
    orr::WriteIntegerLine(f, {p.Code, p.Flag});
    orr::WriteDoubleLine(f, p.Mass);
    orr::WriteDoubleLine(f, p.Speed);
    for (double x : p.Extra) orr::WriteDoubleLine(f, x);
}

inline orr::FileError ReadFakePayload(orr::SeqFile& f, orr::ExampleRecord& r, bool countLine)
{
    FakePayload p;
    f.readInt(p.Code);
    f.readInt(p.Flag);
    f.readNumber(p.Mass);
    f.readNumber(p.Speed);
    if (countLine) {
        if (r.Count < 0 || r.Count > 20) return orr::ExampleError(9);
        p.Extra.resize(static_cast<size_t>(r.Count));
        for (double& x : p.Extra) f.readNumber(x);
    }
    r.Payload = p;
    return {};
}
