/*
 * Shows one set of example records in a list beside the comment of the selected record, and
 * applies the chosen record to the host program through the ExampleHost hooks (check, apply, then
 * hand-over). Sets are read with ReadExampleFile and written with WriteExampleFile. In custom mode
 * the Edit menu can rename, comment, reorder, remove and create records. ExampleRecords is kept
 * index for index with List1's items, and LastIndex, Dirty, CustomMode, CreatingNew and SavedIndex
 * carry the editing state between handlers. inCode_ marks list changes made by code, so that
 * currentRowChanged does not run List1_Click for them. The program calls Load before use; Show
 * loads on demand, and Unload or the close box ask whether to save changes.
 */
#include "Examples.h"

#include "ExampleFile.h"
#include "Numbers.h"
#include "System.h"
#include "Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <exception>

namespace orr {

namespace {

// Caption of the window and of most message boxes; the Open, Save and Remove dialogs use captions
// of their own.
const char* const Title = "Examples";

// Names and comments are single-byte text in the records and the files.
QString fromFile(const std::string& s) { return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size())); }
// toLatin1 turns a character outside Latin-1 into '?', so what the user types becomes single-byte
// text before it reaches a record or a file.
std::string toFile(const QString& s) { return s.toLatin1().toStdString(); }
// Paths reach SeqFile and std::filesystem as std::string, encoded the way QFile encodes file names
// for the system.
std::string pathName(const QString& path) { return QFile::encodeName(path).toStdString(); }

// A comment as the label and the editor show it, and as the record keeps it
// (with the file's CR LF line breaks).
QString shownComment(const std::string& comment)
{
    // CR LF is replaced first. Replacing lone CR first would turn each CR LF into two line breaks.
    // Example: "a\r\nb\rc" becomes "a\nb\nc".
    QString s = fromFile(comment);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}
std::string storedComment(QString text)
{
    // Collapsing CR LF to LF first keeps an existing CR LF from becoming CR CR LF in the next
    // step. Example: "a\r\nb\nc" becomes "a\r\nb\r\nc". A lone CR stays as it is.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return toFile(text);
}

// A name that Create or Edit stores: leading blanks removed, one blank
// appended, no double quote.
QString storedName(const QString& answer)
{
    // Example: "  Orbit" becomes "Orbit ". An answer made only of blanks becomes a single blank.
    qsizetype start = 0;
    while (start < answer.size() && answer[start] == QLatin1Char(' ')) ++start;
    QString name = answer.mid(start) + QLatin1Char(' ');
    Examples::ReplaceQuotes(name);
    return name;
}

// For ExampleError(9) this gives "Subscript out of range (Error  9)", with two blanks before the
// number.
QString errorMessage(const FileError& e)
{
    // The number is written as Str writes it, with a leading blank.
    return QString::fromStdString(e.text) + QStringLiteral(" (Error ") + QLatin1Char(' ') + QString::number(e.number) +
           QStringLiteral(")");
}

// Which file, and which example of it, a damaged record is in; examples
// count from 1 as the list shows them.
QString whereText(const QString& path, int record)
{
    // record is -1 for damage found before the first record. Record 2 reads " in example 3 of the
    // file <...>."
    if (record < 0) return QStringLiteral(" in the file <") + path + QStringLiteral(">.");
    return QStringLiteral(" in example ") + QString::number(record + 1) + QStringLiteral(" of the file <") + path +
           QStringLiteral(">.");
}

QFont windowFont(const char* family, double size, bool bold)
{
    QFont f(QString::fromLatin1(family));
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

} // namespace

// The window is built first. CMDialog1 then holds the open and save dialog settings: '|'-separated
// description and pattern pairs, with the first pair selected and "dat" as the default extension.
Examples::Examples(ExampleHost& host, QWidget* parent) : QMainWindow(parent), host_(host)
{
    BuildWindow();
    CMDialog1.Filter = QStringLiteral("Data files (*.dat)|*.dat|All files (*.*)|*.*");
    CMDialog1.FilterIndex = 1;
    CMDialog1.DefaultExt = QStringLiteral("dat");
}

