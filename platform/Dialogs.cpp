/*
 * Shows the program's message, input, file and printer boxes as Qt dialogs, unless a handler has
 * been set, in which case every box goes to that handler instead. MsgBox, InputBox, ShowOpen and
 * ShowSave each fill a BoxCall and pass it to AskBox, which chooses between the handler and the
 * real dialog for the call's kind. An answer carries one of the vb button results. File boxes also
 * carry the chosen path and a one-based filter index, which showFile copies back into the caller's
 * settings only after OK.
 */
#include "Dialogs.h"

#include "Printer.h"
#include "Twips.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace orr {

namespace {
// A function-local static, so it is built on first use; it stays empty until SetBoxHandler stores
// a handler.
BoxHandler& handler()
{
    static BoxHandler h;
    return h;
}
// When no window is active this is null, and the dialog then opens without a parent.
QWidget* parentWidget() { return QApplication::activeWindow(); }

// "Data files (*.dat)|*.dat|All files (*.*)|*.*" -> Qt's ";;" form.
QStringList qtFilters(const QString& filter)
{
    QStringList parts = filter.split('|');
    QStringList out;
    // Label and pattern come in pairs, and a trailing label without a pattern is dropped. For
    // example, "Data files (*.dat)|*.dat;*.txt" becomes "Data files (*.dat *.txt)", because Qt
    // separates patterns with spaces and the label's own parenthesised part is replaced.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString label = parts[i];
        QString pattern = parts[i + 1];
        pattern.replace(';', ' ');
        out << (label.contains('(') ? label.left(label.indexOf('(')).trimmed() : label) + " (" + pattern + ")";
    }
    return out;
}

BoxAnswer realMessage(const BoxCall& c)
{
    QMessageBox box(parentWidget());
    box.setWindowTitle(c.title.isEmpty() ? QApplication::applicationName() : c.title);
    box.setText(c.text);
    // Only the icon bits of the style are compared; any other combination shows no icon.
    switch (c.style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    struct B { QMessageBox::StandardButton sb; int result; };
    std::vector<B> buttons;
    // The low three bits choose the button set, and an unknown set shows OK alone.
    switch (c.style & 7) {
    case vbOKCancel: buttons = {{QMessageBox::Ok, vbOK}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbAbortRetryIgnore: buttons = {{QMessageBox::Abort, vbAbort}, {QMessageBox::Retry, vbRetry}, {QMessageBox::Ignore, vbIgnore}}; break;
    case vbYesNoCancel: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}, {QMessageBox::Cancel, vbCancel}}; break;
    case vbYesNo: buttons = {{QMessageBox::Yes, vbYes}, {QMessageBox::No, vbNo}}; break;
    case vbRetryCancel: buttons = {{QMessageBox::Retry, vbRetry}, {QMessageBox::Cancel, vbCancel}}; break;
    default: buttons = {{QMessageBox::Ok, vbOK}}; break;
    }
    QMessageBox::StandardButtons all;
    for (auto& b : buttons) all |= b.sb;
    box.setStandardButtons(all);
    // The second button becomes the default only when it is asked for and exists; with OK alone
    // the flag is ignored.
    int def = (c.style & vbDefaultButton2) && buttons.size() > 1 ? 1 : 0;
    box.setDefaultButton(buttons[def].sb);
    box.exec();
    auto clicked = box.standardButton(box.clickedButton());
    BoxAnswer a;
    // Closing the box clicks none of the listed buttons, so the answer falls back to the last one:
    // Cancel, Ignore, No, or OK when it stands alone.
    a.button = buttons.back().result; // closing the box is the last (cancelling) button
    for (auto& b : buttons)
        if (b.sb == clicked) a.button = b.result;
    return a;
}

// The widest prompt an input box shows on one line; a longer one wraps to
// lines of this width, so that the box stays the size of the others.
constexpr long InputPromptTwips = 4800;
// What the title bar takes besides the title, in pixels, and the characters
// of a path the text line shows at once.
constexpr int InputTitleBarPixels = 120;
constexpr int InputPathCharacters = 48;

