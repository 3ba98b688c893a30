// The window of the print-job dialog: its controls, the load, the units, the
// page layout and the number boxes.
#include "PrintSet.h"

#include "Dialogs.h"
#include "Help.h"
#include "PrintJob.h"
#include "Numbers.h"
#include "NumericKeys.h"
#include "PictureBox.h"
#include "Printer.h"
#include "System.h"
#include "Twips.h"
#include "WindowVisits.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

using namespace orr;

namespace printjob {

namespace {
// Text colour of enabled text and margin boxes, and the pen colour the load gives the printer.
const QColor Black(0, 0, 0);
// Used both for the greyed text of a disabled box and for the background of the status box.
const QColor LightGrey(192, 192, 192); // &HC0C0C0

// The client area below the menu bar, in twips.
constexpr long ClientWidth = 5295, ClientHeight = 5625;
// The most characters a number box may hold. It is kept in two places: numberKeyPress refuses a
// key that would pass it, and the textEdited handler in buildControls takes back a paste that
// does.
constexpr int MaxBoxLength = 6;

// Turns the std::string results of Format into texts for the boxes and labels.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// The dialog's bold window font. Text boxes, number boxes and the plain variant in buildControls
// start from it with bold cleared.
QFont windowFont()
{
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    f.setBold(true);
    return f;
}

// Sets the Text role in the active, inactive and disabled groups, so the chosen colour also shows
// while the box is disabled.
void setTextColour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) p.setColor(group, QPalette::Text, c);
    w->setPalette(p);
}
} // namespace

// Builds the common dialog first, then the re-run job. The Cancel caption can only be set once the
// job exists, because the job supplies it.
PrintSet::PrintSet(const PrintSetConfig& config, PrintHooks& hooks, ReRunHost host, QWidget* parent)
    : PrintSet(config, hooks, parent)
{
    job_ = MakeReRunJob(*this, std::move(host));
    Command_Cancel->setText(job_->IdleCancelCaption());
}

// Same order as the re-run constructor, with a recording job.
PrintSet::PrintSet(const PrintSetConfig& config, PrintHooks& hooks, RecordingHost host, QWidget* parent)
    : PrintSet(config, hooks, parent)
{
    job_ = MakeRecordingJob(*this, std::move(host));
    Command_Cancel->setText(job_->IdleCancelCaption());
}

// Common part of both constructors. job_ is still null when it ends, so nothing here may call into
// the job. The Print* members are initialised from the matching fields of the hooks.
PrintSet::PrintSet(const PrintSetConfig& config, PrintHooks& hooks, QWidget* parent)
    : QDialog(parent), PrintWidth(hooks.PrintWidth), PrintHeight(hooks.PrintHeight), PrintLeft(hooks.PrintLeft),
      PrintTop(hooks.PrintTop), PrintThickness(hooks.PrintThickness), PrintFrame(hooks.PrintFrame), config_(config),
      hooks_(hooks)
{
    setWindowTitle(config_.Caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);
    setFont(windowFont());
    buildControls();
    applyToolTips();
    move(tw(config_.Left), tw(config_.Top));
    // A help key is installed only for a positive topic. The lambda captures the topic by value.
    if (config_.HelpTopic > 0) InstallHelpKey(this, [topic = config_.HelpTopic] { return topic; });
    // A program that ends while a document or a data file is open ends the
    // one and closes the other (before the application's own end would close
    // the document without the figure's last items).
    AtProgramEnd(this, [this] { ProgramEnding(false); });
    // The dialog's activation: when it is entered from another window of the
    // program, not on coming back from its own boxes: "Ready" over the
    // message that the sheet is full stays as it is.
    OnWindowEntered(this, [this] {
        // The job hears of activation only once the load has succeeded and nothing is running.
        if (isVisible() && loaded_ && !Busy()) job_->Activated();
    });
}

// The job holds a reference to this dialog, so it is destroyed explicitly while the dialog's
// members and controls still exist.
PrintSet::~PrintSet() { job_.reset(); }

// Every page operation goes to the process-wide printer instance.
Printer& PrintSet::Page() const { return Printer::instance(); }

// A running job, or a sheet on its way to a print queue (the events go on
// meanwhile): the dialog's buttons wait.
bool PrintSet::Busy() const { return (job_ && job_->Busy()) || Page().sending(); }

// Needs job_ to be set, which each public constructor ensures.
const SeqFile& PrintSet::DataFile() const { return job_->DataFile(); }

bool PrintSet::ProgramEnding(bool tellUser) { return job_->ProgramEnding(tellUser); }