// Every position and size is given in twips and converted by twPoint, twSize and twRect, so the
// layout keeps the proportions it has in twips.
void Examples::BuildWindow()
{
    setWindowTitle(QString::fromLatin1(Title));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFont(windowFont("MS Sans Serif", 8.25, true));
    move(twPoint(735, 2445));

    auto* client = new QWidget(this);
    // The client area holds every control with the same 120-twip margin on
    // the right and at the bottom as on the left.
    client->setFixedSize(twSize(5652 + 120, 7815 + 120));
    setCentralWidget(client);

    const QColor darkBlue(0, 0, 128), darkRed(192, 0, 0);
    // Labels are plain text, so a set title or comment read from a file is never taken as rich
    // text.
    auto label = [&](QWidget* parent, QRect place, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), parent);
        l->setGeometry(place);
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return l;
    };
    auto colour = [](QWidget* w, QPalette::ColorRole role, const QColor& c) {
        QPalette p = w->palette();
        p.setColor(role, c);
        w->setPalette(p);
    };

    Label_Title = label(client, twRect(120, 120, 4935, 375), "Choose one of the listed examples and click OK button");
    Label_Title->setWordWrap(true);
    colour(Label_Title, QPalette::WindowText, darkBlue);

    Label_Examples = label(client, twRect(120, 480, 3375, 255), "Basic Set of  Examples:");
    Label_Examples->setFont(windowFont("MS Sans Serif", 9.75, true));

    Label1 = label(client, twRect(4080, 480, 1572, 252), "Set of examples:");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignTop);
    colour(Label1, QPalette::WindowText, darkRed);

    // The list and the comment panel are painted in the tooltip background colour of the default
    // palette.
    const QColor tipColour = QPalette().color(QPalette::ToolTipBase);
    List1 = new QListWidget(client);
    List1->setGeometry(twRect(120, 720, 4212, 2490));
    List1->setFont(windowFont("Tahoma", 11.25, false));
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    List1->setToolTip(QStringLiteral(" List of available examples  "));
    colour(List1, QPalette::Base, tipColour);

    // The three option buttons sit in the right column, 240 twips apart.
    auto option = [&](long top, const char* text, const char* tip) {
        auto* o = new QRadioButton(QString::fromLatin1(text), client);
        o->setGeometry(twRect(4560, top, 1092, 252));
        o->setToolTip(QString::fromLatin1(tip));
        return o;
    };
    Option_Basic = option(720, "&Basic set", " Basic set of examples ");
    Option_Extended = option(960, "E&xtended", " Extended set of examples ");
    Option_Custom = option(1200, "Custo&m", " Customized (user defined) set of examples ");

    Command_OK = new QPushButton(QStringLiteral("O&K"), client);
    Command_OK->setGeometry(twRect(4560, 1680, 1092, 372));
    Command_OK->setToolTip(QStringLiteral(" Display the  selected example "));
    Command_Cancel = new QPushButton(QStringLiteral("&Cancel"), client);
    Command_Cancel->setGeometry(twRect(4560, 2280, 1092, 372));
    Command_Cancel->setToolTip(QStringLiteral(" Close the panel "));

    Label_ComTitle = label(client, twRect(120, 3360, 3372, 252), "Comment:");
    Label_ComTitle->setFont(windowFont("MS Sans Serif", 9.75, true));

    Picture_Comment = new QFrame(client);
    Picture_Comment->setGeometry(twRect(120, 3600, 5532, 4215));
    // The style's own panel outline: a sunken panel's light lower and right
    // edges vanish against a light window.
    Picture_Comment->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    Picture_Comment->setAutoFillBackground(true);
    colour(Picture_Comment, QPalette::Window, tipColour);

    // The label and the editor cover almost the same rectangle of the comment panel. Only one of
    // them is visible at a time, and EditingComment tells which by the editor's visibility.
    Label_Comment = label(Picture_Comment, twRect(120, 120, 5295, 3975), "Comments on the example");
    Label_Comment->setWordWrap(true);
    Label_Comment->setFont(windowFont("Times New Roman", 8.25, false));

    // Hidden until Edit Name or Create opens it for typing a comment.
    Text_Comment = new QPlainTextEdit(QStringLiteral("Comments"), Picture_Comment);
    Text_Comment->setGeometry(twRect(120, 120, 5292, 3975));
    Text_Comment->setFrameStyle(QFrame::NoFrame);
    Text_Comment->setFont(windowFont("Times New Roman", 8.25, false));
    Text_Comment->hide();

    QMenuBar* bar = menuBar();
    Mnu_File = bar->addMenu(QStringLiteral("&File"));
    Mnu_Open = Mnu_File->addAction(QStringLiteral("&Open Examples ..."));
    Mnu_Save = Mnu_File->addAction(QStringLiteral("&Save Examples"));
    Mnu_SaveAs = Mnu_File->addAction(QStringLiteral("Save Examples &As ..."));
    Mnu_Edit = bar->addMenu(QStringLiteral("&Edit"));
    Mnu_Edit_Name = Mnu_Edit->addAction(QStringLiteral("Edit &Name and Comment"));
    Mnu_Up = Mnu_Edit->addAction(QStringLiteral("Move Example &Up"));
    Mnu_Down = Mnu_Edit->addAction(QStringLiteral("Move Example &Down"));
    Mnu_Remove = Mnu_Edit->addAction(QStringLiteral("&Remove Example"));
    Mnu_Create = Mnu_Edit->addAction(QStringLiteral("&Create New Example"));
    Mnu_Options = bar->addMenu(QStringLiteral("&Options"));
    Mnu_Basic = Mnu_Options->addAction(QStringLiteral("&Basic Set of Examples"));
    Mnu_Extended = Mnu_Options->addAction(QStringLiteral("Extended &Set"));
    Mnu_Custom = Mnu_Options->addAction(QStringLiteral("Custom (&User defined) Set"));
    Mnu_Help = bar->addAction(QStringLiteral("&Help"));
    Mnu_Exit = bar->addAction(QStringLiteral("C&lose"));
    // Editing is allowed only for a custom set. Form_Activate, the option handlers and the open
    // path turn this on and off again.
    Mnu_Edit->setEnabled(false);

    // The window takes the fixed size of its client area and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Row changes made inside an inCode_ bracket (clearing, refilling, selecting from code) do not
    // run List1_Click. Only the user's own clicks do.
    connect(List1, &QListWidget::currentRowChanged, this, [this] {
        if (!inCode_) List1_Click();
    });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });
    connect(Command_OK, &QPushButton::clicked, this, [this] { Command_OK_Click(); });
    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });
    connect(Option_Basic, &QRadioButton::clicked, this, [this] { Option_Basic_Click(); });
    connect(Option_Extended, &QRadioButton::clicked, this, [this] { Option_Extended_Click(); });
    connect(Option_Custom, &QRadioButton::clicked, this, [this] { Option_Custom_Click(); });
    // Opening the File or Edit menu first stores a comment being typed, so that no menu command
    // works on a half-edited record.
    connect(Mnu_File, &QMenu::aboutToShow, this, [this] { CommitComment(); });
    connect(Mnu_Edit, &QMenu::aboutToShow, this, [this] { CommitComment(); });
    connect(Mnu_Options, &QMenu::aboutToShow, this, [this] { Mnu_Options_Click(); });
    connect(Mnu_Open, &QAction::triggered, this, [this] { Mnu_Open_Click(); });
    connect(Mnu_Save, &QAction::triggered, this, [this] { Mnu_Save_Click(); });
    connect(Mnu_SaveAs, &QAction::triggered, this, [this] { Mnu_SaveAs_Click(); });
    connect(Mnu_Edit_Name, &QAction::triggered, this, [this] { Mnu_Edit_Name_Click(); });
    connect(Mnu_Up, &QAction::triggered, this, [this] { Mnu_Up_Click(); });
    connect(Mnu_Down, &QAction::triggered, this, [this] { Mnu_Down_Click(); });
    connect(Mnu_Remove, &QAction::triggered, this, [this] { Mnu_Remove_Click(); });
    connect(Mnu_Create, &QAction::triggered, this, [this] { Mnu_Create_Click(); });
    connect(Mnu_Basic, &QAction::triggered, this, [this] { Mnu_Basic_Click(); });
    connect(Mnu_Extended, &QAction::triggered, this, [this] { Mnu_Extended_Click(); });
    connect(Mnu_Custom, &QAction::triggered, this, [this] { Mnu_Custom_Click(); });
    connect(Mnu_Help, &QAction::triggered, this, [this] { Mnu_Help_Click(); });
    connect(Mnu_Exit, &QAction::triggered, this, [this] { Mnu_Exit_Click(); });
}