BoxAnswer realInput(const BoxCall& c)
{
    QInputDialog dlg(parentWidget());
    dlg.setWindowTitle(c.title);
    dlg.setInputMode(QInputDialog::TextInput);
    dlg.setLabelText(c.text);
    dlg.setTextValue(c.defaultText);
    // The box is wide enough for its whole title (with the title bar's icon
    // and buttons) and for a path in its text line.
    // (The box's layout sets its size from its controls: the text line asks
    // for the width.)
    if (auto* line = dlg.findChild<QLineEdit*>()) {
        const QFontMetrics metrics = dlg.fontMetrics();
        // For example, a title 200 pixels wide asks for 200*5/4+120 = 370 pixels, unless 48
        // average characters are wider.
        line->setMinimumWidth(std::max(metrics.horizontalAdvance(c.title) * 5 / 4 + InputTitleBarPixels,
                                       metrics.averageCharWidth() * InputPathCharacters));
    }
    if (auto* prompt = dlg.findChild<QLabel*>()) {
        const int width = tw(InputPromptTwips);
        // Only a prompt wider than InputPromptTwips wraps and fixes the label's width; a shorter
        // one keeps its natural size.
        if (prompt->fontMetrics().horizontalAdvance(c.text) > width) {
            prompt->setWordWrap(true);
            prompt->setFixedWidth(width);
        }
    }
    const bool ok = dlg.exec() == QDialog::Accepted;
    BoxAnswer a;
    a.button = ok ? vbOK : vbCancel;
    // Cancel gives empty text, so InputBox returns the same empty string for Cancel and for an
    // empty answer.
    a.text = ok ? dlg.textValue() : QString();
    return a;
}

BoxAnswer realFile(const BoxCall& c)
{
    QFileDialog dlg(parentWidget(), c.file.DialogTitle);
    dlg.setAcceptMode(c.kind == BoxCall::OpenFile ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dlg.setFileMode(c.kind == BoxCall::OpenFile ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QStringList filters = qtFilters(c.file.Filter);
    dlg.setNameFilters(filters);
    // FilterIndex is one-based; a value outside the list leaves Qt's first filter selected.
    if (c.file.FilterIndex >= 1 && c.file.FilterIndex <= filters.size())
        dlg.selectNameFilter(filters[c.file.FilterIndex - 1]);
    if (!c.file.DefaultExt.isEmpty()) dlg.setDefaultSuffix(c.file.DefaultExt);
    if (!c.file.FileName.isEmpty()) dlg.selectFile(c.file.FileName);
    BoxAnswer a;
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) {
        a.button = vbCancel;
        return a;
    }
    a.button = vbOK;
    a.text = dlg.selectedFiles().first();
    // indexOf gives -1 for a filter that is not found, which yields 0 here.
    a.filterIndex = filters.indexOf(dlg.selectedNameFilter()) + 1;
    return a;
}
} // namespace

void SetBoxHandler(BoxHandler h) { handler() = std::move(h); }

BoxAnswer AskBox(const BoxCall& call)
{
    // A set handler answers every kind of box, including the printer choice, and no dialog is
    // shown.
    if (handler()) return handler()(call);
    switch (call.kind) {
    case BoxCall::Message: return realMessage(call);
    case BoxCall::Input: return realInput(call);
    case BoxCall::OpenFile:
    case BoxCall::SaveFile: return realFile(call);
    case BoxCall::ChoosePrinter: {
        BoxAnswer a;
        a.button = Printer::instance().runChoiceDialog(parentWidget()) ? vbOK : vbCancel;
        return a;
    }
    }
    // Reached only for a kind outside the switch; it returns a default-constructed answer.
    return {};
}

int MsgBox(const QString& text, int style, const QString& title)
{
    BoxCall c;
    c.kind = BoxCall::Message;
    c.text = text;
    c.style = style;
    c.title = title;
    return AskBox(c).button;
}

QString InputBox(const QString& prompt, const QString& title, const QString& defaultText)
{
    BoxCall c;
    c.kind = BoxCall::Input;
    c.text = prompt;
    c.title = title;
    c.defaultText = defaultText;
    BoxAnswer a = AskBox(c);
    return a.button == vbOK ? a.text : QString();
}

static bool showFile(BoxCall::Kind kind, FileDialogSettings& s)
{
    BoxCall c;
    c.kind = kind;
    c.file = s;
    BoxAnswer a = AskBox(c);
    // An OK with an empty path counts as a cancel, and the settings are left unchanged.
    if (a.button != vbOK || a.text.isEmpty()) return false;
    s.FileName = a.text;
    s.FilterIndex = a.filterIndex;
    return true;
}

bool ShowOpen(FileDialogSettings& s) { return showFile(BoxCall::OpenFile, s); }
bool ShowSave(FileDialogSettings& s) { return showFile(BoxCall::SaveFile, s); }

} // namespace orr
