// The Examples window of multorb: the library window with multorb's help
// box; OK lands in the input window with the example entered, a
// double-click (and the command line) in the example's frame window; Create
// keeps a system of at most 19 planets.
#pragma once

#include "Examples.h"
#include "MULTORB.h"

namespace multorb {

class MultorbExamples : public orr::Examples {
    Q_OBJECT
public:
    MultorbExamples(orr::ExampleHost& host, MULTORB& module, QWidget* parent = nullptr);

    void ShowExamplesHelp() override;
    void Form_Load(const QString& commandLine) override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Mnu_Open_Click() override;
    void List1_DblClick() override;
    void Command_OK_Click() override;
    void Mnu_Create_Click() override;
    // After a removal the example before the removed one is selected.
    void Mnu_Remove_Click() override;

    // The apply under way came from a double-click (or the command line).
    bool ByDoubleClick = false;
    // OK with an empty list: the input window.
    std::function<void()> ShowInput;

protected:
    // The set's title with the number of its examples.
    void ShowSetTitle() override;
    QString CountedTitle() const;

private:
    MULTORB& M;
    bool loading_ = false;
};

} // namespace multorb
