// What the example library needs from the program that carries it: the file
// tag, the three set files, the payload that each record keeps after its
// comment, and the capture and apply steps. Plain C++, so that a program's
// record and the file frame test without a display.
#pragma once

#include "SeqFile.h"

#include <any>
#include <array>
#include <cstdint>
#include <string>

namespace orr {

// One stored example. Name and Comment are single-byte text as the file holds
// it (a comment's line breaks are CR LF); neither holds a double quote.
struct ExampleRecord {
    std::string Name;
    std::string Comment;
    // The count line that some programs write before the name (bodies,
    // launches, maneuvers). The frame reads and writes it; the program's
    // payload reader uses it to know how many items follow, and its capture
    // step sets it.
    int16_t Count = 0;
    // The program's own values (one type per program, e.g. its
    // ...ExamplePayload struct), read, written, captured and applied only by
    // the program's hooks.
    std::any Payload;
};

class ExampleHost {
public:
    virtual ~ExampleHost() = default;

    // --- File frame ---------------------------------------------------------
    // The first item of every set file of the program, compared as read
    // (without its quotes).
    virtual std::string Tag() const = 0;
    // Bare names of the basic, extended and custom set files, looked up in the
    // current folder.
    virtual std::array<std::string, 3> SetFiles() const = 0;
    // True when each record starts with a count line.
    virtual bool HasCountLine() const { return false; }
    // Writes the payload lines of a record, after its comment line.
    virtual void WriteExamplePayload(SeqFile& f, const ExampleRecord& r) const = 0;
    // Reads the payload items of a record into r.Payload. The frame also checks
    // f.error() afterwards, so the reader may simply read on; it returns an
    // error of its own for values the program cannot store (a count outside
    // its arrays, say), which refuses the whole file.
    virtual FileError ReadExamplePayload(SeqFile& f, ExampleRecord& r) const = 0;

    // --- Program ------------------------------------------------------------
    // Create, before the new name is listed (option codes and the like).
    virtual void PrepareCapture() {}
    // Create: fills the payload (and Count) of the new record from the
    // program's current state.
    virtual void CaptureExample(ExampleRecord& r) = 0;
    // OK, double-click and command line: tells why the record cannot be
    // applied (values the program would turn into NaN or out-of-range
    // settings), or nothing when it can. A refused record is never applied.
    virtual std::string CheckExample(const ExampleRecord& r) const { (void)r; return {}; }
    // Writes the record into the program's variables and recomputes from them.
    // Returns the error's text when that fails, else an empty text.
    virtual std::string ApplyExample(int index, const ExampleRecord& r) = 0;
    // After a successful apply: the hand-over to the program's window and its
    // hook (in circumbin: the window hides, the settings window shows and its
    // hook runs, pressing OK once unless AutoRun is -1).
    virtual void ExampleApplied(int index) { (void)index; }
    // The program's AutoRun variable; a double-click sets it to 0.
    virtual void SetAutoRun(int value) { (void)value; }
    // Cancel, Close and the load's "No": the window has hidden; show the
    // program's own window (circumbin: the settings window).
    virtual void ReturnToProgram() {}
    // The program's Sounds option (a beep when a set title is too wide).
    virtual bool SoundsOn() const { return false; }
};

} // namespace orr
