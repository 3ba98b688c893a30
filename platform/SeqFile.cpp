#include "SeqFile.h"

#include "Numbers.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <filesystem>

namespace orr {

namespace {
constexpr int ZoneWidth = 14;
constexpr int ErrPastEnd = 62;
constexpr int ErrOverflow = 6;
constexpr int ErrTypeMismatch = 13;
constexpr int ErrNotFound = 53;
constexpr int ErrPathAccess = 75;
constexpr int ErrDeviceIO = 57;
constexpr int ErrNotOpen = 52;

int errorNumberFor(int err)
{
    switch (err) {
    case ENOENT: return ErrNotFound;
    case EACCES: case EPERM: case EROFS: case EISDIR: return ErrPathAccess;
    default: return ErrDeviceIO;
    }
}

std::string errorTextFor(int number)
{
    switch (number) {
    case ErrNotFound: return "File not found";
    case ErrPathAccess: return "Path/File access error";
    case ErrPastEnd: return "Input past end of file";
    case ErrOverflow: return "Overflow";
    case ErrTypeMismatch: return "Type mismatch";
    case ErrNotOpen: return "Bad file name or number";
    default: return "Device I/O error";
    }
}
// The file a replacement writes: `path` itself, or the file at the end of
// its chain of symbolic links (a relative link leads from the link's own
// folder). Renaming the new file over the link would replace the link with a
// file of its own and leave the linked file as it was. False for a chain
// that does not end.
bool fileBehindLinks(const std::string& path, std::string& file)
{
    namespace fs = std::filesystem;
    fs::path p = path;
    // As many links as the system itself follows before it gives up.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code e;
        if (!fs::is_symlink(fs::symlink_status(p, e))) {
            file = p.string();
            return true;
        }
        const fs::path next = fs::read_symlink(p, e);
        if (e) return false;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return false;
}
// Moves `file` to the first free name of "<target>.kept", "<target>.kept2",
// ... (never over an existing file) and returns where it is; where that
// cannot be done it stays as it is.
std::string keepUnderFreeName(const std::string& file, const std::string& target)
{
    for (int n = 1; n <= 99; ++n) {
        const std::string name = target + ".kept" + (n > 1 ? std::to_string(n) : std::string());
        if (::link(file.c_str(), name.c_str()) == 0) {
            ::unlink(file.c_str());
            return name;
        }
        if (errno != EEXIST) break;
    }
    return file;
}
} // namespace

SeqFile::~SeqFile()
{
    if (open_) close();
}

void SeqFile::fail(int number, const std::string& text)
{
    if (!error_) {
        error_.number = number;
        error_.text = text.empty() ? errorTextFor(number) : text;
    }
}

bool SeqFile::exists(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool SeqFile::remove(const std::string& path) { return std::remove(path.c_str()) == 0; }

bool SeqFile::open(const std::string& path, Mode mode)
{
    if (open_) close();
    error_ = {};
    keptPath_.clear();
    path_ = path;
    mode_ = mode;
    column_ = 0;
    pos_ = 0;
    in_.clear();
    if (mode == Mode::Input) {
        std::ifstream f(path, std::ios::binary);
        if (!f) {
            int e = errno;
            fail(errorNumberFor(e), "");
            return false;
        }
        std::ostringstream ss;
        ss << f.rdbuf();
        in_ = ss.str();
        open_ = true;
        return true;
    }
    target_ = path;
    if (mode == Mode::Replace && !fileBehindLinks(path, target_)) {
        fail(ErrPathAccess, "");
        return false;
    }
    if (mode == Mode::Replace) {
        // A folder (or anything else that is not a file) can never be
        // replaced by the new file: refused now, not after all was written.
        struct stat st;
        if (::stat(target_.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
            fail(ErrPathAccess, "");
            return false;
        }
    }
    writePath_ = mode == Mode::Replace ? target_ + ".new~" : path;
    auto flags = std::ios::binary | (mode == Mode::Append ? std::ios::app : std::ios::trunc);
    out_.open(writePath_, flags);
    if (!out_) {
        int e = errno;
        fail(errorNumberFor(e), "");
        return false;
    }
    if (mode == Mode::Replace) {
        // The replacement must be as writable as the file it replaces: a file
        // the user made read-only stays unsaved, with the error reported.
        struct stat st;
        if (::stat(target_.c_str(), &st) == 0 && ::access(target_.c_str(), W_OK) != 0) {
            out_.close();
            std::remove(writePath_.c_str());
            fail(ErrPathAccess, "");
            return false;
        }
    }
    open_ = true;
    return true;
}

bool SeqFile::close()
{
    if (!open_) return !error_;
    open_ = false;
    if (mode_ == Mode::Input) {
        in_.clear();
        return !error_;
    }
    out_.flush();
    if (!out_) fail(ErrDeviceIO, "");
    out_.close();
    if (out_.fail()) fail(ErrDeviceIO, "");
    if (mode_ == Mode::Replace) {
        if (error_) {
            std::remove(writePath_.c_str());
        } else if (std::rename(writePath_.c_str(), target_.c_str()) != 0) {
            // Everything was written: the new file stays, under a name of its
            // own that no later replacement writes over.
            int e = errno;
            keptPath_ = keepUnderFreeName(writePath_, target_);
            fail(errorNumberFor(e), "");
        }
    }
    return !error_;
}

void SeqFile::discard()
{
    if (!open_) return;
    if (mode_ == Mode::Input || mode_ == Mode::Append) {
        close();
        return;
    }
    open_ = false;
    out_.close();
    std::remove(writePath_.c_str());
}

void SeqFile::print(const std::string& text)
{
    if (!open_ || mode_ == Mode::Input) { fail(ErrNotOpen, ""); return; }
    out_ << text;
    column_ += static_cast<int>(text.size());
    if (!out_) fail(ErrDeviceIO, "");
}

void SeqFile::nextZone()
{
    int target = (column_ / ZoneWidth + 1) * ZoneWidth;
    print(std::string(target - column_, ' '));
}

void SeqFile::endLine()
{
    if (!open_ || mode_ == Mode::Input) { fail(ErrNotOpen, ""); return; }
    out_ << "\r\n";
    column_ = 0;
    if (!out_) fail(ErrDeviceIO, "");
}

void SeqFile::printQuoted(const std::string& text) { print("\"" + text + "\""); }
void SeqFile::printNumber(double x) { print(NumText(x)); }
void SeqFile::printInt(long n) { print(IntText(n)); }

bool SeqFile::atEnd() const
{
    size_t p = pos_;
    while (p < in_.size() && (in_[p] == ' ' || in_[p] == '\t' || in_[p] == '\r' || in_[p] == '\n')) ++p;
    return p >= in_.size();
}

void SeqFile::skipSeparator()
{
    while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\t')) ++pos_;
    if (pos_ < in_.size() && in_[pos_] == ',') { ++pos_; return; }
    if (pos_ < in_.size() && in_[pos_] == '\r') ++pos_;
    if (pos_ < in_.size() && in_[pos_] == '\n') ++pos_;
}

bool SeqFile::readRaw(std::string& text, bool& quoted)
{
    text.clear();
    quoted = false;
    if (!open_ || mode_ != Mode::Input) { fail(ErrNotOpen, ""); return false; }
    // Blanks and empty line ends before an item are passed over.
    while (pos_ < in_.size() && (in_[pos_] == ' ' || in_[pos_] == '\t' || in_[pos_] == '\r' || in_[pos_] == '\n')) ++pos_;
    if (pos_ >= in_.size()) { fail(ErrPastEnd, ""); return false; }
    if (in_[pos_] == '"') {
        size_t end = in_.find('"', pos_ + 1);
        if (end == std::string::npos) { fail(ErrPastEnd, ""); return false; }
        text = in_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = end + 1;
        quoted = true;
    } else {
        size_t end = pos_;
        while (end < in_.size() && in_[end] != ',' && in_[end] != ' ' && in_[end] != '\t' &&
               in_[end] != '\r' && in_[end] != '\n') ++end;
        text = in_.substr(pos_, end - pos_);
        pos_ = end;
    }
    skipSeparator();
    return true;
}

bool SeqFile::readItem(std::string& text)
{
    bool quoted;
    return readRaw(text, quoted);
}

namespace {
// A number item as the files hold it: sign, digits with one point, an
// optional exponent (E, e, D or d); nothing else may follow. Read with a
// point in every locale, so that a set saved anywhere opens everywhere.
bool parseNumber(const std::string& s, double& x)
{
    std::string t = s;
    for (char& c : t)
        if (c == 'D' || c == 'd') c = 'E';
    double v = 0;
    if (!ReadPointNumber(t, v) || !std::isfinite(v)) return false;
    x = v;
    return true;
}
} // namespace

bool SeqFile::readNumber(double& x)
{
    std::string s;
    bool quoted;
    if (!readRaw(s, quoted)) return false;
    if (quoted || !parseNumber(s, x)) { fail(ErrTypeMismatch, ""); return false; }
    return true;
}

bool SeqFile::readSingle(float& x)
{
    double d;
    if (!readNumber(d)) return false;
    if (std::fabs(d) > 3.402823466e38) { fail(ErrOverflow, ""); return false; }
    x = static_cast<float>(d);
    return true;
}

bool SeqFile::readInt(int16_t& n)
{
    double d;
    if (!readNumber(d)) return false;
    if (std::nearbyint(d) < -32768.0 || std::nearbyint(d) > 32767.0) { fail(ErrOverflow, ""); return false; }
    n = static_cast<int16_t>(CInt(d));
    return true;
}

bool SeqFile::readLong(int32_t& n)
{
    double d;
    if (!readNumber(d)) return false;
    if (std::nearbyint(d) < -2147483648.0 || std::nearbyint(d) > 2147483647.0) { fail(ErrOverflow, ""); return false; }
    n = static_cast<int32_t>(CLng(d));
    return true;
}

} // namespace orr
