// A small program for the example library to serve in tests, with the
// payload of FakePayload.h, optionally with a count line.
#pragma once

#include "ExampleFile.h"
#include "FakePayload.h"

#include <cmath>
#include <vector>

// Serves the example library in tests with the tag $9, three set file names and a payload state.
// It copies that state into records and back, and counts each call so a test can check what the
// library asked of it.
class FakeHost : public orr::ExampleHost {
public:
    explicit FakeHost(bool countLine = false) : countLine_(countLine) {}

    std::string Tag() const override { return "$9"; }
    std::array<std::string, 3> SetFiles() const override { return {"fake_1.dat", "fake_2.dat", "fake_3.dat"}; }
    bool HasCountLine() const override { return countLine_; }

    void WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const override
    {
        WriteFakePayload(f, r);
    }
    orr::FileError ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const override
    {
        return ReadFakePayload(f, r, countLine_);
    }

    // The program's state.
    FakePayload State{1, -1, 0.5, 1.25, {}};
    // AutoRun stays -1 until SetAutoRun is called, so a test can tell a host that was never told
    // from one told 0.
    int Captures = 0, Prepares = 0, Returns = 0, AutoRun = -1;
    std::vector<int> Applied;         // list indices applied
    std::vector<int> HandedOver;      // ExampleApplied calls

    void PrepareCapture() override { ++Prepares; }
    void CaptureExample(orr::ExampleRecord& r) override
    {
        ++Captures;
        // Count follows the length of Extra, so a host with a count line writes as many extra
        // numbers as it counts.
        r.Count = static_cast<int16_t>(State.Extra.size());
        r.Payload = State;
    }
    std::string CheckExample(const orr::ExampleRecord& r) const override
    {
        const auto* p = std::any_cast<FakePayload>(&r.Payload);
        // Refuses an option code outside 0..3, a mass that is zero, negative or NaN (the negated
        // comparison catches NaN), and a speed that is not finite. All of these get the same
        // message.
        if (!p || p->Code < 0 || p->Code > 3 || !(p->Mass > 0) || !std::isfinite(p->Speed))
            return "Invalid procedure call or argument";
        return {};
    }
    std::string ApplyExample(int index, const orr::ExampleRecord& r) override
    {
        Applied.push_back(index);
        // any_cast to a reference throws std::bad_any_cast if the payload is not a FakePayload.
        State = std::any_cast<const FakePayload&>(r.Payload);
        return {};
    }
    void ExampleApplied(int index) override { HandedOver.push_back(index); }
    void SetAutoRun(int value) override { AutoRun = value; }
    void ReturnToProgram() override { ++Returns; }

private:
    bool countLine_;
};

inline orr::ExampleRecord FakeRecord(const std::string& name, const std::string& comment, FakePayload p)
{
    orr::ExampleRecord r;
    r.Name = name;
    r.Comment = comment;
    // Count is taken from Extra, as CaptureExample takes it, so a record made here matches one the
    // host would capture.
    r.Count = static_cast<int16_t>(p.Extra.size());
    r.Payload = std::move(p);
    return r;
}
