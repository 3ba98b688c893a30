/*
 * Builds and drives the launcher's menu window. The constructor lays out the controls in twips and
 * the menus; `Form_Load`, run by the first `ShowNormal`, fills the row titles and descriptions
 * from the program table, prints the title and starts the animation. An event filter sends focus
 * and mouse-move events of every button to handlers that recolour the button, move the highlighted
 * row and put the matching description into `Label1`. `Timer1` steps the animation. It is stopped
 * while the window is minimized, a frame is being opened or a program is being launched. It is
 * started again on restore, on cancel and by each animation reset through `onReset`.
 */
#include "Form1.h"

#include "Help.h"
#include "Pictures.h"
#include "ProgramTable.h"
#include "System.h"
#include "TIT_GLB.h"
#include "Twips.h"
#include "WindowHandlers.h"

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QResizeEvent>

using namespace orr;

namespace launcher {

namespace {
const QColor Grey(128, 128, 128);
const QColor Red(255, 0, 0);
const QColor DarkRed(128, 0, 0);
const QColor DarkBlue(0, 0, 128);
const QColor Black(0, 0, 0);
// The smallest outer size of the window, and the client area it leaves.
constexpr long MinClientWidth = 10180, MinClientHeight = 6660;

QFont timesFont(double points, bool bold = false, bool italic = false)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Uses the view's size, so the text need not be null-terminated, and reads its bytes as Latin-1.
QString text(std::string_view s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// The rows whose heads open the two frames of buttons; the window's layout
// holds as many rows and buttons as the program table gives them (the
// table's test holds it to that layout).
constexpr int KeplerRow = 1, ManyRow = 6;

// Descriptions: the rows' first, then those of the frame buttons that have
// one, in the order of the table.
constexpr int DescriptionIndex(const ProgramItem& item)
{
    // Counts the described frame buttons that come before `item` in the table, starting after the
    // rows' descriptions. It uses the same test as `Form_Load`, so the indices are consecutive.
    // For example, with 7 rows and two such buttons before `item`, the result is 9.
    int n = ProgramRowCount();
    for (const ProgramItem& p : ProgramTable) {
        if (&p == &item) return n;
        if (!p.file.empty() && RowOpensFrame(p.row) && !p.description.empty()) ++n;
    }
    return n;
}
} // namespace

// The window is made on the first call, and every later call returns the same one.
Form1* MenuWindow()
{
    static Form1* w = new Form1;
    return w;
}

// `Anim` starts without a picture, because `Picture1` exists only after `buildControls`.
Form1::Form1(QWidget* parent) : QMainWindow(parent), Anim(nullptr)
{
    setWindowTitle(QStringLiteral(" Orrerium"));
    buildControls();
    buildMenus();
    Anim = MenuAnimation(Picture1);
    Timer1.setInterval(60);
    Timer1.setTimerType(Qt::PreciseTimer);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // The help key reads `HelpContextID` when it is pressed, so the menu actions that set it just
    // before `SendHelpKey` choose the topic.
    InstallHelpKey(this, [this] { return HelpContextID; });
}

void Form1::buildControls()
{
    // Auto-redraw keeps the text and boxes printed by `PrintMenuTitle` after the surface is
    // covered and exposed again.
    FormSurface = new PictureBox(this, ScaleMode::Twips);
    FormSurface->setBackColor(RGB(192, 192, 192));
    FormSurface->setAutoRedraw(true);
    FormSurface->Cls();
    FormSurface->setMinimumSize(twSize(MinClientWidth, MinClientHeight));
    setCentralWidget(FormSurface);
    resize(twSize(MinClientWidth, MinClientHeight));
    // Its own place, below and to the right of the title window's.
    move(twPoint(1725, 2280));

    Image1 = new QLabel(FormSurface);
    Image1->setGeometry(twRect(240, 120, 1500, 960));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setPixmap(QPixmap::fromImage(MenuPicture(Image1->size())));

    // The seven rows are stacked 600 twips apart from a top of 1560. Row 3, for example, starts at
    // 3360, and the last row is taller (735 instead of 615).
    for (int i = 0; i < 7; ++i) {
        Picture2[i] = new PictureBox(FormSurface, ScaleMode::Twips);
        Picture2[i]->setGeometry(twRect(600, 1560 + 600 * i, 5655, i == 6 ? 735 : 615));
        Picture2[i]->setBackColor(Grey);
        Picture2[i]->setAutoRedraw(true);
        Picture2[i]->Cls();
        // Moving over or clicking a row's panel acts as it does on the row's button.
        Picture2[i]->onMouseMove = [this, i](Qt::MouseButtons, double, double) { Picture2_MouseMove(i); };
        Picture2[i]->onClick = [this, i] { Command3D1_Click(i); };

        Command3D1[i] = new QPushButton(QStringLiteral("&%1").arg(i + 1), Picture2[i]);
        Command3D1[i]->setGeometry(twRect(120, 120, 735, 375));
        Command3D1[i]->setMouseTracking(true);
        // The filter sees this button's focus and mouse-move events; see `eventFilter`.
        Command3D1[i]->installEventFilter(this);
        connect(Command3D1[i], &QPushButton::clicked, this, [this, i] { Command3D1_Click(i); });
    }

    Panel3D1 = new QFrame(FormSurface);
    Panel3D1->setGeometry(twRect(6480, 1560, 2895, 4335));
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setLineWidth(2);
    Panel3D1->setAutoFillBackground(true);
    auto* caption = new QLabel(QStringLiteral("  Abstract"), Panel3D1);
    caption->setGeometry(twRect(0, 1935, 2895, 465));
    caption->setAlignment(Qt::AlignCenter);
    Picture1 = new PictureBox(Panel3D1, ScaleMode::Pixels);
    Picture1->setGeometry(twRect(240, 240, 2415, 1695));
    Picture1->setBackColor(RGB(0, 0, 0));
    // Once the window is loaded, each repaint of the animation picture starts the orbit over.
    // Through `onReset` this also restarts the timer.
    Picture1->onPaint = [this] {
        if (loaded_) Anim.ResetAnimation();
    };
    Label1 = new QLabel(Panel3D1);
    Label1->setGeometry(twRect(240, 2400, 2415, 1875));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setToolTip(QStringLiteral("Summary of the program "));

    Frame_Kepler = new QGroupBox(QStringLiteral("  Kepler's Laws: "), FormSurface);
    Frame_Kepler->setGeometry(twRect(1560, 2160, 4455, 1815));
    Frame_Kepler->setAutoFillBackground(true);
    for (int i = 0; i < 3; ++i) {
        // Titles and files come from the program table, in its order for the Kepler row.
        const ProgramItem& item = FrameButton(KeplerRow, i);
        Command_Kepler[i] = new QPushButton(text(item.title), Frame_Kepler);
        Command_Kepler[i]->setGeometry(twRect(240, 360 + 480 * i, 1695, 375));
        QString file = text(item.file);
        // The file name is captured by value. The timer stops before the launch, as it does for a
        // row click.
        connect(Command_Kepler[i], &QPushButton::clicked, this, [this, file] {
            Timer1.stop();
            LaunchTarget(file);
        });
    }
    Command_KepCancel = new QPushButton(QStringLiteral("&Cancel"), Frame_Kepler);
    Command_KepCancel->setGeometry(twRect(2520, 1320, 1335, 375));
    connect(Command_KepCancel, &QPushButton::clicked, this, [this] { Command_KepCancel_Click(); });
    auto* keplerPicture = new QLabel(Frame_Kepler);
    keplerPicture->setGeometry(twRect(2520, 360, 1695, 855));
    keplerPicture->setPixmap(QPixmap::fromImage(KeplerPicture(keplerPicture->size())));
    Frame_Kepler->hide();

    Frame_Many = new QGroupBox(QStringLiteral("  Many-Body Problem:"), FormSurface);
    Frame_Many->setGeometry(twRect(1560, 3360, 4455, 2295));
    Frame_Many->setAutoFillBackground(true);
    // Pointers to the named members let one loop create and store all four buttons.
    QPushButton** many[4] = {&Command_Double, &Command_Planet, &Command_Star, &Command_System};
    for (int k = 0; k < 4; ++k) {
        const ProgramItem& item = FrameButton(ManyRow, k);
        QPushButton* b = new QPushButton(text(item.title), Frame_Many);
        *many[k] = b;
        b->setGeometry(twRect(240, 360 + 480 * k, 2292, 372));
        QString file = text(item.file);
        connect(b, &QPushButton::clicked, this, [this, file] {
            Timer1.stop();
            LaunchTarget(file);
        });
        // Only buttons whose table entry has a description get the index that `frameButtonFocus`
        // reads. The others leave `Label1` unchanged when they gain focus.
        if (!item.description.empty()) b->setProperty("description", DescriptionIndex(item));
    }
    Command_CancelM = new QPushButton(QStringLiteral("&Cancel"), Frame_Many);
    Command_CancelM->setGeometry(twRect(2880, 1560, 1212, 372));
    connect(Command_CancelM, &QPushButton::clicked, this, [this] { Command_CancelM_Click(); });
    auto* manyPicture = new QLabel(Frame_Many);
    manyPicture->setGeometry(twRect(2880, 360, 1335, 1095));
    manyPicture->setPixmap(QPixmap::fromImage(ManyBodyPicture(manyPicture->size())));
    Frame_Many->hide();

    QPushButton* frameButtons[] = {Command_Kepler[0], Command_Kepler[1], Command_Kepler[2], Command_KepCancel,
                                   Command_Double, Command_Planet, Command_Star, Command_System, Command_CancelM};
    for (QPushButton* b : frameButtons) {
        b->setMouseTracking(true);
        b->installEventFilter(this);
    }
}

void Form1::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("E&xit"), this, [this] { Mnu_Exit_Click(); });
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    // Opening the Help menu sets the context to 0, so the help key pressed then asks for topic 0.
    connect(help, &QMenu::aboutToShow, this, [this] { HelpContextID = 0; });
    help->addAction(QStringLiteral("&Contents"), this, [this] {
        HelpContextID = 0;
        SendHelpKey(this);
    });
    help->addAction(QStringLiteral("&How to Use the Program"), this, [this] {
        HelpContextID = 100;
        SendHelpKey(this);
    });
    // Tutorial takes the same path as clicking row 0.
    help->addAction(QStringLiteral("&Tutorial"), this, [this] { Command3D1_Click(0); });
    help->addAction(QStringLiteral("&About ..."), this, [] { ShowAbout(); });
    menuBar()->addAction(QStringLiteral("&Quit"), this, [this] { Menu_Quit_Click(); });
}