// ---------------------------------------------------------------------------
// Use by the program

void Examples::ResetState()
{
    // LastIndex is reset to 0, not -1. Option_Custom_Click and Mnu_Create_Click read 0 as "nothing
    // loaded yet" when the custom file does not exist.
    SetTitle.clear();
    SetFile.clear();
    LastIndex = 0;
    ExampleRecords.clear();
    CustomMode = false;
    Dirty = false;
    CreatingNew = false;
    SavedIndex = 0;
    SavedCaption.clear();
    chosenInSaveAs_.clear();
    SelectListItem(-1);
    inCode_ = true;
    List1->clear();
    inCode_ = false;
    EndCommentEditing();
    Label_Examples->setText(QStringLiteral("Basic Set of  Examples:"));
    Label_Comment->setText(QStringLiteral("Comments on the example"));
    Mnu_Edit->setEnabled(false);
}

void Examples::Load(const QString& commandLine)
{
    // A second Load does nothing until Unload or the close box clears loaded_. The state is reset
    // before Form_Load reads the basic set.
    if (loaded_) return;
    ResetState();
    loaded_ = true;
    loadDeclined_ = false;
    Form_Load(commandLine);
}

void Examples::Show()
{
    if (!loaded_) {
        Load();
        // When the user declined to look for the missing basic file, the window has already handed
        // back to the program and is not shown. The flag is cleared for the next Show.
        if (loadDeclined_) {
            loadDeclined_ = false;
            return;
        }
    }
    show();
    raise();
    activateWindow();
    // Runs after the window is on screen. It checks again that some set file exists.
    Form_Activate();
}

bool Examples::Unload()
{
    // With UnloadMode::Code, Form_QueryUnload asks about unsaved changes and returns false. A
    // loaded window is therefore hidden, marked unloaded and reported as not refused.
    if (!loaded_) return false;
    bool refused = Form_QueryUnload(UnloadMode::Code);
    if (!refused) {
        loaded_ = false;
        hide();
    }
    return refused;
}

void Examples::closeEvent(QCloseEvent* event)
{
    // The close box goes through Form_QueryUnload in ControlMenu mode, which cancels and returns
    // true. The event is then ignored, so the window only hides and stays loaded. An unloaded
    // window simply closes.
    if (!loaded_ || !Form_QueryUnload(UnloadMode::ControlMenu)) {
        loaded_ = false;
        event->accept();
        return;
    }
    event->ignore();
}

// ---------------------------------------------------------------------------
// Helpers

int Examples::box(const QString& text, int style, const QString& title) { return MsgBox(text, style, title); }

// The same quote rule that the file functions apply, for text still held as QString.
void Examples::ReplaceQuotes(QString& text) { text.replace(QLatin1Char('"'), QLatin1Char('\'')); }

int Examples::ListIndex() const { return List1->currentRow(); }

bool Examples::EditingComment() const { return !Text_Comment->isHidden(); }

// Any index outside the list, -1 included, leaves no row current and nothing selected. For
// example, with three items index 3 clears the selection. inCode_ keeps this from running
// List1_Click.
void Examples::SelectListItem(int index)
{
    inCode_ = true;
    if (index >= 0 && index < List1->count()) {
        List1->setCurrentRow(index);
    } else {
        List1->setCurrentRow(-1);
        List1->clearSelection();
    }
    inCode_ = false;
}

// The last option set from code is remembered, so that KeepSetWhileEditing can check it again
// after the user clicks another option.
void Examples::SetOption(QRadioButton* option)
{
    option->setChecked(true);
    checkedOption_ = option;
}

void Examples::ShowComment(const std::string& comment) { Label_Comment->setText(shownComment(comment)); }

void Examples::EndCommentEditing()
{
    Text_Comment->hide();
    Label_Comment->show();
}

// OK stores the comment while the editor is open, instead of applying an example. Running it here
// commits the comment the same way a click on OK would.
void Examples::CommitComment()
{
    if (EditingComment()) Command_OK_Click();
}

// The width is measured with the window's font and converted to twips. A title of 2900 twips or
// more is shown at 8 points instead of 10, with a beep when the program's Sounds option is on.
void Examples::ShowSetTitle()
{
    QFont f = Label_Examples->font();
    f.setPointSizeF(10);
    long width = pxToTwips(QFontMetrics(font()).horizontalAdvance(SetTitle));
    if (width >= 2900) {
        if (host_.SoundsOn()) Beep();
        f.setPointSizeF(8);
    }
    Label_Examples->setFont(f);
    Label_Examples->setText(SetTitle);
}

