// circumbin's record in the example library: the sixteen values an example
// keeps after its comment (tag "$22", sets "dbpl_1.dat", "dbpl_2.dat",
// "dbpl_3.dat"), written and read in the file's forms, captured from the
// module and applied to it. Plain C++.
#pragma once

#include "CircumbinModel.h"
#include "ExampleHost.h"

namespace circumbin {

// The payload lines and the checks, without the hand-over to the windows.
class CircumbinExampleRecord : public orr::ExampleHost {
public:
    explicit CircumbinExampleRecord(Circumbin1& module) : M(module) {}

    std::string Tag() const override { return "$22"; }
    std::array<std::string, 3> SetFiles() const override { return {"dbpl_1.dat", "dbpl_2.dat", "dbpl_3.dat"}; }
    void WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const override;
    orr::FileError ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const override;
    void PrepareCapture() override;
    void CaptureExample(orr::ExampleRecord& r) override;
    std::string CheckExample(const orr::ExampleRecord& r) const override;
    std::string ApplyExample(int index, const orr::ExampleRecord& r) override;
    void SetAutoRun(int value) override { M.AutoRun = value; }
    bool SoundsOn() const override { return M.Options.SoundsOn; }

    Circumbin1& M;
};

} // namespace circumbin
