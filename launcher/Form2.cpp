/*
 * Builds the fixed-size title window: a black dialog with the title picture, shadowed title text,
 * two framed shapes, four buttons and a hint label. An event filter colours each button as it
 * gains or loses focus and, on hover while the window is active, focuses it and shows its hint.
 * The buttons open help topics through the help key, show the menu window or end the program.
 * Closing the window from its close box also brings up the menu window.
 */
#include "Form2.h"

#include "Form1.h"
#include "Help.h"
#include "Pictures.h"
#include "System.h"
#include "Twips.h"

#include <QApplication>
#include <QCloseEvent>

using namespace orr;

namespace launcher {

namespace {
// The client area the window's elements need (its outer size less the
// border and caption).
constexpr long ClientWidth = 8580, ClientHeight = 5310;

QFont timesFont(double points)
{
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(points);
    return f;
}

// Makes a black rectangle with a one-pixel border in the given colour, set by a style sheet.
QFrame* shape(QWidget* parent, QRect r, const QColor& border)
{
    auto* s = new QFrame(parent);
    s->setGeometry(r);
    s->setStyleSheet(QStringLiteral("background-color: black; border: 1px solid %1;").arg(border.name()));
    return s;
}
} // namespace

// A dialog with no minimize or maximize button, held at a fixed size.
Form2::Form2(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral(" Orrerium"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setFixedSize(twSize(ClientWidth, ClientHeight));
    move(twPoint(870, 945));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    Image1 = new QLabel(this);
    // The picture (10830 by 6855 twips) is larger than the client area (8580 by 5310), so its
    // right and bottom parts are cut off.
    Image1->setGeometry(twRect(0, 0, 10830, 6855));
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setPixmap(QPixmap::fromImage(TitlePicture(Image1->size())));

    auto titleLabel = [this](long x, long y, const QColor& c) {
        auto* l = new QLabel(QStringLiteral("ORRERIUM"), this);
        l->setFont(timesFont(24));
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.name()));
        l->move(twPoint(x, y));
        l->adjustSize();
        return l;
    };
    // The grey label, 24 twips right and down, is made first, so the yellow label made after it
    // lies on top.
    Label_Title = titleLabel(1944, 744, QColor(128, 128, 128));
    Label_Shadow = titleLabel(1920, 720, QColor(255, 255, 0));

    Shape1 = shape(this, twRect(3480, 2520, 4935, 2775), QColor(224, 224, 224));
    Shape2 = shape(this, twRect(6000, 2760, 2175, 2295), QColor(128, 128, 128));

    Label1 = new QLabel(this);
    Label1->setGeometry(twRect(6120, 2880, 1935, 2055));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setStyleSheet(QStringLiteral("color: white; background-color: black;"));
    Label1->setFont(timesFont(12.75));

    const char* captions[4] = {"&Getting Started ", "&Tutorial            ", "&Simulations       ",
                               "E&xit                  "};
    const long ys[4] = {2760, 3360, 3960, 4560};
    for (int i = 0; i < 4; ++i) {
        Buttons[i] = new QPushButton(QString::fromLatin1(captions[i]), this);
        Buttons[i]->setGeometry(twRect(3720, ys[i], 2055, 495));
        Buttons[i]->setFont(timesFont(12));
        Buttons[i]->setMouseTracking(true);
        Buttons[i]->installEventFilter(this);
    }
    // The `Command_*` names are references into `Buttons`, so they are valid only after the loop
    // above has filled it.
    connect(Command_Introduction, &QPushButton::clicked, this, [this] { Command_Introduction_Click(); });
    connect(Command_Tutorial, &QPushButton::clicked, this, [this] { Command_Tutorial_Click(); });
    connect(Command_Simulations, &QPushButton::clicked, this, [this] { Command_Simulations_Click(); });
    connect(Command_Exit, &QPushButton::clicked, this, [this] { Command_Exit_Click(); });

    InstallHelpKey(this, [this] { return HelpContextID; });
}

// Shows the window with the first button focused and its hint displayed.
void Form2::Form_Load()
{
    MakeProgramFolderCurrent();
    Hints[0] = QStringLiteral("Brief overview of the package with illustrations of its possibilities.");
    Hints[1] = QStringLiteral("Tutorial provides a descripton of the simulations with detailed discussions of "
                              "many pre-defined examples.");
    Hints[2] = QStringLiteral("Menu panel to choose and invoke the simulations of motions of various celestial bodies.");
    Hints[3] = QStringLiteral("Close the program.");
    QFont f = Label1->font();
    f.setBold(false);
    Label1->setFont(f);
    show();
    Command_Introduction->setFocus();
    Label1->setText(Hints[0]);
}

void Form2::setTextColor(QPushButton* b, const QColor& c)
{
    QPalette pal = b->palette();
    pal.setColor(QPalette::ButtonText, c);
    b->setPalette(pal);
}

// The hint follows the pointer only while this window is active.
void Form2::Button_MouseMove(int i)
{
    if (!isActiveWindow()) return;
    Buttons[i]->setFocus(Qt::MouseFocusReason);
    Label1->setText(Hints[i]);
}

// The help key reads `HelpContextID` when it is sent, so setting it first chooses topic 20, or
// topic 50 below.
void Form2::Command_Introduction_Click()
{
    HelpContextID = 20;
    SendHelpKey(this);
}

void Form2::Command_Tutorial_Click()
{
    HelpContextID = 50;
    SendHelpKey(this);
}

// The menu window loads itself the first time it is shown.
void Form2::Command_Simulations_Click() { MenuWindow()->ShowNormal(); }

void Form2::Command_Exit_Click() { QApplication::exit(0); }

bool Form2::eventFilter(QObject* o, QEvent* e)
{
    for (int i = 0; i < 4; ++i) {
        if (o != Buttons[i]) continue;
        if (e->type() == QEvent::FocusIn) setTextColor(Buttons[i], QColor(192, 64, 0));
        else if (e->type() == QEvent::FocusOut) setTextColor(Buttons[i], QColor(0, 0, 192));
        else if (e->type() == QEvent::MouseMove) Button_MouseMove(i);
    }
    return false;
}

void Form2::Form_QueryUnload(bool fromCloseBox)
{
    if (fromCloseBox) MenuWindow()->ShowNormal();
}

// Only close events from the window system, such as the close box or system menu, are spontaneous.
// A close made by code therefore does not open the menu window, and the close is accepted either
// way.
void Form2::closeEvent(QCloseEvent* e)
{
    Form_QueryUnload(e->spontaneous());
    e->accept();
}

} // namespace launcher