void Form1::ShowNormal()
{
    // The first call only loads, because `Form_Load` shows the window itself. Later calls restore,
    // raise and activate it.
    if (!loaded_) {
        Form_Load();
        return;
    }
    showNormal();
    raise();
    activateWindow();
}

void Form1::Form_Load()
{
    loaded_ = true;
    HelpContextID = 0;
    for (int i = 0; i < 7; ++i) {
        PanelTitles[i] = text(RowItem(i).title);
        Descriptions[i] = text(RowItem(i).description);
    }
    // Frame-button descriptions go after the row descriptions, at the indices `DescriptionIndex`
    // gives them.
    for (const ProgramItem& p : ProgramTable)
        if (!p.file.empty() && RowOpensFrame(p.row) && !p.description.empty())
            Descriptions[DescriptionIndex(p)] = text(p.description);

    Label1->setFont(timesFont(10.5, false));
    for (int i = 0; i < 7; ++i) {
        Picture2[i]->setFont(timesFont(14, false));
        Command3D1[i]->setFont(timesFont(14));
        setTextColor(Command3D1[i], Black);
    }
    // Row 0 starts red because `CurrentPanel` is 0 and that row receives the focus below.
    setTextColor(Command3D1[0], Red);
    Anim.StartVelocity = 1.27;
    Anim.SetAnimationColors();
    // After each reset the timer runs again and the current row is re-selected, redrawing the
    // panels and its description.
    Anim.onReset = [this] {
        Timer1.start();
        Command3D1_GotFocus(CurrentPanel);
    };
    showNormal();
    PrintMenuTitle();
    // `InitAnimation` ends with `ResetAnimation`, so the `onReset` set above starts the timer
    // here.
    Anim.InitAnimation();
    MakeProgramFolderCurrent();
    Command3D1[CurrentPanel]->setFocus();
}

