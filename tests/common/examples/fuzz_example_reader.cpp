// Fuzz target for the example-file reader. Any input must be read without a
// fault; a set that loads must write back to a file that loads again and
// writes the very same bytes.
#include "ExampleFile.h"
#include "FakePayload.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

// A program with a count line and the payload of FakePayload.h.
class FuzzHost : public orr::ExampleHost {
public:
    std::string Tag() const override { return "$1$"; }
    std::array<std::string, 3> SetFiles() const override { return {"f1.dat", "f2.dat", "f3.dat"}; }
    bool HasCountLine() const override { return true; }
    void WriteExamplePayload(orr::SeqFile& f, const orr::ExampleRecord& r) const override
    {
        WriteFakePayload(f, r);
    }
    orr::FileError ReadExamplePayload(orr::SeqFile& f, orr::ExampleRecord& r) const override
    {
        return ReadFakePayload(f, r, true);
    }
    void CaptureExample(orr::ExampleRecord&) override {}
    std::string ApplyExample(int, const orr::ExampleRecord&) override { return {}; }
};

std::string scratch(const char* what)
{
    return "/tmp/orr_fuzz_" + std::to_string(::getpid()) + "_" + what + ".dat";
}

std::string contents(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

} // namespace

// The scratch files go when the run ends.
struct Scratch {
    std::string in = scratch("in"), first = scratch("first"), second = scratch("second");
    ~Scratch()
    {
        std::remove(in.c_str());
        std::remove(first.c_str());
        std::remove(second.c_str());
    }
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const FuzzHost host;
    static const Scratch files;
    const std::string& in = files.in;
    const std::string& first = files.first;
    const std::string& second = files.second;
    {
        std::ofstream f(in, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    orr::ExampleFileResult r = orr::ReadExampleFile(in, host);
    if (r.status != orr::ExampleFileResult::Loaded) {
        if (!r.set.Records.empty()) std::abort(); // a refused file hands back nothing
        return 0;
    }
    if (static_cast<int>(r.set.Records.size()) != r.set.LastIndex + 1) std::abort();

    if (orr::WriteExampleFile(first, host, r.set.SetTitle, r.set.Records)) std::abort();
    orr::ExampleFileResult again = orr::ReadExampleFile(first, host);
    if (again.status != orr::ExampleFileResult::Loaded || again.set.Records.size() != r.set.Records.size())
        std::abort();
    if (orr::WriteExampleFile(second, host, again.set.SetTitle, again.set.Records)) std::abort();
    if (contents(first) != contents(second)) std::abort();
    return 0;
}