// Every geometry below is given in twips and converted by twRect/twSize. The client area has a
// fixed size, and only the outer layout may grow when the configuration asks for it.
void PrintSet::buildControls()
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setSizeConstraint(config_.Sizable ? QLayout::SetMinimumSize : QLayout::SetFixedSize);

    MenuBar = new QMenuBar(this);
    Mnu_File = MenuBar->addAction(QStringLiteral("&File"));
    Mnu_Close = MenuBar->addAction(QStringLiteral("Cl&ose"));
    Mnu_Help = MenuBar->addAction(QStringLiteral("&Help"));
    // The File menu shows only when the configuration has both a data file and a file menu.
    // Mnu_File_Click tests the same pair again.
    Mnu_File->setVisible(config_.DataFile && config_.FileMenu);
    connect(Mnu_File, &QAction::triggered, this, [this] { Mnu_File_Click(); });
    connect(Mnu_Close, &QAction::triggered, this, [this] { Mnu_Close_Click(); });
    connect(Mnu_Help, &QAction::triggered, this, [this] { Mnu_Help_Click(); });
    layout->setMenuBar(MenuBar);

    auto* client = new QWidget(this);
    // The choice of views takes a row of its own above the buttons.
    const long below = config_.ViewChoice ? 345 : 0;
    // With the choice of views, every control placed after that row is shifted down by 345 twips
    // through `below`.
    client->setFixedSize(twSize(ClientWidth, ClientHeight + below));
    layout->addWidget(client);

    auto check = [](QWidget* parent, const char* name, const QString& text, long x, long y, long w) {
        auto* c = new QCheckBox(text, parent);
        c->setObjectName(QString::fromLatin1(name));
        c->setGeometry(twRect(x, y, w, 285));
        return c;
    };
    auto label = [](QWidget* parent, const char* name, const QString& text, long x, long y, long w) {
        auto* l = new QLabel(text, parent);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(twRect(x, y, w, 285));
        return l;
    };
    // Buttons are not auto-default, so Return in a box never presses a button. The number boxes
    // take Return themselves.
    auto button = [](QWidget* parent, const char* name, const QString& text, long x, long y, long w, long h) {
        auto* b = new QPushButton(text, parent);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(twRect(x, y, w, h));
        b->setAutoDefault(false);
        return b;
    };
    QFont plain = windowFont();
    plain.setBold(false);
    // Multi-line boxes move the focus on Tab and get the tool-tip base colour as their background
    // in all colour groups.
    auto textBox = [&](QWidget* parent, const char* name, long x, long y, long w, long h) {
        auto* t = new QPlainTextEdit(parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setGeometry(twRect(x, y, w, h));
        if (!config_.TextBoxesInWindowFont) t->setFont(plain);
        t->setTabChangesFocus(true);
        QPalette p = t->palette();
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Base, p.color(QPalette::Active, QPalette::ToolTipBase));
        t->setPalette(p);
        return t;
    };
    // The event filter gives each number box its key and focus handling (see eventFilter and
    // numberKeyPress).
    auto numberBox = [&](QWidget* parent, const char* name, long x, long y) {
        auto* t = new QLineEdit(parent);
        t->setObjectName(QString::fromLatin1(name));
        t->setGeometry(twRect(x, y, 735, 315));
        t->setFont(plain);
        t->installEventFilter(this);
        return t;
    };

    // What to print.
    Frame3D1 = new QGroupBox(QStringLiteral("What to print:"), client);
    Frame3D1->setGeometry(twRect(60, 30, 2640, 3525));
    Check_Header = check(Frame3D1, "Check_Header", QStringLiteral("&Heading  (type it below):"), 105, 255, 2475);
    Text_Header = textBox(Frame3D1, "Text_Header", 120, 555, 2400, 600);
    Check_Caption = check(Frame3D1, "Check_Caption", QStringLiteral("C&aption  (type it below):"), 105, 1230, 2475);
    Text_Caption = textBox(Frame3D1, "Text_Caption", 120, 1530, 2400, 840);
    Check_Legend = check(Frame3D1, "Check_Legend", QStringLiteral("Print &Legend"), 105, 2460, 2475);
    Check_Values = check(Frame3D1, "Check_Values", QStringLiteral("&Values of Parameters"), 105, 2790, 2475);
    Check_Frame = check(Frame3D1, "Check_Frame", QStringLiteral("&Frame"), 105, 3120, 2475);
    Check_Header->setChecked(true);
    Check_Caption->setChecked(true);
    Check_Frame->setChecked(true);
    Check_Legend->setVisible(config_.LegendBox);
    Check_Values->setVisible(config_.ValuesBox);
    connect(Check_Header, &QCheckBox::toggled, this, [this] { Check_Header_Click(); });
    connect(Check_Caption, &QCheckBox::toggled, this, [this] { Check_Caption_Click(); });
    connect(Check_Values, &QCheckBox::toggled, this, [this](bool on) { hooks_.PrintValues = on; });
    connect(Check_Frame, &QCheckBox::toggled, this, [this](bool on) { PrintFrame = on; });
    Check_Legend->setChecked(config_.LegendAtStart);
    Check_Values->setChecked(config_.ValuesAtStart);
    // The caption box is filtered only for its focus-out, which triggers the width check of
    // Text_Caption_LostFocus.
    Text_Caption->installEventFilter(this);

    // Scales and setup.
    Frame3D2 = new QGroupBox(QStringLiteral("Scales and Setup"), client);
    Frame3D2->setGeometry(twRect(2760, 30, 2475, 3525));
    Label_Scale = label(Frame3D2, "Label_Scale", QStringLiteral("Line thickness:"), 120, 300, 1350);
    Spin_Thickness = new QSpinBox(Frame3D2);
    Spin_Thickness->setObjectName(QStringLiteral("Spin_Thickness"));
    Spin_Thickness->setGeometry(twRect(1530, 255, 705, 345));
    Spin_Thickness->setRange(1, 4);
    // The value is set before the valueChanged connection below, so this first setting does not
    // reach Spin_Thickness_Change and the job, which does not exist yet.
    Spin_Thickness->setValue(2);
    Spin_Thickness->setAlignment(Qt::AlignCenter);
    // With a fixed thickness the spin box is disabled, and PrintThickness stays at the value the
    // load gives it.
    Spin_Thickness->setEnabled(!config_.FixedThickness);
    connect(Spin_Thickness, &QSpinBox::valueChanged, this, [this](int v) { Spin_Thickness_Change(v); });

    Label_Units = label(Frame3D2, "Label_Units", QStringLiteral("Units:"), 120, config_.UnitsLabelTop, 660);
    Option_cm = new QRadioButton(QStringLiteral("cm"), Frame3D2);
    Option_inch = new QRadioButton(QStringLiteral("inch"), Frame3D2);
    Option_point = new QRadioButton(QStringLiteral("point"), Frame3D2);
    Option_pixel = new QRadioButton(QStringLiteral("pixel"), Frame3D2);
    QRadioButton* options[4] = {Option_cm, Option_inch, Option_point, Option_pixel};
    const char* optionNames[4] = {"Option_cm", "Option_inch", "Option_point", "Option_pixel"};
    // Two-by-two grid: an even i takes the left column and i below 2 the top row. The unit code is
    // i + 1, so i = 3 (pixel) sits at x 1560, y 990 and passes code 4.
    for (int i = 0; i < 4; ++i) {
        options[i]->setObjectName(QString::fromLatin1(optionNames[i]));
        options[i]->setGeometry(twRect(i % 2 == 0 ? 780 : 1560, i < 2 ? 705 : 990, 780, 285));
        connect(options[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i + 1); });
    }
    Option_cm->setChecked(true);

    Label_Width = label(Frame3D2, "Label_Width", QStringLiteral("Width: "), 120, 1455, 660);
    Text_Width = numberBox(Frame3D2, "Text_Width", 780, 1425);
    Label_maxX = label(Frame3D2, "Label_maxX", QStringLiteral("(max 15 cm)"), 1575, 1455, 870);
    Label_Height = label(Frame3D2, "Label_Height", QStringLiteral("Height:"), 120, 1845, 660);
    Text_Height = numberBox(Frame3D2, "Text_Height", 780, 1815);
    Label_maxY = label(Frame3D2, "Label_maxY", QStringLiteral("(max 20 cm)"), 1575, 1845, 870);
    Label3 = label(Frame3D2, "Label3", QStringLiteral("Margin:"), 120, 2235, 660);
    Text_Margin = numberBox(Frame3D2, "Text_Margin", 780, 2205);
    Label4 = label(Frame3D2, "Label4", QStringLiteral("(top)"), 1575, 2235, 870);
    Text_MarginB = numberBox(Frame3D2, "Text_MarginB", 780, 2595);
    Label2 = label(Frame3D2, "Label2", QStringLiteral("{bottom)"), 1575, 2625, 870);
    // The order of boxes_ matches the order of the start values in Form_Load: width, height, top
    // margin, bottom margin.
    boxes_[0].box = Text_Width;
    boxes_[1].box = Text_Height;
    boxes_[2].box = Text_Margin;
    boxes_[3].box = Text_MarginB;
    for (auto& nb : boxes_) {
        // nb refers to an element of the boxes_ array, whose place does not change, so the
        // reference stays valid for the dialog's life.
        connect(nb.box, &QLineEdit::textEdited, this, [this, &nb](const QString& t) {
            // A change that the key filter did not see (a paste, a cut):
            // anything but digits and one separator, or a text too long, is
            // taken out again.
            const QChar sep = BoxSeparator();
            // For example "12.5" is accepted, while "1.2.3" (two separators), "12a" or a
            // 7-character paste is refused.
            bool ok = t.size() <= MaxBoxLength && t.count(sep) <= 1;
            for (QChar c : t)
                if (!IsBoxDigit(c) && c != sep) ok = false;
            if (ok) {
                nb.accepted = t;
                return;
            }
            // The last accepted text comes back, and the caret steps back one place from where the
            // edit left it.
            int caret = nb.box->cursorPosition();
            nb.box->setText(nb.accepted);
            nb.box->setCursorPosition(std::max(0, caret - 1));
        });
    }

    CommandPrinter = button(Frame3D2, "CommandPrinter", config_.PrinterButtonCaption, 120, 3030, 2235, 375);
    CommandPrinter->setVisible(config_.PrinterChoice);
    connect(CommandPrinter, &QPushButton::clicked, this, [this] { CommandPrinter_Click(); });

    Check_Write = check(client, "Check_Write", QStringLiteral("&Write data to ASCII file"), 165, 3615, 4500);
    Check_Write->setVisible(config_.DataFile);
    // Ticking and unticking write WritingData directly. Only unticking is reported to the job, and
    // only when a job exists.
    connect(Check_Write, &QCheckBox::toggled, this, [this](bool on) {
        hooks_.WritingData = on;
        if (!on && job_) job_->DataBoxUnticked();
    });

    // This label occupies the same rectangle as Check_Write. The configuration decides which of
    // them is visible.
    Label_Reference = label(client, "Label_Reference", QStringLiteral("Frame of Reference:"), 165, 3615, 4500);
    Check_Inertial = check(client, "Check_Inertial", QStringLiteral("&Inertial  (Geocentric)"), 165, 3930, 2475);
    Check_Relative = check(client, "Check_Relative", QStringLiteral("Assosiated with &Station"), 2760, 3930, 2475);
    Check_Inertial->setChecked(true);
    for (QWidget* w : {static_cast<QWidget*>(Label_Reference), static_cast<QWidget*>(Check_Inertial),
                       static_cast<QWidget*>(Check_Relative)})
        w->setVisible(config_.ViewChoice);

    Command_Print = button(client, "Command_Print", config_.BeginCaption, 60, 3990 + below, 1275, 420);
    Command_End = button(client, "Command_End", QStringLiteral("&End Picture"), 1395, 3990 + below, 1305, 420);
    // End Picture starts disabled, and the load disables it again.
    Command_End->setEnabled(false);
    Command_End->setVisible(config_.EndPictureButton);
    connect(Command_Print, &QPushButton::clicked, this, [this] { Command_Print_Click(); });
    connect(Command_End, &QPushButton::clicked, this, [this] { Command_End_Click(); });

    // Status box of the dialog. Its backdrop is drawn with AutoRedraw so it survives repaints, and
    // Label_Ready lies over it in white, hidden until a status is shown.
    Picture_Go = new PictureBox(client, ScaleMode::Twips);
    Picture_Go->setObjectName(QStringLiteral("Picture_Go"));
    Picture_Go->setGeometry(twRect(2760, 3990 + below, 2475, 420));
    Picture_Go->setBorder(true);
    Picture_Go->setAutoRedraw(true);
    Picture_Go->setFont(windowFont());
    Picture_Go->setBackColor(LightGrey);
    Picture_Go->Cls();
    Label_Ready = new QLabel(QStringLiteral("Wait, please ..."), Picture_Go);
    Label_Ready->setObjectName(QStringLiteral("Label_Ready"));
    Label_Ready->setGeometry(Picture_Go->rect());
    Label_Ready->setAlignment(Qt::AlignCenter);
    Label_Ready->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    Label_Ready->hide();

    Frame3D3 = new QGroupBox(QStringLiteral("Confirm when all the figures are ready:"), client);
    Frame3D3->setGeometry(twRect(60, 4515 + below, 5175, 1050));
    Command_Eject = button(Frame3D3, "Command_Eject", QStringLiteral("&Eject"), 240, 390, 2220, 465);
    Command_Cancel = button(Frame3D3, "Command_Cancel", QStringLiteral("&Close"), 2715, 390, 2220, 465);
    // Eject starts disabled unless the configuration keeps it always enabled.
    disableEject();
    connect(Command_Eject, &QPushButton::clicked, this, [this] { Command_Eject_Click(); });
    connect(Command_Cancel, &QPushButton::clicked, this, [this] { Command_Cancel_Click(); });
}

