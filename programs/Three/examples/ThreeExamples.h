// The Examples window of Three: the library window with Three's layout and
// tool tips, its own help box, a close box that unloads an unchanged set and
// keeps a changed one on screen, and the window shown once the user has
// looked for a missing basic set.
#pragma once

#include "Examples.h"

namespace three {

class ThreeExamples : public orr::Examples {
    Q_OBJECT
public:
    explicit ThreeExamples(orr::ExampleHost& host, QWidget* parent = nullptr);

    void ShowExamplesHelp() override;
    void Form_Load(const QString& commandLine) override;
    // The close box: a changed set is offered for saving and the window
    // stays; an unchanged one unloads (the next showing loads the basic set
    // afresh) and the settings window comes back. At the program's end the
    // question is asked once and the window unloads whatever the answer, so
    // that the program can end.
    bool Form_QueryUnload(UnloadMode mode) override;
    void Mnu_Open_Click() override;

private:
    bool loading_ = false;
};

} // namespace three
