// The Examples window of the missiles: the library window placed on the
// right half of the screen, its own help box, a close box that never
// unloads it, and a command-line example applied with the window left open.
#pragma once

#include "Examples.h"

namespace mis {

class MissileExamples : public orr::Examples {
    Q_OBJECT
public:
    explicit MissileExamples(orr::ExampleHost& host, QWidget* parent = nullptr);

    long ScreenWidthTwips = 15 * 1280;

    void ShowExamplesHelp() override;
    void Form_Load(const QString& commandLine) override;
    bool Form_QueryUnload(UnloadMode mode) override;
    void Form_Activate() override;
    void Mnu_SaveAs_Click() override;
};

} // namespace mis
