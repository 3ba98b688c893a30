// The suite's help: one file of HTML topic pages beside the programs, shown in
// a help window of ours at a topic number. F1 in a window opens that window's
// current topic; a topic without a page opens the contents page.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orr {

// The help file's name, as the programs name it, without a folder.
extern const char* const HelpFileName;
// The help file in the program folder; and whether it is there.
QString HelpFilePath();
bool HelpFileExists();

// Opens the help window at a topic. Returns false when the help file is missing.
bool ShowHelp(int topic);
// The topic the help window shows now (-1 when it is closed); for tests.
int ShownHelpTopic();

// F1 anywhere in `window` opens the topic that `topic` returns at that moment.
void InstallHelpKey(QWidget* window, std::function<int()> topic);
// The program sends itself the F1 key: the same path as the user's key press.
void SendHelpKey(QWidget* window);

} // namespace orr
