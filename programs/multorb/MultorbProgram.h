// The program multorb: its module, its windows, and the start-up that ties
// them together.
#pragma once

#include "MULTORB.h"

#include <QString>
#include <memory>
#include <vector>

class QWidget;

namespace multorb {

class Form_Input;
class MultorbView;
class MultorbPrint;
class MultorbExampleRecord;
class MultorbExamples;

class MultorbProgram {
public:
    MultorbProgram();
    ~MultorbProgram();

    // The start: the program's folder as the current folder, the options,
    // the help topic, the locale test, the default system; then the
    // heliocentric window, or, with a command line, the example of the
    // basic set that the number names in its frame window.
    void Main(const QString& commandLine);
    // Shows the display window of M.FrameCode, normal, and runs its hook. A
    // frame code with no window (none of the six) shows the heliocentric
    // window, so that a window is always on the screen.
    void ShowFrameWindow();
    // The display window of a frame code, or null.
    MultorbView* FrameWindow(int frameCode) const;
    // The six display windows, the heliocentric one first.
    std::vector<MultorbView*> Views() const;
    // Hides every display window on the screen.
    void HideFrameWindows();
    // Closes the example library (which may offer to save a changed custom
    // set and so keep the program running), then ends the program.
    void ExitProgram();
    void ShowAbout();

    MULTORB M;
    // The six display windows: heliocentric (1), centre of mass (3),
    // geocentric (5), and the pairs helio/centre (4), helio/geo (6),
    // centre/geo (8).
    std::unique_ptr<MultorbView> Helio, Center, Geo, HelCen, HelGeo, CenGeo;
    std::unique_ptr<Form_Input> Input;
    // The print job: the dialog and the print run.
    std::unique_ptr<MultorbPrint> Print;
    std::unique_ptr<MultorbExampleRecord> ExampleHost;
    std::unique_ptr<MultorbExamples> ExamplesWindow;
    // Shows the input window, normal, in front.
    void ShowInput();
};

} // namespace multorb