void PrintSet::applyToolTips()
{
    // Tips are matched by object name, which is why every builder above sets one.
    for (auto it = config_.ToolTips.cbegin(); it != config_.ToolTips.cend(); ++it)
        if (auto* w = findChild<QWidget*>(it.key())) w->setToolTip(it.value());
    // The spin box shows the thickness itself: it carries the tip of the
    // value when the copy gives one.
    if (config_.ToolTips.contains(QStringLiteral("Label_Thickness")))
        Spin_Thickness->setToolTip(config_.ToolTips.value(QStringLiteral("Label_Thickness")));
}

// ---------------------------------------------------------------------------
// Load and showing

void PrintSet::ShowForPrint()
{
    // The load runs once, and never while busy. If it fails, through a cancelled printer choice or
    // no printable page, loaded_ stays false and the dialog is not shown.
    if (!Busy() && !loaded_) {
        Form_Load();
        if (!loaded_) return;
    }
    showNormal();
    raise();
    activateWindow();
}

void PrintSet::KeepAbove(QWidget* window)
{
    // A dialog that already has a parent keeps it.
    if (parentWidget()) return;
    // The window system's link of a dialog to its window, without making
    // the window the dialog's owner (the window may go first).
    winId();
    if (window) window->winId();
    if (windowHandle()) windowHandle()->setTransientParent(window ? window->windowHandle() : nullptr);
}