void Form1::setTextColor(QPushButton* b, const QColor& c)
{
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, c);
    b->setPalette(pal);
}

// Each row is filled grey and its title printed twice: black first, 30 twips right and down, as a
// shadow, then over it in yellow for the current row and white for the others.
void Form1::DrawMenuPanels()
{
    for (int i = 0; i < 7; ++i) {
        PictureBox& p = *Picture2[i];
        p.Box(0, 0, 5650, 610, Grey, true);
        p.setFontBold(false);
        p.CurrentX = 1030;
        p.CurrentY = 200;
        p.ForeColor = Black;
        p.Print(PanelTitles[i]);
        p.CurrentX = 1000;
        p.CurrentY = 170;
        p.ForeColor = i == CurrentPanel ? RGB(255, 255, 0) : RGB(255, 255, 255);
        p.Print(PanelTitles[i]);
    }
}

// The title lines use the same shadow scheme as the rows, with offsets of 30 and 35 twips.
void Form1::PrintMenuTitle()
{
    DrawMenuPanels();
    PictureBox& f = *FormSurface;
    f.setFont(timesFont(20, false, true));
    f.ForeColor = Black;
    f.CurrentX = 2030;
    f.CurrentY = 130;
    f.Print(QStringLiteral("MOTIONS OF CELESTIAL BODIES"));
    f.ForeColor = RGB(192, 255, 255);
    f.CurrentX = 2000;
    f.CurrentY = 100;
    f.Print(QStringLiteral("MOTIONS OF CELESTIAL BODIES"));
    f.setFont(timesFont(26, true, false));
    f.ForeColor = Black;
    f.CurrentX = 2035;
    f.CurrentY = 530;
    f.Print(QStringLiteral("ORRERIUM"));
    f.ForeColor = RGB(255, 255, 255);
    f.CurrentX = 2000;
    f.CurrentY = 500;
    f.Print(QStringLiteral("ORRERIUM"));
    // The frame around the rows and its shadow.
    f.DrawWidth = 2;
    f.Box(360, 1320, 360 + 9255, 1320 + 4815, Black, false);
    f.DrawWidth = 1;
    // Both shadow bars start 15 twips inside the frame's far edges: the frame's right edge is 360
    // + 9255 = 9615, and the right bar starts at 9600.
    f.Box(9600, 1560, 9600 + 255, 1560 + 4695, RGB(64, 64, 64), true);
    f.Box(600, 6120, 600 + 9255, 6120 + 255, RGB(64, 64, 64), true);
}

