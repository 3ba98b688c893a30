// A sequential text file opened for one job: the programs' data files and
// example sets. Items are written in 14-column print zones or one after
// another, text items between double quotes; lines end with CR LF and text is
// single-byte (Latin-1), as the files the programs exchange have always been.
// Plain C++ so that file formats test without a display.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

namespace orr {

// An error of a file operation, with the run-time's text and number that the
// programs show in their message boxes.
struct FileError {
    int number = 0;
    std::string text;
    explicit operator bool() const { return number != 0; }
};

class SeqFile {
public:
    enum class Mode {
        Input,
        Output,  // created, or emptied when it exists
        Append,
        Replace, // written beside the file and renamed over it at close, so a
                 // failed write never destroys the old one; through a symbolic
                 // link, the file the link leads to is the one replaced. A
                 // name that is not a file (a folder) is refused at the open.
    };

    SeqFile() = default;
    ~SeqFile();
    SeqFile(const SeqFile&) = delete;
    SeqFile& operator=(const SeqFile&) = delete;

    bool open(const std::string& path, Mode mode);
    // Closes the file; for Replace, renames it over the target unless an error
    // happened (then the old file stays and the temporary is removed). A
    // complete new file that cannot be renamed into place stays where it was
    // written, under keptPath(). Returns false when writing or renaming failed.
    bool close();
    // Closes the file and drops what was written: a replacement leaves the
    // old file as it was, a file opened for Output is removed (what was
    // appended stays).
    void discard();
    bool isOpen() const { return open_; }
    const std::string& path() const { return path_; }
    // The complete replacement the last close could not put in place (empty
    // when there is none).
    const std::string& keptPath() const { return keptPath_; }
    const FileError& error() const { return error_; }

    // Writing. `print` puts an item right after the previous one (";"),
    // `nextZone` moves to the start of the next 14-column zone (","),
    // `endLine` ends the line with CR LF.
    void print(const std::string& text);
    void nextZone();
    void endLine();
    void printQuoted(const std::string& text); // "text"
    // Convenience: a Double or an Integer in its file form after the previous item.
    void printNumber(double x);
    void printInt(long n);
    int column() const { return column_; } // 0-based position on the current line

    // Reading, item after item: a comma or a line end separates items, blanks
    // before an item are skipped, a quoted item runs to the next quote (line
    // breaks included), a number runs to the next comma, blank or line end and
    // is read with a point. A failed read sets error() and returns false.
    bool readItem(std::string& text);
    bool readNumber(double& x);
    bool readSingle(float& x);
    bool readInt(int16_t& n);
    bool readLong(int32_t& n);
    bool atEnd() const;

    static bool exists(const std::string& path);
    static bool remove(const std::string& path);

private:
    void fail(int number, const std::string& text);
    bool readRaw(std::string& text, bool& quoted);
    void skipSeparator();

    // The name opened, the file it leads to (through symbolic links) and
    // the file written until the close.
    std::string path_, target_, writePath_, keptPath_;
    Mode mode_ = Mode::Input;
    bool open_ = false;
    std::ofstream out_;
    std::string in_;
    size_t pos_ = 0;
    int column_ = 0;
    FileError error_;
};

} // namespace orr