void PrintSet::ShowForRecording()
{
    ShowForPrint();
    // While a job is printing, writing or holding an open data file, the link handler runs first.
    // Picture_Go_GotFocus then calls Reset only when nothing is busy.
    if (hooks_.Printing || hooks_.WritingData || DataFile().isOpen()) Picture_Link_GotFocus();
    Picture_Go_GotFocus();
}

void PrintSet::Form_Load()
{
    // The printer is chosen before anything else is set up. If the choice is cancelled, the dialog
    // goes through its Cancel and loaded_ stays false.
    if (config_.PrinterChoice && config_.ChoosePrinterAtLoad && !Page().ChoosePrinter()) {
        // The choice was cancelled: the dialog's Cancel, back to the program.
        Command_Cancel_Click();
        return;
    }
    Hourglass(true);
    // The job hears of the load before the boxes and the page are set up.
    job_->Loaded();

    // The width starts at 12 and the other three boxes at the configured values, all in
    // centimetres, because UnitCode is reset to 1 below. Format "#0.0#" shows 12 as "12.0".
    const QString start[4] = {qs(Format(12, "#0.0#")), qs(Format(config_.DefaultHeight, "#0.0#")),
                              qs(Format(config_.DefaultMargin, "#0.0#")), qs(Format(config_.DefaultMargin, "#0.0#"))};
    for (int i = 0; i < 4; ++i) setBoxText(boxes_[i].box, start[i]);
    FigureWidth = 12;
    FigureHeight = config_.DefaultHeight;
    TopMargin = BottomMargin = config_.DefaultMargin;
    Command_Cancel->setText(job_->IdleCancelCaption());
    UnitCode = 1;
    // A zero previous unit tells SetPrintUnits not to convert the margins just set.
    previousTwipsPerUnit_ = 0;
    Option_cm->setChecked(true);

    Check_Header->setChecked(true);
    Text_Header->setPlainText(config_.Heading);
    Text_Caption->setPlainText(config_.FigureCaption);
    setTextBoxLook(Text_Header, true);
    setTextBoxLook(Text_Caption, Check_Caption->isChecked());

    Spin_Thickness->setValue(2);
    PrintThickness = 2;
    PageEmpty = true;
    PrintFrame = config_.FrameAtLoad;
    Check_Frame->setChecked(PrintFrame);

    Printer& p = Page();
    p.TellIfServiceSilent();
    // If the printer reports no printable area, the job's NoPrinter takes over and loaded_ stays
    // false.
    if (!measurePage()) {
        Hourglass(false);
        NoPrinter();
        return;
    }
    p.setScaleMode(ScaleMode::Pixels);
    p.ForeColor = Black;
    p.FillColor = Qt::white;

    // The unit factors have to exist before LayoutFigure turns the box values into printer pixels.
    SetPrintUnits();
    LayoutFigure();

    statusLook(LightGrey, QString());
    Command_Print->setEnabled(true);
    Command_End->setEnabled(false);
    setMarginBoxLook(true);
    // WritingData is also cleared directly, because the toggled signal is not emitted when the box
    // is already unticked.
    Check_Write->setChecked(false);
    hooks_.WritingData = false;
    // Set only after every step has succeeded, so a failed load is tried again at the next
    // showing.
    loaded_ = true;
    Hourglass(false);
}