// Only the basic and extended files (the first two of SetFiles) count. A match by name is enough.
// Otherwise both files must exist and resolve to the same canonical path.
bool Examples::IsShippedSet(const QString& file) const
{
    auto files = host_.SetFiles();
    for (int i = 0; i < 2; ++i) {
        QString shipped = QString::fromStdString(files[i]);
        if (file == shipped) return true;
        QFileInfo a(file), b(shipped);
        if (a.exists() && b.exists() && a.canonicalFilePath() == b.canonicalFilePath()) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The file

Examples::LoadOutcome Examples::loadFile(const QString& path)
{
    // Every status except Loaded shows its message and returns before anything on screen changes.
    // The shown set, list and title stay as they were.
    ExampleFileResult r = ReadExampleFile(pathName(path), host_);
    switch (r.status) {
    case ExampleFileResult::NotFound:
        box(QStringLiteral("File <") + path + QStringLiteral("> (with examples data) not found."), vbExclamation,
            QString::fromLatin1(Title));
        return LoadOutcome::NotFound;
    case ExampleFileResult::TooLarge:
        box(QStringLiteral("The file <") + path +
                QStringLiteral("> is far too large to hold a set of examples.  Choose another file."),
            vbCritical, QStringLiteral("Open Examples"));
        return LoadOutcome::Refused;
    case ExampleFileResult::WrongTag:
    case ExampleFileResult::Corrupted:
        box(QStringLiteral("The file <") + path +
                QStringLiteral("> is either corrupted or irrelevant.  Choose another file."),
            vbCritical, QStringLiteral("Open Examples"));
        return LoadOutcome::Refused;
    case ExampleFileResult::ReadError:
        ReportReadError(r.error, path, r.record);
        return LoadOutcome::ReadError;
    case ExampleFileResult::Loaded:
        break;
    }
    // Only a set read whole replaces the one on screen.
    Dirty = false;
    SetFile = path;
    SetTitle = fromFile(r.set.SetTitle);
    LastIndex = r.set.LastIndex;
    ExampleRecords = std::move(r.set.Records);
    // The list is refilled in one inCode_ bracket, so that List1_Click runs once, for the first
    // row, and not for each added item.
    inCode_ = true;
    List1->clear();
    for (const ExampleRecord& rec : ExampleRecords) List1->addItem(fromFile(rec.Name));
    inCode_ = false;
    // A non-empty set selects its first example and shows its comment. An empty set clears the
    // comment label.
    if (List1->count() > 0) {
        SelectListItem(0);
        List1_Click();
    } else {
        SelectListItem(-1);
        Label_Comment->clear();
    }
    ShowSetTitle();
    return LoadOutcome::Loaded;
}

void Examples::ReportReadError(const FileError& error, const QString& path, int record)
{
    box(errorMessage(error) + whereText(path, record), vbExclamation, QString::fromLatin1(Title));
    hide();
    // A view window hides itself when it opens this window, and a command
    // line shows no other window: without the hand-over the program would
    // be left running with nothing on screen.
    host_.ReturnToProgram();
}

// A refused file (too large, wrong tag or corrupted) opens the file dialog preset to its name. The
// result is true only when the file asked for loaded, not when a file chosen in the dialog did.
bool Examples::LoadExampleFile(const QString& path)
{
    LoadOutcome outcome = loadFile(path);
    if (outcome == LoadOutcome::Refused) ChooseAndLoad(path);
    return outcome == LoadOutcome::Loaded;
}

// The dialog comes up again only while the chosen file is refused. A cancel, a loaded set, a
// missing file or a read error ends the loop, and each new round is preset to the last file
// chosen.
void Examples::ChooseAndLoad(const QString& preset)
{
    QString name = preset;
    for (;;) {
        FileDialogSettings s = CMDialog1;
        s.FileName = name;
        if (!ShowOpen(s)) return;
        LoadOutcome outcome = loadFile(s.FileName);
        if (outcome == LoadOutcome::Loaded) {
            // A set the user chose is the user's own, whichever set was asked
            // for when the dialog came up: it is shown as an opened set, to be
            // edited and saved in its file.
            CustomMode = true;
            SetOption(Option_Custom);
            Mnu_Edit->setEnabled(true);
        }
        if (outcome != LoadOutcome::Refused) return;
        name = s.FileName;
    }
}

// An empty answer keeps the current title. The records written are the first List1->count()
// entries of ExampleRecords. When the write fails, the user is told and Save As follows, which may
// pick a new SetFile.
bool Examples::SaveExampleFile()
{
    QString answer = InputBox(QStringLiteral("Type in the box below a name for the new set of examples: "),
                              QStringLiteral("Save Examples"), SetTitle);
    if (!answer.isEmpty()) {
        ReplaceQuotes(answer);
        SetTitle = answer;
    }
    LastIndex = List1->count() - 1;
    std::vector<ExampleRecord> records;
    // Both the list count and the vector length bound the copy, so an extra record left in the
    // vector after a Cancel in Create is not written.
    for (int i = 0; i <= LastIndex && i < static_cast<int>(ExampleRecords.size()); ++i)
        records.push_back(ExampleRecords[i]);
    FileError e = WriteExampleFile(pathName(SetFile), host_, toFile(SetTitle), records);
    if (!e) {
        Dirty = false;
        return true;
    }
    tellSaveFailed(e);
    Mnu_SaveAs_Click();
    return false;
}

void Examples::tellSaveFailed(const FileError& e)
{
    box(errorMessage(e) + whereText(SetFile, -1) + QStringLiteral("  ") +
            QStringLiteral("You can try to save examples in another file."),
        vbExclamation, QString::fromLatin1(Title));
}

// The user's own set files, and a shipped file that the user chose in Save As, are written
// directly. A shipped file reached any other way leads to Save As.
void Examples::SaveOverSetFile()
{
    if (!IsShippedSet(SetFile) || SetFile == chosenInSaveAs_) {
        SaveExampleFile();
        return;
    }
    // The sets that come with the program are written only where the user
    // chose them in Save As. Where the set's file could not be written
    // anyway (a folder the user may not write), the user hears why first,
    // as after every failed write; the old file is left as it is.
    SeqFile probe;
    // The probe only tests whether the file could be opened for replacing; what is opened is
    // discarded.
    if (probe.open(pathName(SetFile), SeqFile::Mode::Replace)) probe.discard();
    else tellSaveFailed(probe.error());
    Mnu_SaveAs_Click();
}

// The questions come only when there are unsaved changes. A "No" to the first question returns and
// leaves Dirty set.
void Examples::AskSaveChanges()
{
    if (!Dirty) return;
    int answer = box(QStringLiteral("You have changed the custom set of examples ") + QStringLiteral("called <<") +
                         SetTitle + QStringLiteral(">>, which is stored in the file <") + SetFile +
                         QStringLiteral(">.  Do you want to save the updated set of examples in a file? "),
                     vbQuestion | vbYesNo, QString::fromLatin1(Title));
    if (answer != vbYes) return;
    auto files = host_.SetFiles();
    // This check compares names only. IsShippedSet also compares canonical paths.
    if (SetFile == QString::fromStdString(files[0]) || SetFile == QString::fromStdString(files[1])) {
        Mnu_SaveAs_Click();
        return;
    }
    answer = box(QStringLiteral("Do you want to save the updated set of examples in a different ") +
                     QStringLiteral("file (not overwriting the old file <") + SetFile + QStringLiteral(">) ?"),
                 vbQuestion | vbYesNo, QString::fromLatin1(Title));
    if (answer == vbYes)
        Mnu_SaveAs_Click();
    else
        SaveOverSetFile();
}

void Examples::ShowExamplesHelp()
{
    box(ExamplesHelpText(QStringLiteral("It is also possible to edit names and descriptions of existing examples. ")),
        vbExclamation, QString::fromLatin1(Title));
}

// editingSentence ends the paragraph on the custom set. The paragraphs are separated by blank
// lines.
QString Examples::ExamplesHelpText(const QString& editingSentence)
{
    const QString twoLines = QStringLiteral("\n\n");
    QString text =
        QStringLiteral("To load an example into the 'Settings' panel, select it in the list and ") +
        QStringLiteral("click 'Ok' button.  To start an example immediately, double-click ") +
        QStringLiteral("it in the list.") + twoLines + QStringLiteral("Three sets of examples are available in the program: ") +
        twoLines + QStringLiteral("1. Basic set gives examples of the system behavior in the ") +
        QStringLiteral("most important and typical situations. ") + twoLines +
        QStringLiteral("2. Extended set provides additional examples which illustrate ") +
        QStringLiteral("unusual and more complicated cases. ") + twoLines +
        QStringLiteral("3. Custom (user defined) set of examples.  You can modify this set ") +
        QStringLiteral("adding new examples or removing existing ones.  Choose 'Edit' in the ") +
        QStringLiteral("menu to modify the set.  To create a new example, input the values of ") +
        QStringLiteral("parameters and initial conditions corresponding to the case which you ") +
        QStringLiteral("wish to include into the set.  Then give a short name to the example ") +
        QStringLiteral("and add a description, typing it into the text box.  Click on the ") +
        QStringLiteral("button 'Ok' when ready.  You can move examples up or down in the list. ") +
        editingSentence + twoLines +
        QStringLiteral("You can create additional sets of examples and save them in files by using ") +
        QStringLiteral("'Save As ... ' menu item.  To load your sets, use 'Open Examples' item. ");
    return text;
}

// ---------------------------------------------------------------------------
// Window events

void Examples::Form_Load(const QString& commandLine)
{
    // The three captions are set here and read later by ShowShippedSet and Option_Custom_Click.
    BasicCaption = QStringLiteral("Basic Set of Examples");
    ExtendedCaption = QStringLiteral("Extended Set of Examples");
    CustomCaption = QStringLiteral("Custom Set of Examples");
    // The comment label and the editor both take the label's font at 14 points.
    QFont f = Label_Title->font();
    f.setPointSizeF(8);
    Label_Title->setFont(f);
    f = Label_Comment->font();
    f.setPointSizeF(14);
    Label_Comment->setFont(f);
    Text_Comment->setFont(f);
    Dirty = false;

    // The basic set file is looked for first. A basic file that loads puts the window in basic
    // mode. A refused file goes to the dialog, and a set chosen there comes up in custom mode.
    const QString first = QString::fromStdString(host_.SetFiles()[0]);
    if (SeqFile::exists(pathName(first))) {
        if (LoadExampleFile(first)) {
            CustomMode = false;
            Mnu_Edit->setEnabled(false);
            SetOption(Option_Basic);
            Label_Examples->setText(BasicCaption);
        }
    } else {
        int answer = box(QStringLiteral("File ") + first + QStringLiteral(" (with the examples data) not found.") +
                             NotFoundQuestionGap + QStringLiteral("Will you try to find it yourself?"),
                         vbQuestion | vbYesNo, QString::fromLatin1(Title));
        // A "No" hides the window and marks the load as declined, so that Show does not bring the
        // window up. The program's own window takes over.
        if (answer != vbYes) {
            hide();
            loadDeclined_ = true;
            host_.ReturnToProgram();
            return;
        }
        Mnu_Open_Click();
    }

    // A number on the command line applies that example of the set at once.
    // Numbers that name no listed example apply nothing.
    int i = CommandLineExample(commandLine, List1->count());
    // The example is selected, its comment is shown, and a double-click is run: AutoRun becomes 0
    // and the record is applied. The window then hides.
    if (i >= 0) {
        SelectListItem(i);
        List1_Click();
        List1_DblClick();
        hide();
    }
}

// Val reads the leading number and CInt turns n - 1 into an index. With 5 examples, "3" gives
// index 2 and "2.4" gives CInt(1.4) = 1. "5.4" gives CInt(4.4) = 4 but is refused, because 5.4 is
// more than the count. Empty text gives -1.
int Examples::CommandLineExample(const QString& commandLine, int count)
{
    QString line = commandLine.trimmed();
    if (line.isEmpty()) return -1;
    double n = Val(line.toStdString());
    int i = CInt(n - 1);
    return n <= count && i >= 0 && i < count ? i : -1;
}

void Examples::Form_Activate()
{
    auto files = host_.SetFiles();
    bool anySet = false;
    // The set files are tested by their bare names. The question comes only when none of the three
    // exists and the current set's file is missing too.
    for (const auto& f : files) anySet = anySet || SeqFile::exists(f);
    if (!anySet && !SeqFile::exists(pathName(SetFile))) {
        int answer = box(QStringLiteral("File ") + QString::fromStdString(files[0]) +
                             QStringLiteral(" (with the examples data) not found.") +
                             NotFoundQuestionGap + QStringLiteral("Will you try to find it yourself?"),
                         vbQuestion | vbYesNo, QString::fromLatin1(Title));
        if (answer != vbYes) {
            hide();
            host_.ReturnToProgram();
            return;
        }
        Mnu_Open_Click();
    }
    // Editing stays open to a custom set only, and a Create left half-done does not carry over to
    // a new activation.
    Mnu_Edit->setEnabled(CustomMode);
    CreatingNew = false;
}

bool Examples::Form_QueryUnload(UnloadMode mode)
{
    // Unsaved changes are asked about before either kind of unload.
    if (Dirty) AskSaveChanges();
    // The close box only hides the window. At the program's end there is no
    // window to return to, and the unload passes once the question was asked:
    // refusing it would keep the program from ending.
    if (mode == UnloadMode::ControlMenu) Command_Cancel_Click();
    return mode == UnloadMode::ControlMenu;
}

void Examples::List1_Click()
{
    // While a comment is being typed, the selection is put back on SavedIndex so that the comment
    // stays with its record. Otherwise the new row becomes SavedIndex.
    if (EditingComment())
        SelectListItem(SavedIndex);
    else
        SavedIndex = ListIndex();
    int i = ListIndex();
    if (i >= 0 && i < static_cast<int>(ExampleRecords.size())) ShowComment(ExampleRecords[i].Comment);
}

void Examples::List1_DblClick()
{
    if (EditingComment())
        SelectListItem(SavedIndex);
    else
        SavedIndex = ListIndex();
    // AutoRun is set to 0 before OK runs. While a comment is being typed, OK stores it instead of
    // applying.
    host_.SetAutoRun(0);
    Command_OK_Click();
}

void Examples::ApplySelected(int index)
{
    std::string error;
    // A negative index means no row is selected. The hourglass is turned off before the message.
    if (index < 0) {
        Hourglass(false);
        box(QStringLiteral("No example is selected."), vbExclamation, QString::fromLatin1(Title));
        return;
    }
    // An index past the list or the records gets the text of run-time error 9.
    if (index >= List1->count() || index >= static_cast<int>(ExampleRecords.size())) {
        error = ExampleError(9).text;
    } else {
        // The hooks receive a copy of the record. Check, apply and hand-over run in that order,
        // and the first one that reports an error stops the chain. A std::exception thrown by a
        // hook becomes the error text.
        const ExampleRecord record = ExampleRecords[index];
        try {
            error = host_.CheckExample(record);
            if (error.empty()) error = host_.ApplyExample(index, record);
            if (error.empty()) host_.ExampleApplied(index);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    Hourglass(false);
    // The error text goes through LocaleDecimals, and the message names the set's file and the
    // 1-based example.
    if (!error.empty())
        box(QStringLiteral("This example data is corrupted!  ") + fromFile(LocaleDecimals(error)) + whereText(SetFile, index),
            vbExclamation, QString::fromLatin1(Title));
}

void Examples::Command_OK_Click()
{
    // Each path turns the hourglass off again: ApplySelected does it itself, and the comment
    // branch does it at the end.
    Hourglass(true);
    if (!EditingComment()) {
        ApplySelected(ListIndex());
        return;
    }
    QString text = Text_Comment->toPlainText();
    ReplaceQuotes(text);
    // The label shows the comment as it is stored (single-byte text).
    if (CreatingNew) {
        CreatingNew = false;
        if (LastIndex >= 0 && LastIndex < static_cast<int>(ExampleRecords.size()))
            ExampleRecords[LastIndex].Comment = storedComment(text);
        ShowComment(storedComment(text));
    } else if (Text_Comment->toPlainText() != SavedCaption) {
        Dirty = true;
        int i = ListIndex();
        if (i >= 0 && i < static_cast<int>(ExampleRecords.size())) ExampleRecords[i].Comment = storedComment(text);
        ShowComment(storedComment(text));
    }
    EndCommentEditing();
    Hourglass(false);
}

void Examples::Command_Cancel_Click()
{
    // While a new example is being created, its list item at LastIndex is removed. Its record
    // stays in ExampleRecords until the next Create reuses that index. In both cases the editor
    // closes without storing anything.
    if (EditingComment()) {
        if (CreatingNew) {
            if (LastIndex >= 0 && LastIndex < List1->count()) {
                inCode_ = true;
                delete List1->takeItem(LastIndex);
                inCode_ = false;
                SelectListItem(-1);
            }
            CreatingNew = false;
        }
        EndCommentEditing();
        return;
    }
    // Outside editing, Cancel hides the window and hands back to the program.
    hide();
    host_.ReturnToProgram();
}

bool Examples::KeepSetWhileEditing()
{
    // Another set must not come up under a comment being typed: the comment
    // would go to a record of that set.
    if (!EditingComment()) return false;
    // The user's click has already moved the radio check. It is put back on the option of the set
    // still shown.
    if (checkedOption_) SetOption(checkedOption_);
    return true;
}

// The order matters: editing is checked first, then the option is set, then unsaved changes are
// asked about, then custom mode is left, and only then is the file loaded.
void Examples::ShowShippedSet(QRadioButton* option, int set, const QString& caption)
{
    if (KeepSetWhileEditing()) return;
    SetOption(option);
    AskSaveChanges();
    // Out of custom mode first: a refused set file leads to the open
    // dialog, and a set chosen there comes up in custom mode.
    CustomMode = false;
    Mnu_Edit->setEnabled(false);
    // The caption changes only when the set file loaded. A set chosen through the dialog instead
    // keeps its own title and custom mode.
    if (LoadExampleFile(QString::fromStdString(host_.SetFiles()[set]))) Label_Examples->setText(caption);
}

void Examples::Option_Basic_Click() { ShowShippedSet(Option_Basic, 0, BasicCaption); }

void Examples::Option_Extended_Click() { ShowShippedSet(Option_Extended, 1, ExtendedCaption); }

void Examples::Option_Custom_Click()
{
    if (KeepSetWhileEditing()) return;
    SetOption(Option_Custom);
    AskSaveChanges();
    // Leaving a shipped set loads the custom set file. Without that file, and with nothing loaded
    // yet (LastIndex still 0), an empty set is started in the custom file. A window already in
    // custom mode keeps the set it shows.
    if (!CustomMode) {
        const QString third = QString::fromStdString(host_.SetFiles()[2]);
        if (SeqFile::exists(pathName(third))) {
            LoadExampleFile(third);
        } else if (LastIndex == 0) {
            // Nothing loaded yet: the custom set starts empty in its own file.
            LastIndex = -1;
            SetFile = third;
        }
    }
    CustomMode = true;
    Mnu_Edit->setEnabled(true);
    Label_Examples->setText(CustomCaption);
}

// ---------------------------------------------------------------------------
// Menus

void Examples::Mnu_Open_Click()
{
    // CustomMode is set before Option_Custom_Click runs, so that call does not load the custom
    // file. It only asks about unsaved changes and sets the option and the caption.
    if (OpenKeepsCaption) {
        AskSaveChanges();
        CustomMode = true;
    } else {
        CustomMode = true;
        Option_Custom_Click();
    }
    // The dialog is preset to the current set's file.
    ChooseAndLoad(SetFile);
    Mnu_Edit->setEnabled(true);
}

void Examples::Mnu_Save_Click()
{
    // Saving is offered only after a change. "Yes" writes over the set's file (or goes to Save As
    // for a shipped set), and "No" goes to Save As.
    if (Dirty) {
        int answer = box(QStringLiteral("You have changed the custom set of examples ") + QStringLiteral("called <<") +
                             SetTitle + QStringLiteral(">>, which is stored in the file <") + SetFile +
                             QStringLiteral(">. Do you want to save the new set by overwriting this file? "),
                         vbQuestion | vbYesNo, QString::fromLatin1(Title));
        if (answer == vbYes)
            SaveOverSetFile();
        else
            Mnu_SaveAs_Click();
    } else {
        box(QStringLiteral("To save examples in a file, you should first create ") +
                QStringLiteral("a new custom set of examples by choosing menu item <Edit>. "),
            vbInformation, QString::fromLatin1(Title));
    }
}

void Examples::Mnu_SaveAs_Click()
{
    if (Dirty) {
        FileDialogSettings s = CMDialog1;
        s.FileName.clear();
        // A cancelled dialog leaves SetFile unchanged. A chosen file is remembered in
        // chosenInSaveAs_, so that a later Save may write it directly even if it is a shipped set.
        if (!ShowSave(s)) return;
        SetFile = s.FileName;
        chosenInSaveAs_ = SetFile;
        SaveExampleFile();
    } else {
        box(QStringLiteral("To save examples in a file, you should first create ") +
                QStringLiteral("a new custom set of examples (click menu item <Edit>). "),
            vbInformation, QString::fromLatin1(Title));
    }
}

void Examples::Mnu_Edit_Name_Click()
{
    int i = ListIndex();
    // Does nothing when no existing record is selected.
    if (i < 0 || i >= static_cast<int>(ExampleRecords.size())) return;
    QString current = fromFile(ExampleRecords[i].Name);
    QString answer = InputBox(QStringLiteral("Edit the Name of the Selected Example ") +
                                  QStringLiteral("and then Edit the Text of the Comment: "),
                              QString::fromLatin1(Title), current);
    // An empty answer, or an unchanged name, keeps the name.
    if (!answer.isEmpty() && answer != current) {
        Dirty = true;
        QString name = storedName(answer);
        ExampleRecords[i].Name = toFile(name);
        List1->item(i)->setText(name);
    }
    // In either case the comment editor opens with the label's text. SavedCaption keeps that text
    // for OK's check for a change.
    SavedIndex = i;
    SavedCaption = Label_Comment->text();
    Label_Comment->hide();
    Text_Comment->setPlainText(SavedCaption);
    Text_Comment->show();
    Text_Comment->setFocus();
}

void Examples::Mnu_Up_Click()
{
    int a = ListIndex();
    // The first row cannot move up. The records and the list texts are swapped together, so the
    // two stay index for index.
    if (a <= 0 || a >= List1->count() || a >= static_cast<int>(ExampleRecords.size())) return;
    std::swap(ExampleRecords[a], ExampleRecords[a - 1]);
    QString text = List1->item(a)->text();
    List1->item(a)->setText(List1->item(a - 1)->text());
    List1->item(a - 1)->setText(text);
    Dirty = true;
    LastIndex = List1->count() - 1;
    SelectListItem(a - 1);
    List1_Click();
}

void Examples::Mnu_Down_Click()
{
    LastIndex = List1->count() - 1;
    int a = ListIndex();
    // The last row cannot move down. Example: with 4 items, row 2 becomes row 3 and the selection
    // follows it.
    if (a < 0 || a >= List1->count() - 1 || a + 1 >= static_cast<int>(ExampleRecords.size())) return;
    std::swap(ExampleRecords[a], ExampleRecords[a + 1]);
    QString text = List1->item(a)->text();
    List1->item(a)->setText(List1->item(a + 1)->text());
    List1->item(a + 1)->setText(text);
    Dirty = true;
    SelectListItem(a + 1);
    List1_Click();
}

void Examples::Mnu_Remove_Click()
{
    int i = ListIndex();
    if (i < 0 || i >= List1->count()) return;
    int answer = box(QStringLiteral("Do you really intend to remove the item ") + QStringLiteral("\n\n") +
                         QStringLiteral("<") + List1->item(i)->text() + QStringLiteral(">?"),
                     vbQuestion | vbOKCancel, QStringLiteral("Examples - Confirm"));
    if (answer != vbOK) return;
    // The item is removed inside an inCode_ bracket; the selection is reset below.
    inCode_ = true;
    delete List1->takeItem(i);
    inCode_ = false;
    Dirty = true;
    LastIndex = List1->count() - 1;
    if (i < static_cast<int>(ExampleRecords.size())) ExampleRecords.erase(ExampleRecords.begin() + i);
    // After the erase, the vector is cut or padded to the list's length, so that the records stay
    // index for index with the list.
    ExampleRecords.resize(static_cast<size_t>(LastIndex + 1));
    // The first remaining example is selected, or the comment label is cleared when the list is
    // empty.
    if (List1->count() > 0) {
        SelectListItem(0);
        List1_Click();
    } else {
        SelectListItem(-1);
        Label_Comment->clear();
    }
}

void Examples::Mnu_Create_Click()
{
    Text_Comment->clear();
    QString answer = InputBox(QStringLiteral("You can add to the list a new example to store ") +
                                  QStringLiteral("the current values of the system properties ") +
                                  QStringLiteral("and the conditions of the simulation.  ") +
                                  QStringLiteral("Type in the box below the Name of the new Example ") +
                                  QStringLiteral("and then type the text of your Comment: "),
                              QString::fromLatin1(Title), QStringLiteral("New Example"));
    // An empty answer cancels the creation before anything changes.
    if (answer.isEmpty()) return;
    // A record created in a shipped set goes into the custom set. The custom file is loaded first,
    // or, when it does not exist and nothing is loaded yet, an empty set is started.
    if (!CustomMode) {
        const QString third = QString::fromStdString(host_.SetFiles()[2]);
        if (SeqFile::exists(pathName(third)))
            LoadExampleFile(third);
        else if (LastIndex == 0)
            LastIndex = -1;
        CustomMode = true;
        Mnu_Edit->setEnabled(true);
        SetOption(Option_Custom);
        Label_Examples->setText(CustomCaption);
    }
    // The host prepares before the new name is listed. The record is then captured from the
    // program's current state into a cleared record.
    host_.PrepareCapture();
    Dirty = true;
    CreatingNew = true;

    QString name = storedName(answer);
    inCode_ = true;
    List1->addItem(name);
    inCode_ = false;
    const int last = List1->count() - 1;
    // A record dropped by Cancel is taken again here.
    if (LastIndex != last) LastIndex = last;
    // The vector only grows here. A record left by a cancelled Create is overwritten through
    // record = ExampleRecord{}.
    if (static_cast<int>(ExampleRecords.size()) < LastIndex + 1) ExampleRecords.resize(static_cast<size_t>(LastIndex + 1));
    ExampleRecord& record = ExampleRecords[LastIndex];
    record = ExampleRecord{};
    record.Name = toFile(name);
    host_.CaptureExample(record);
    SelectListItem(LastIndex);
    List1_Click();

    // The editor opens with a prompt that is fully selected, so that the first key typed replaces
    // it.
    SavedCaption = Label_Comment->text();
    Label_Comment->hide();
    Text_Comment->setPlainText(QStringLiteral("Type your Comment to the new Example here:"));
    Text_Comment->selectAll();
    Text_Comment->show();
    Text_Comment->setFocus();
}

// Opening the Options menu stores a comment being typed, as the File and Edit menus do.
void Examples::Mnu_Options_Click() { CommitComment(); }

void Examples::Mnu_Basic_Click()
{
    // Each set menu checks its option button and then runs the same handler as a click on that
    // button.
    Option_Basic->setChecked(true);
    Option_Basic_Click();
}

void Examples::Mnu_Extended_Click()
{
    Option_Extended->setChecked(true);
    Option_Extended_Click();
}

void Examples::Mnu_Custom_Click()
{
    Option_Custom->setChecked(true);
    Option_Custom_Click();
}

void Examples::Mnu_Help_Click()
{
    // A comment being typed is stored before the help text is shown.
    CommitComment();
    ShowExamplesHelp();
}

// Close behaves like Cancel: while a comment is being typed it drops the edit, and otherwise it
// hides the window and hands back to the program.
void Examples::Mnu_Exit_Click() { Command_Cancel_Click(); }

} // namespace orr