// Redrawing the panels moves the yellow highlight to this row.
void Form1::Command3D1_GotFocus(int i)
{
    setTextColor(Command3D1[i], Red);
    CurrentPanel = i;
    DrawMenuPanels();
    Label1->setText(Descriptions[i]);
}

void Form1::Command3D1_LostFocus(int i) { setTextColor(Command3D1[i], Black); }

// When the window is inactive, hovering does not take the focus. Each frame closes unless the
// pointer is on its own row: 1 for Kepler, 6 for Many-Body.
void Form1::Command3D1_MouseMove(int i)
{
    if (!isActiveWindow()) return;
    if (i != 1) Frame_Kepler->hide();
    if (i != 6) Frame_Many->hide();
    Command3D1[i]->setFocus(Qt::MouseFocusReason);
}

// An open frame covers some rows. Kepler spans 2160 to 3975 twips, which is rows 1 to 3, and
// Many-Body spans 3360 to 5655, which is rows 3 to 6. Moves over the covered rows are ignored, and
// a move over any other row closes the frame.
void Form1::Picture2_MouseMove(int i)
{
    if (!isActiveWindow()) return;
    if (Frame_Kepler->isVisible()) {
        if (i >= 1 && i <= 3) return;
        Frame_Kepler->hide();
    } else if (Frame_Many->isVisible()) {
        if (i >= 3 && i <= 6) return;
        Frame_Many->hide();
    }
    Command3D1[i]->setFocus(Qt::MouseFocusReason);
}