void PrintSet::NoPrinter() { job_->NoPrinter(); }

void PrintSet::disableEject() { Command_Eject->setEnabled(config_.EjectAlwaysEnabled); }

bool PrintSet::RoomForFigure()
{
    // Counts the whole units below the page cursor, less the bottom margin. For example, 13000
    // twips left at 567 twips per unit gives 22 units, and with a 1.5 margin there is room.
    if (IntDiv(PageHeight - PageCursor, TwipsPerUnit) - BottomMargin > 0) return true;
    MsgBox(config_.NoSpaceText, vbCritical, QStringLiteral("Print Setup"));
    return false;
}

// Hides the dialog after restoring it from minimised, and drops any pending box or caption check
// first.
void PrintSet::hideDialog()
{
    // A box left just before closing is not judged behind the user's back.
    pendingCheck_ = nullptr;
    captionCheckPending_ = false;
    if (isMinimized()) showNormal();
    hide();
}

// ---------------------------------------------------------------------------
// Units and page layout

bool PrintSet::measurePage()
{
    // The figure is laid out in the printable area actually in force: the
    // PDF printer's is 80 twips inside the sheet's edges, a real printer's
    // lies where its own margins leave it.
    Printer& p = Page();
    // A zero or negative printable size means there is no usable printer. The fields are then left
    // as they were, and the caller treats the page as missing.
    const long width = p.PrintableWidth(), height = p.PrintableHeight();
    if (width <= 0 || height <= 0) return false;
    PageWidth = static_cast<int>(width);
    PageHeight = static_cast<int>(height);
    sheetWidth_ = p.Width();
    printableLeft_ = p.PrintableLeft();
    printableTop_ = p.PrintableTop();
    TwipsPerPixelX = p.TwipsPerPixelX();
    TwipsPerPixelY = p.TwipsPerPixelY();
    return true;
}

// Pixels show as whole numbers, the other units with up to two decimals.
QString PrintSet::unitFormat() const { return UnitCode == 4 ? QStringLiteral("####0") : QStringLiteral("###0.0#"); }

void PrintSet::SetPrintUnits()
{
    const int previous = previousTwipsPerUnit_;
    switch (UnitCode) {
    case 2: TwipsPerUnit = TwipsPerInch; break;
    case 3: TwipsPerUnit = TwipsPerPoint; break;
    case 4: TwipsPerUnit = TwipsPerPixelX; break;
    default: TwipsPerUnit = TwipsPerCentimetre; break;
    }
    // In pixel units one unit is one pixel on both axes. Otherwise the factor is twips per unit
    // over twips per pixel: an inch of 1440 twips on a printer with 2 twips per pixel gives 720
    // pixels per unit.
    if (UnitCode == 4) {
        PixelsPerUnitX = PixelsPerUnitY = 1;
    } else {
        PixelsPerUnitX = static_cast<float>(TwipsPerUnit) / TwipsPerPixelX;
        PixelsPerUnitY = static_cast<float>(TwipsPerUnit) / TwipsPerPixelY;
    }
    // MaxWidth is the printable width expressed in the current unit.
    MaxWidth = static_cast<float>(PageWidth) / TwipsPerUnit;
    // The first call after the load has no previous unit: the margins keep
    // the values the load gave them.
    const bool changed = previous != 0 && previous != TwipsPerUnit;
    // The margins are converted to keep their length on paper. A 1-inch margin changed to points
    // becomes 1 × 1440 / 20 = 72 points.
    if (changed) {
        TopMargin = TopMargin * previous / TwipsPerUnit;
        BottomMargin = BottomMargin * previous / TwipsPerUnit;
    }
    previousTwipsPerUnit_ = TwipsPerUnit;
    // Here the available height is fractional, unlike the whole-unit value LayoutFigure computes.
    AvailableHeight = static_cast<float>(PageHeight - PageCursor) / TwipsPerUnit - BottomMargin;

    const std::string fmt = unitFormat().toStdString();
    if (changed) {
        // The figure keeps its size on paper; the boxes show it in the new unit.
        setBoxText(Text_Width, qs(Format(PrintWidth / PixelsPerUnitX, fmt)));
        setBoxText(Text_Height, qs(Format(PrintHeight / PixelsPerUnitY, fmt)));
        setBoxText(Text_Margin, qs(Format(TopMargin, fmt)));
        setBoxText(Text_MarginB, qs(Format(BottomMargin, fmt)));
    }
    Label_maxX->setText(QStringLiteral("max ") + qs(Format(MaxWidth, fmt)));
    Label_maxY->setText(QStringLiteral("max ") + qs(Format(AvailableHeight, fmt)));
}

