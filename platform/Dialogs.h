// Every modal question a program asks (message boxes, input boxes, the open,
// save and printer dialogs) goes through one function, so that tests can
// install a handler that records each box and answers it.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace orr {

// Buttons and icons of a message box, combined by addition.
enum MsgBoxStyle {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256,
};
// Answers.
enum MsgBoxResult { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

// What the common file dialog is given and gives back.
struct FileDialogSettings {
    QString Filter;      // "Data files (*.dat)|*.dat|All files (*.*)|*.*"
    int FilterIndex = 1; // 1-based
    QString FileName;    // preset name in, chosen path out
    QString DefaultExt;  // "dat"
    QString DialogTitle;
};

struct BoxCall {
    enum Kind { Message, Input, OpenFile, SaveFile, ChoosePrinter } kind = Message;
    QString text;   // message or prompt
    int style = 0;  // MsgBoxStyle for messages
    QString title;
    QString defaultText; // input boxes
    FileDialogSettings file; // file dialogs
};

struct BoxAnswer {
    int button = vbOK;   // vbOK / vbCancel / vbYes / vbNo ...
    QString text;        // input text or chosen file
    int filterIndex = 1;
};

using BoxHandler = std::function<BoxAnswer(const BoxCall&)>;

// Installs a handler in place of the real dialogs (null restores them).
void SetBoxHandler(BoxHandler handler);
BoxAnswer AskBox(const BoxCall& call);

int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
// An empty text is returned for Cancel, as an empty answer.
QString InputBox(const QString& prompt, const QString& title, const QString& defaultText = QString());
// False when the user cancelled; otherwise s.FileName holds the chosen path.
bool ShowOpen(FileDialogSettings& s);
bool ShowSave(FileDialogSettings& s);

} // namespace orr
