#include "Boxes.h"

#include "RandomText.h"
#include "Trail.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace monkey {

const char* const RandomBoxes::StandInProperty = "orrMonkeyBox";

namespace {
// Short kind names for trail lines; any value the switch does not list gives "?".
const char* kindName(orr::BoxCall::Kind k)
{
    switch (k) {
    case orr::BoxCall::Message: return "message";
    case orr::BoxCall::Input: return "input";
    case orr::BoxCall::OpenFile: return "open";
    case orr::BoxCall::SaveFile: return "save";
    case orr::BoxCall::ChoosePrinter: return "printer";
    }
    return "?";
}

// The buttons a message box of `style` shows.
QList<int> buttons(int style)
{
    // Only the low three bits choose the buttons, so other bits set in `style` do not change the
    // set.
    switch (style & 7) {
    case orr::vbOKCancel: return {orr::vbOK, orr::vbCancel};
    case orr::vbAbortRetryIgnore: return {orr::vbAbort, orr::vbRetry, orr::vbIgnore};
    case orr::vbYesNoCancel: return {orr::vbYes, orr::vbNo, orr::vbCancel};
    case orr::vbYesNo: return {orr::vbYes, orr::vbNo};
    case orr::vbRetryCancel: return {orr::vbRetry, orr::vbCancel};
    // Any value not listed, including OK-only, offers a lone OK.
    default: return {orr::vbOK};
    }
}

QByteArray shortText(const QString& s)
{
    QString t = s.simplified();
    // Caps the text at 90 characters: a 100-character text becomes its first 87 plus "...".
    if (t.size() > 90) t = t.left(87) + "...";
    return t.toUtf8();
}
} // namespace

RandomBoxes::RandomBoxes(std::mt19937& rng, const QString& folder) : rng_(rng), folder_(folder)
{
    // The handler captures `this`, so the destructor must clear it before the object goes.
    orr::SetBoxHandler([this](const orr::BoxCall& c) { return answer(c); });
}

RandomBoxes::~RandomBoxes() { orr::SetBoxHandler(nullptr); }

// Uniform over 0..n-1; n must be at least 1.
int RandomBoxes::pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

QString RandomBoxes::fileName(bool existing)
{
    if (existing) {
        QStringList files = QDir(folder_).entryList(QDir::Files);
        // With an empty folder, or when `existing` is false, a new random name inside the folder
        // is used instead.
        if (!files.isEmpty()) return QDir(folder_).filePath(files[pick(files.size())]);
    }
    return QDir(folder_).filePath(RandomFileName(rng_));
}

QString RandomBoxes::typedAnswer(const QString& offered)
{
    // The offered text comes back 2 times in 5, a random file name 1 in 5, and number text 2 in 5.
    switch (pick(5)) {
    case 0:
    case 1: return offered;
    case 2: return RandomFileName(rng_);
    default: return RandomNumberText(rng_);
    }
}

void RandomBoxes::standIn(const orr::BoxCall& call)
{
    QDialog box(QApplication::activeWindow());
    box.setProperty(StandInProperty, true);
    box.setWindowTitle(call.title);
    box.setModal(true);
    // Rejects the dialog after 0 to 29 ms, which ends the nested loop of exec(). The timer is tied
    // to `box`, so it cannot fire after the dialog is gone.
    QTimer::singleShot(pick(30), &box, &QDialog::reject);
    box.exec();
}

orr::BoxAnswer RandomBoxes::answer(const orr::BoxCall& call)
{
    ++asked_;
    if (nonFinite_.isEmpty() && ShowsNonFinite(call.text)) nonFinite_ = call.text;
    ++depth_;
    standIn(call);
    --depth_;

    orr::BoxAnswer a;
    // Drawn for every kind, one in five; message boxes ignore it and pick among their own buttons.
    const bool cancel = pick(5) == 0;
    switch (call.kind) {
    case orr::BoxCall::Message: {
        QList<int> b = buttons(call.style);
        a.button = b[pick(b.size())];
        break;
    }
    case orr::BoxCall::Input:
        a.button = cancel ? orr::vbCancel : orr::vbOK;
        if (!cancel) a.text = typedAnswer(call.defaultText);
        break;
    case orr::BoxCall::OpenFile:
    case orr::BoxCall::SaveFile: {
        a.button = cancel ? orr::vbCancel : orr::vbOK;
        if (cancel) break;
        // Filter strings alternate name and pattern separated by '|': "Text|*.txt|All|*.*" has 3
        // bars, so 3/2 + 3%2 = 2 filters. An empty filter gives 0, raised to 1.
        const int filters = std::max<int>(1, call.file.Filter.count('|') / 2 + (call.file.Filter.count('|') % 2));
        // The filter index is 1-based.
        a.filterIndex = 1 + pick(filters);
        const QString offered = QFileInfo(call.file.FileName).fileName();
        // A save box keeps the offered name inside the folder 1 time in 3. Otherwise an open box
        // takes an existing file 7 times in 8, and a save box 1 time in 3.
        if (call.kind == orr::BoxCall::SaveFile && !offered.isEmpty() && pick(3) == 0)
            a.text = QDir(folder_).filePath(offered);
        else
            a.text = fileName(call.kind == orr::BoxCall::OpenFile ? pick(8) > 0 : pick(3) == 0);
        break;
    }
    case orr::BoxCall::ChoosePrinter: a.button = cancel ? orr::vbCancel : orr::vbOK; break;
    }
    Note("box %s \"%s\" -> %d \"%s\"", kindName(call.kind), shortText(call.text).constData(), a.button,
         shortText(a.text).constData());
    return a;
}

} // namespace monkey