void PrintSet::LayoutFigure()
{
    float v = 0;
    // An empty box, or one holding only a separator, counts as 0.
    FigureWidth = boxValue(Text_Width, v) ? v : 0;
    FigureHeight = boxValue(Text_Height, v) ? v : 0;
    TopMargin = boxValue(Text_Margin, v) ? v : 0;
    BottomMargin = boxValue(Text_MarginB, v) ? v : 0;

    PrintWidth = CInt(FigureWidth * PixelsPerUnitX);
    PrintHeight = CInt(FigureHeight * PixelsPerUnitY);
    // The figure keeps its place on the sheet whatever the printer's
    // margins: centred on the sheet (and inside the printable area when it
    // fits there), its top measured as on a sheet printable from 80 twips.
    const long widthTwips = static_cast<long>(PrintWidth) * TwipsPerPixelX;
    // Centres the figure on the sheet in printable-area coordinates, then keeps it inside the
    // printable width when it fits. For example, a 12000-twip sheet, a 6000-twip figure and a
    // printable left of 100 give a left of 2900. On a 11800-twip printable width that lies within
    // 0 to 5800 and stays as it is.
    long leftTwips = CLng((sheetWidth_ - widthTwips) / 2.0 - printableLeft_);
    if (widthTwips <= PageWidth) leftTwips = std::clamp(leftTwips, 0L, PageWidth - widthTwips);
    PrintLeft = static_cast<int>(IntDiv(leftTwips, TwipsPerPixelX));

    // Only an empty sheet lets the top margin place the figure. After a figure has been stored,
    // the cursor stays where the previous figure left it and the margin box is greyed.
    if (PageEmpty) {
        setMarginBoxLook(true);
        // The top margin in twips, less 280, shifted by the distance of the printable top from 80.
        // A 2-inch margin with a printable top of 200 gives 2880 − 280 − 120 = 2480 twips.
        PageCursor = static_cast<int>(CLng(TopMargin * TwipsPerUnit - 280.0f) - (printableTop_ - 80));
        PrintTop = static_cast<int>(IntDiv(PageCursor, TwipsPerPixelY));
    } else {
        setMarginBoxLook(false);
    }
    // Here the height below the cursor is taken in whole units.
    AvailableHeight = IntDiv(PageHeight - PageCursor, TwipsPerUnit) - BottomMargin;
    // Only a warning: the layout is kept, and Begin's RoomForFigure checks again.
    if (AvailableHeight <= 0)
        MsgBox(config_.NoSpaceText, vbCritical, QStringLiteral("Print Setup"));

    const std::string fmt = unitFormat().toStdString();
    setBoxText(Text_Width, qs(Format(PrintWidth / PixelsPerUnitX, fmt)));
    setBoxText(Text_Height, qs(Format(PrintHeight / PixelsPerUnitY, fmt)));
    Label_maxY->setText(QStringLiteral("max ") + qs(Format(AvailableHeight, fmt)));
    Label_maxX->setText(QStringLiteral("max ") + qs(Format(MaxWidth, UnitCode == 4 ? "###0" : "###0.0#")));
}

void PrintSet::Option_Click(int unitCode)
{
    // Ignored while busy. Because the radio buttons still switch, the checked option can then
    // differ from UnitCode.
    if (Busy()) return;
    // A value typed just before is judged before the boxes are rewritten.
    flushBoxCheck();
    UnitCode = unitCode;
    QRadioButton* options[4] = {Option_cm, Option_inch, Option_point, Option_pixel};
    // Called from code, the matching option is checked as well, so the buttons agree with
    // UnitCode.
    if (unitCode >= 1 && unitCode <= 4 && !options[unitCode - 1]->isChecked()) options[unitCode - 1]->setChecked(true);
    SetPrintUnits();
}

bool PrintSet::ChoosePrinter()
{
    // A cancelled printer choice ends in the dialog's Cancel, as it does at the load.
    if (!Page().ChoosePrinter()) {
        Command_Cancel_Click();
        return false;
    }
    // Another printer may have another sheet: while nothing is on the sheet
    // the page is measured again, so that the figure lands where the boxes say.
    if (loaded_ && !Page().documentOpen() && measurePage()) {
        SetPrintUnits();
        LayoutFigure();
    }
    return true;
}

void PrintSet::CommandPrinter_Click()
{
    if (Busy()) return;
    ChoosePrinter();
}

// ---------------------------------------------------------------------------
// Check boxes, menus and the reset hook

void PrintSet::setTextBoxLook(QPlainTextEdit* t, bool on)
{
    // A disabled text box keeps its text but shows it grey.
    t->setEnabled(on);
    setTextColour(t, on ? Black : LightGrey);
}

void PrintSet::setMarginBoxLook(bool enabled)
{
    Text_Margin->setEnabled(enabled);
    setTextColour(Text_Margin, enabled ? Black : LightGrey);
}

void PrintSet::Check_Header_Click() { setTextBoxLook(Text_Header, Check_Header->isChecked()); }
void PrintSet::Check_Caption_Click() { setTextBoxLook(Text_Caption, Check_Caption->isChecked()); }