// The timer stops first. A row with a program launches it. A row head with a help topic minimizes
// the window and opens the topic, or restarts the timer and reports the missing help file. The
// Kepler and Many-Body rows open their frame with its first button focused.
void Form1::Command3D1_Click(int i)
{
    Timer1.stop();
    if (const ProgramItem* program = RowProgram(i)) {
        LaunchTarget(text(program->file));
    } else if (const ProgramItem* head = RowHead(i); head && head->helpTopic) {
        if (HelpFileExists()) {
            showMinimized();
            HelpContextID = head->helpTopic;
            SendHelpKey(this);
        } else {
            Timer1.start();
            ShowMissingFile();
        }
    } else if (i == KeplerRow || i == ManyRow) {
        QGroupBox* frame = i == KeplerRow ? Frame_Kepler : Frame_Many;
        frame->show();
        frame->raise();
        (i == KeplerRow ? Command_Kepler[0] : Command_Double)->setFocus();
        Timer1.start();
    }
}

void Form1::LaunchTarget(const QString& fileName)
{
    // The timer is already off; it comes back when the window is restored.
    LaunchProgram(fileName, [this] { showMinimized(); }, [this] { Timer1.start(); });
}

void Form1::Command_KepCancel_Click()
{
    Frame_Kepler->hide();
    Timer1.start();
}

void Form1::Command_CancelM_Click()
{
    Frame_Many->hide();
    Timer1.start();
}

void Form1::Mnu_Exit_Click()
{
    Timer1.stop();
    QApplication::quit();
}

void Form1::Menu_Quit_Click() { orr::QuitProgram(); }

// `DoEvents` can deliver another timeout while a tick is running. The `ticking_` flag makes that
// nested tick return at once instead of advancing the animation inside itself.
void Form1::Timer1_Timer()
{
    if (ticking_) return;
    ticking_ = true;
    Anim.AdvanceAnimation();
    DoEvents();
    ticking_ = false;
}

// Focused buttons turn dark red. When focus leaves, cancel buttons turn dark blue and the others
// black.
void Form1::frameButtonFocus(QPushButton* b, bool in)
{
    bool cancel = b == Command_KepCancel || b == Command_CancelM;
    setTextColor(b, in ? (cancel ? DarkRed : DarkRed) : (cancel ? DarkBlue : Black));
    if (in) {
        QVariant d = b->property("description");
        if (d.isValid()) Label1->setText(Descriptions[d.toInt()]);
    }
}

// `row` is the button's row index, or -1 for a frame button. The filter always returns false, so
// the buttons still handle every event themselves.
bool Form1::eventFilter(QObject* o, QEvent* e)
{
    auto* b = qobject_cast<QPushButton*>(o);
    if (!b) return false;
    int row = -1;
    for (int i = 0; i < 7; ++i)
        if (b == Command3D1[i]) row = i;
    switch (e->type()) {
    case QEvent::FocusIn:
        if (row >= 0) Command3D1_GotFocus(row);
        else frameButtonFocus(b, true);
        break;
    case QEvent::FocusOut:
        if (row >= 0) Command3D1_LostFocus(row);
        else frameButtonFocus(b, false);
        break;
    case QEvent::MouseMove:
        if (row >= 0) Command3D1_MouseMove(row);
        else if (isActiveWindow()) b->setFocus(Qt::MouseFocusReason);
        break;
    default:
        break;
    }
    return false;
}

void Form1::changeEvent(QEvent* e)
{
    // Deactivation takes the focus away and turns the current row's button black, so activation
    // turns it red again.
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && loaded_)
        setTextColor(Command3D1[CurrentPanel], Red);
    if (e->type() == QEvent::WindowStateChange && loaded_) {
        auto* s = static_cast<QWindowStateChangeEvent*>(e);
        // Minimizing stops the animation. Coming back from the minimized state refreshes the
        // picture and restarts the timer.
        if (isMinimized()) {
            Timer1.stop();
        } else if (s->oldState() & Qt::WindowMinimized) {
            // Back from the task bar: the picture is exposed again and the
            // animation starts over.
            Picture1->Refresh();
            Timer1.start();
        }
    }
    QMainWindow::changeEvent(e);
}

// A resize also starts or stops the timer by the minimized state, but only after loading.
void Form1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    if (!loaded_) return;
    if (isMinimized()) Timer1.stop();
    else Timer1.start();
}

} // namespace launcher
