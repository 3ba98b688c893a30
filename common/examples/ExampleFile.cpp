#include "ExampleFile.h"

#include "Numbers.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace orr {

void ReplaceQuotes(std::string& text)
{
    for (char& c : text)
        if (c == '"') c = '\'';
}

FileError ExampleError(int number)
{
    FileError e;
    e.number = number;
    switch (number) {
    case 5: e.text = "Invalid procedure call or argument"; break;
    case 6: e.text = "Overflow"; break;
    case 9: e.text = "Subscript out of range"; break;
    case 13: e.text = "Type mismatch"; break;
    case 62: e.text = "Input past end of file"; break;
    default: e.text = "Application-defined or object-defined error"; break;
    }
    return e;
}

namespace {

// Every item the program writes ends with its line, so a file whose last item
// runs into its end (end-of-file marks aside) was cut inside that item: a
// number cut short still reads as a number, only a smaller one.
bool endsInsideAnItem(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    for (std::streamoff at = size - 1; in && at >= 0; --at) {
        in.seekg(at);
        const int c = in.get();
        if (c == '\x1a') continue;
        return !(c == '\n' || c == '\r' || c == ' ' || c == '\t' || c == ',');
    }
    return false;
}

// Blanks, line ends and the old end-of-file mark may follow the last record.
bool onlyTrailingBlanks(SeqFile& f)
{
    if (f.atEnd()) return true;
    std::string item;
    // One more item that is nothing but end-of-file marks is still the end.
    if (!f.readItem(item)) return false;
    for (char c : item)
        if (c != '\x1a') return false;
    return f.atEnd();
}

// Names and comments go between quotes on lines of their own; their line
// breaks are written as the file's CR LF.
std::string fileText(std::string text)
{
    ReplaceQuotes(text);
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

ExampleFileResult ReadExampleFile(const std::string& path, const ExampleHost& host)
{
    ExampleFileResult r;
    if (!SeqFile::exists(path)) {
        r.status = ExampleFileResult::NotFound;
        return r;
    }
    // The size is known before anything is read: a huge file is never
    // brought into memory.
    std::error_code sizeError;
    const auto size = std::filesystem::file_size(path, sizeError);
    if (!sizeError && size > static_cast<unsigned long long>(MaxExampleFileSize)) {
        r.status = ExampleFileResult::TooLarge;
        return r;
    }
    SeqFile f;
    auto readError = [&](FileError e) {
        r.status = ExampleFileResult::ReadError;
        r.error = e ? e : (f.error() ? f.error() : ExampleError(62));
        r.set = {};
        f.close();
        return r;
    };
    if (!f.open(path, SeqFile::Mode::Input)) return readError(f.error());

    std::string tag;
    if (!f.readItem(tag)) return readError(f.error());
    if (tag != host.Tag()) {
        f.close();
        r.status = ExampleFileResult::WrongTag;
        return r;
    }
    ExampleSet& set = r.set;
    if (!f.readItem(set.SetTitle) || !f.readInt(set.LastIndex)) return readError(f.error());
    if (set.LastIndex < -1) {
        f.close();
        r.status = ExampleFileResult::Corrupted;
        r.set = {};
        return r;
    }
    // The records are read as they come; a last index larger than the file
    // meets its end and is refused there, so nothing is reserved from it.
    for (int i = 0; i <= set.LastIndex; ++i) {
        r.record = i;
        ExampleRecord rec;
        if (host.HasCountLine() && !f.readInt(rec.Count)) return readError(f.error());
        if (!f.readItem(rec.Name) || !f.readItem(rec.Comment)) return readError(f.error());
        FileError e = host.ReadExamplePayload(f, rec);
        if (e || f.error()) return readError(e);
        set.Records.push_back(std::move(rec));
    }
    if (set.LastIndex >= 0 && endsInsideAnItem(path)) return readError(ExampleError(62));
    // More records than the last index says: loading only the first ones and
    // saving the set later would drop the rest without a word.
    r.record = -1;
    if (!onlyTrailingBlanks(f)) {
        f.close();
        r.status = ExampleFileResult::Corrupted;
        r.set = {};
        return r;
    }
    f.close();
    r.record = -1;
    r.status = ExampleFileResult::Loaded;
    return r;
}

FileError WriteExampleFile(const std::string& path, const ExampleHost& host, const std::string& title,
                           const std::vector<ExampleRecord>& records)
{
    // A set reached through a symbolic link is written to the link's target.
    SeqFile f;
    if (!f.open(path, SeqFile::Mode::Replace)) return f.error();
    f.printQuoted(fileText(host.Tag()));
    f.endLine();
    f.printQuoted(fileText(title));
    f.endLine();
    f.printInt(static_cast<long>(records.size()) - 1);
    f.endLine();
    for (const ExampleRecord& rec : records) {
        if (host.HasCountLine()) {
            f.printInt(rec.Count);
            f.endLine();
        }
        f.printQuoted(fileText(rec.Name));
        f.endLine();
        f.printQuoted(fileText(rec.Comment));
        f.endLine();
        host.WriteExamplePayload(f, rec);
        if (f.error()) break;
    }
    f.close();
    // A set that could not be put in place is still in the window, to be
    // saved elsewhere: no copy of it is left beside the file.
    if (!f.keptPath().empty()) SeqFile::remove(f.keptPath());
    return f.error();
}

void WriteIntegerLine(SeqFile& f, std::initializer_list<long> values)
{
    bool first = true;
    for (long v : values) {
        if (!first) f.nextZone();
        f.printInt(v);
        first = false;
    }
    f.endLine();
}

namespace {
void printPointText(SeqFile& f, std::string s)
{
    // A comma locale must never put its separator into a file.
    if (DecimalComma) {
        auto comma = s.find(',');
        if (comma != std::string::npos) s[comma] = '.';
    }
    f.print(s);
    f.endLine();
}
} // namespace

void WriteDoubleLine(SeqFile& f, double x) { printPointText(f, NumText(x)); }
void WriteSingleLine(SeqFile& f, float x) { printPointText(f, NumTextSingle(x)); }

} // namespace orr