void PrintSet::Mnu_File_Click()
{
    // Reachable only when the data file and the File menu are both configured, and not while busy.
    if (Busy() || !config_.DataFile || !config_.FileMenu) return;
    int answer = MsgBox(QStringLiteral("Instead of printing the plots to your system printer ") +
                            QStringLiteral("you can write the data obtained in the experiment ") +
                            QStringLiteral("to an ASCII file in order to use it later on.  "),
                        vbInformation + vbOKCancel, QStringLiteral("Print Job"));
    // Only OK ticks the data box. WritingData is also set directly, in case the box was already
    // ticked.
    if (answer == vbOK) {
        Check_Write->setChecked(true);
        hooks_.WritingData = true;
    }
}

void PrintSet::Mnu_Help_Click() { MsgBox(config_.HelpText, vbInformation, QStringLiteral("Print Job")); }

void PrintSet::Picture_Go_GotFocus()
{
    if (Busy() || !loaded_) return;
    // Readies the job for a new figure, except while busy or before the load.
    job_->Reset();
}

void PrintSet::Spin_Thickness_Change(int value)
{
    // setValue emits valueChanged again and re-enters here with an equal value, so both passes
    // tell the job the thickness.
    if (Spin_Thickness->value() != value) Spin_Thickness->setValue(value); // comes back here
    PrintThickness = Spin_Thickness->value();
    job_->ThicknessChanged();
}

// ---------------------------------------------------------------------------
// Number boxes

PrintSet::NumberBox* PrintSet::numberBox(QObject* o)
{
    // A linear search over the four number boxes. It returns null for any other object, which
    // eventFilter relies on.
    for (auto& nb : boxes_)
        if (nb.box == o) return &nb;
    return nullptr;
}

void PrintSet::setBoxText(QLineEdit* box, const QString& text)
{
    // Texts the dialog writes are accepted as they are.
    box->setText(text);
    // setText does not emit textEdited, so the paste check never sees these texts. They become the
    // accepted and last good values here.
    if (NumberBox* nb = numberBox(box)) nb->accepted = nb->lastGood = text;
}

// Leaves value untouched and returns false when the text holds no digit.
bool PrintSet::boxValue(QLineEdit* box, float& value) const
{
    if (!BoxHoldsDigit(box->text())) return false; // empty, or a lone separator
    value = static_cast<float>(BoxValue(box->text()));
    return true;
}

void PrintSet::WarnDelimiterPresent()
{
    MsgBox(QStringLiteral("The decimal delimiter already present!"), vbExclamation, QStringLiteral("Warning!"));
}

QChar PrintSet::FilterNumericKey(QLineEdit* box, QChar key)
{
    const QChar typed = NumericKeyText(box, key, false);
    // Of the refused keys only a second separator has a word: the separator
    // already in the box counts unless the key replaces it.
    if (typed.isNull() && IsSeparatorKey(key)) WarnDelimiterPresent();
    return typed;
}

// Returns true when the key is consumed here, and false to let the line edit handle it.
bool PrintSet::numberKeyPress(NumberBox& nb, QKeyEvent* k)
{
    // Return or Enter judges the box at once and drops its pending deferred check, so it is not
    // judged twice.
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        nb.firstKey = false;
        if (pendingCheck_ == nb.box) pendingCheck_ = nullptr;
        NumberBox_LostFocus(nb.box);
        return true;
    }
    // Escape is the dialog's own key; Backspace edits the value typed.
    if (k->key() == Qt::Key_Escape) return false;
    if (k->key() == Qt::Key_Backspace) {
        nb.firstKey = false;
        return false;
    }
    const QChar key = FilteredKey(k);
    if (key.isNull()) return false; // navigation, editing and shortcuts pass
    QLineEdit* box = nb.box;
    // A digit typed first at the start of the box replaces the old value.
    if (nb.firstKey && box->cursorPosition() == 0 && !box->hasSelectedText() && IsBoxDigit(key)) {
        box->clear();
        nb.accepted.clear();
    }
    nb.firstKey = false;
    const QChar typed = FilterNumericKey(box, key);
    if (typed.isNull()) return true;
    // The length counts the selection as replaced. A full 6-character box with no selection gives
    // 6 − 0 + 1 = 7 and is refused; with 2 characters selected it gives 5 and passes.
    if (box->text().size() - box->selectedText().size() + 1 > MaxBoxLength) {
        if (job_->SoundsOn()) Beep();
        return true;
    }
    // If the filter changed the character, the changed one is typed in place of the original key.
    if (typed == key) return false;
    TypeIntoBox(box, typed);
    return true;
}

// A pending caption check runs first, then the pending number box. The result is that box's
// verdict, and true when none was pending.
bool PrintSet::flushBoxCheck()
{
    if (captionCheckPending_) {
        captionCheckPending_ = false;
        Text_Caption_LostFocus();
    }
    if (!pendingCheck_) return true;
    QLineEdit* box = pendingCheck_;
    pendingCheck_ = nullptr;
    return NumberBox_LostFocus(box);
}

