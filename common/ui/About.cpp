#include "About.h"

#include "Dialogs.h"

namespace orr {

// Shows the given text in an information box with the fixed title "About ...".
void ShowAbout(const QString& text) { MsgBox(text, vbInformation, QStringLiteral("About ...")); }

} // namespace orr