bool PrintSet::NumberBox_LostFocus(QLineEdit* box)
{
    NumberBox* nb = numberBox(box);
    // checking_ stops re-entry while a message box runs events and moves the focus. The Done guard
    // clears it on every return below.
    if (!nb || checking_) return true;
    checking_ = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{checking_};
    const bool sizeBox = box == Text_Width || box == Text_Height;
    const QString title = QStringLiteral("Print Setup");
    auto refuse = [&] {
        box->setFocus();
        return false;
    };

    float value = 0;
    // With no value given, every box except the width box gets its last good text back. Each box,
    // the width box included, takes the focus again.
    if (!boxValue(box, value)) {
        MsgBox(QStringLiteral("You should input some value in the box!"), vbCritical, title);
        if (box != Text_Width) setBoxText(box, nb->lastGood);
        return refuse();
    }
    int answer = vbYes;
    // The width is compared in twips with the printable width. Height and both margins are
    // compared with AvailableHeight in units.
    if (box == Text_Width) {
        if (value * TwipsPerUnit > PageWidth)
            answer = MsgBox(QStringLiteral("This value is beyond the limit.  Proceed anyhow?"), vbCritical + vbYesNoCancel,
                            title);
    } else if (value > AvailableHeight) {
        answer = MsgBox(QStringLiteral("Not sufficient space on the paper sheet. Proceed anyhow?"),
                        vbCritical + vbYesNoCancel, title);
    }
    if (answer == vbNo) return refuse();
    // Cancel leaves the text as typed but does not record it as accepted, and the figure is not
    // laid out again.
    if (answer == vbCancel) return true;

    nb->accepted = nb->lastGood = box->text();
    // Zero is refused only for width and height. A zero margin is recorded without a new layout.
    if (value > 0) {
        LayoutFigure();
    } else if (sizeBox) {
        MsgBox(QStringLiteral("You should input some nonzero value in the box!"), vbCritical, title);
        return refuse();
    }
    return true;
}

void PrintSet::Text_Caption_LostFocus()
{
    Printer& p = Page();
    // Caption lines are measured on the printer in pixels. The limit is 1.5 times the printable
    // width in pixels: 11000 twips at 2 twips per pixel gives 8250.
    p.setScaleMode(ScaleMode::Pixels);
    double limit = 1.5 * IntDiv(PageWidth, TwipsPerPixelX);
    double widest = 0;
    for (const QString& line : Text_Caption->toPlainText().split(QLatin1Char('\n')))
        widest = std::max(widest, p.TextWidth(line));
    // OK returns the focus to the caption, while Cancel keeps the caption as it is.
    if (widest > limit &&
        MsgBox(QStringLiteral("Caption too long!"), vbExclamation + vbOKCancel, QStringLiteral("Caption")) == vbOK)
        Text_Caption->setFocus();
}

// ---------------------------------------------------------------------------
// Events

bool PrintSet::eventFilter(QObject* o, QEvent* e)
{
    if (o == Text_Caption && e->type() == QEvent::FocusOut) {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Focus lost to another window or a popup is not a real departure. Any other focus loss
        // schedules the caption check for after the focus has settled.
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            captionCheckPending_ = true;
            QTimer::singleShot(0, this, [this] {
                if (captionCheckPending_) {
                    captionCheckPending_ = false;
                    Text_Caption_LostFocus();
                }
            });
        }
        return false;
    }

    NumberBox* nb = numberBox(o);
    if (!nb) return QDialog::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        // A newly entered box lets its first typed digit replace the old value.
        nb->firstKey = true;
        break;
    case QEvent::KeyPress:
        return numberKeyPress(*nb, static_cast<QKeyEvent*>(e));
    case QEvent::FocusOut: {
        auto reason = static_cast<QFocusEvent*>(e)->reason();
        // Losing focus to another window or a popup leaves the box unjudged, so switching away
        // does not raise a message.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        // Judged once the focus has settled, or at once by the next button
        // that reads the boxes.
        pendingCheck_ = nb->box;
        QTimer::singleShot(0, this, [this] { flushBoxCheck(); });
        break;
    }
    default: break;
    }
    return false;
}

void PrintSet::closeEvent(QCloseEvent* e)
{
    // A close that Cancel refuses leaves the dialog open.
    if (!Command_Cancel_Click()) {
        e->ignore();
        return;
    }
    // Closed with nothing waiting on the sheet, a re-run dialog starts afresh
    // at the next Print; with figures waiting it keeps the sheet's layout. A
    // recording dialog stays loaded: it is only hidden.
    if (job_->ReloadAfterClose() && !hooks_.PictureStored) loaded_ = false;
    e->accept();
}

void PrintSet::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // Only jobs that ask for it cancel on minimising. The check runs after the state change has
    // settled and is made again then, because a restore in between skips it.
    if (e->type() == QEvent::WindowStateChange && isMinimized() && isVisible() && job_->CancelOnMinimise()) {
        QTimer::singleShot(0, this, [this] {
            if (isMinimized() && isVisible()) Command_Cancel_Click();
        });
    }
}

// Escape and every other reject go through the same Cancel as the button.
void PrintSet::reject() { Command_Cancel_Click(); }

// ---------------------------------------------------------------------------

bool ConfirmPrintInterval(PrintSet& dialog, long stepCount, const QString& question)
{
    // While a job runs, the ordered interval cannot change: the dialog is just brought forward and
    // the answer is no.
    if (dialog.Busy()) {
        // The ordered interval of the running job stays as it is.
        dialog.ShowForPrint();
        return false;
    }
    // A negative step count stands for reversed motion, which is refused with a message.
    if (stepCount < 0) {
        MsgBox(QStringLiteral("For the reversed motion, the program does not print out the trajectories."),
               vbInformation, QStringLiteral("Warning"));
        return false;
    }
    return MsgBox(question, vbYesNo + vbQuestion, QStringLiteral("Print job")) == vbYes;
}

} // namespace printjob
