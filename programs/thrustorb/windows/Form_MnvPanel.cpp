// The input panel: the station height, the maximal height, the impulse, the
// time of a maneuver, the atmosphere and the drag coefficient with their
// bars and side labels; units and direction; the timetable's list with Add,
// Remove, Clear and Default; OK; and the defaults.
#include "Form_Mnv.h"

#include "Dialogs.h"
#include "Form_Rel.h"
#include "LocaleText.h"
#include "Numbers.h"
#include "NumericKeys.h"
#include "System.h"
#include "Twips.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QTimer>

using namespace orr;

namespace thr {

namespace {

// Builds and runs the settings panel, where each number has a text box and a scroll bar, and M
// changes only through the box's text. Moving a bar writes its box (barChanged), the box's
// textChanged parses the text into M (boxChanged), and leaving a box checks its range
// (Box_LostFocus), then snaps the bar and rewrites the box. filling_ is raised whenever code
// itself sets a bar or box, so these handlers stay quiet and M keeps its value. The bars hold
// integers with fixed factors to natural units: height ×2000, maximal height ×1000, impulse
// ×20000, atmosphere ×100000 and drag ×1000. The timetable list is rebuilt from M after each
// change, and OK rescales and restarts the flight.
QString qs(const std::string& s) { return QString::fromStdString(s); }

double BoxValue(const QLineEdit* box) { return orr::BoxValue(box->text()); }

// What the range check of a number box needs.
struct BoxRule {
    double lo, hi, factor;
    QString title;
};

} // namespace

void Form_Mnv::buildPanel()
{
    // The panel is a child of Surface and stays hidden until ShowPanel places it over the picture.
    Panel_Settings = new QFrame(Surface);
    Panel_Settings->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel_Settings->setLineWidth(2);
    Panel_Settings->setAutoFillBackground(true);
    auto* grid = new QGridLayout(Panel_Settings);
    grid->setContentsMargins(tw(150), tw(90), tw(150), tw(150));
    grid->setHorizontalSpacing(tw(90));
    grid->setVerticalSpacing(tw(30));

    auto label = [this](const QString& text, bool bold = false) {
        auto* l = new QLabel(text, Panel_Settings);
        if (bold) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        return l;
    };
    auto box = [this] {
        auto* t = new QLineEdit(Panel_Settings);
        t->setFixedWidth(tw(1000));
        // Each box gets the form's event filter, and every text change goes to boxChanged.
        t->installEventFilter(this);
        connect(t, &QLineEdit::textChanged, this, [this, t] { boxChanged(t); });
        return t;
    };
    auto bar = [this](int lo, int hi, int small, int large) {
        auto* b = new HScrollBar(Panel_Settings);
        b->setFixedWidth(tw(2400));
        b->setRange(lo, hi);
        b->setSmallChange(small);
        b->setLargeChange(large);
        // Both a finished change and a live drag route to barChanged, so the box follows the thumb
        // while it moves.
        b->onChange = [this, b] { barChanged(b); };
        b->onScroll = [this, b] { barChanged(b); };
        return b;
    };

    int row = 0;
    grid->addWidget(label(QStringLiteral("  Set the initial height and impulses for maneuvers: "), true), row++, 0, 1, 3);
    // Each row has a label, a box and an optional side label on one grid row, with the bar
    // spanning all three columns on the row below.
    auto addRow = [&](const QString& text, QLineEdit*& t, HScrollBar*& b, QLabel** side, int lo, int hi, int small,
                      int large) {
        grid->addWidget(label(text), row, 0);
        t = box();
        grid->addWidget(t, row, 1);
        if (side) {
            *side = label(QString());
            grid->addWidget(*side, row, 2);
        }
        ++row;
        b = bar(lo, hi, small, large);
        grid->addWidget(b, row++, 0, 1, 3);
    };
    // The ranges match the factors: 0..10000 over 2000 gives heights of 0..5, and the maximal
    // height's 200..10000 over 1000 gives 0.2..10.
    addRow(QStringLiteral("Initial Height:"), Text_Height, Scroll_Height, &Label_Height, 0, 10000, 20, 200);
    addRow(QStringLiteral("Maximal Height:\n(to be displayed on screen)"), Text_MaxHeight, Scroll_MaxHeight,
           &Label_MaxHeight, 200, 10000, 20, 200);
    addRow(QStringLiteral("Additional Velocity:"), Text_Velocity, Scroll_Velocity, &Label_Velocity, 0, 20000, 20, 200);
    grid->addWidget(label(QStringLiteral("Time of maneuver:")), row, 0);
    // The time box has no bar and no textChanged link; only Add and its lost-focus check read it.
    Text_Time = new QLineEdit(Panel_Settings);
    Text_Time->setFixedWidth(tw(1000));
    Text_Time->installEventFilter(this);
    grid->addWidget(Text_Time, row++, 1);
    addRow(QStringLiteral("Height of Atmosphere:"), Text_Atmosphere, Scroll_Atmosphere, &Label_Atmosphere, 0, 10000, 10,
           100);
    // Drag has no side label because it has no unit to convert.
    addRow(QStringLiteral("Air Drag Coefficient:"), Text_Resistance, Scroll_Resistance, nullptr, 0, 10000, 10, 100);

    auto* units = new QGroupBox(QStringLiteral("Units:"), Panel_Settings);
    auto* ul = new QVBoxLayout(units);
    Option_Natural = new QRadioButton(QStringLiteral("&Natural"), units);
    Option_SI = new QRadioButton(QStringLiteral("&km,  km/s"), units);
    ul->addWidget(Option_Natural);
    ul->addWidget(new QLabel(QStringLiteral("(earth's radius, circular velocity)"), units));
    ul->addWidget(Option_SI);
    Option_Natural->setChecked(true);
    connect(Option_Natural, &QRadioButton::clicked, this, [this] { Units_Click(); });
    connect(Option_SI, &QRadioButton::clicked, this, [this] { Units_Click(); });
    auto* direction = new QGroupBox(QStringLiteral("Direction:"), Panel_Settings);
    auto* dl = new QGridLayout(direction);
    const char* names[4] = {"Up", "Down", "Forward", "Backward"};
    for (int i = 0; i < 4; ++i) {
        Option_Direction[i] = new QRadioButton(QString::fromLatin1(names[i]), direction);
        dl->addWidget(Option_Direction[i], i / 2, i % 2);
        // The button's index (0 Up, 1 Down, 2 Forward, 3 Backward) goes straight into
        // CurrentDirection.
        connect(Option_Direction[i], &QRadioButton::clicked, this, [this, i] { M.CurrentDirection = i; });
    }
    Option_Direction[Forward]->setChecked(true);
    grid->addWidget(units, row, 0);
    grid->addWidget(direction, row++, 1, 1, 2);

    grid->addWidget(label(QStringLiteral("List of ordered maneuvers:"), true), row++, 0, 1, 3);
    Label10 = label(QStringLiteral(" Velocity    Time    Direction  "));
    // The filter on the header label lets a click on it clear the list's selection.
    Label10->installEventFilter(this);
    grid->addWidget(Label10, row++, 0, 1, 3);
    List1 = new QListWidget(Panel_Settings);
    List1->setFixedHeight(tw(1300));
    grid->addWidget(List1, row++, 0, 1, 3);
    connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
    connect(List1, &QListWidget::itemDoubleClicked, this, [this] { List1_DblClick(); });

    auto* buttons = new QHBoxLayout;
    auto button = [&](const QString& text) {
        auto* b = new QPushButton(text, Panel_Settings);
        // Auto-default is off, so a focused button does not become the default.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        return b;
    };
    Command_Ok = button(QStringLiteral("O&k"));
    Command_Add = button(QStringLiteral("&Add"));
    Command_Remove = button(QStringLiteral("Re&move"));
    Command_Clear = button(QStringLiteral("&Clear"));
    Command_Default = button(QStringLiteral("De&fault"));
    grid->addLayout(buttons, row++, 0, 1, 3);
    connect(Command_Ok, &QPushButton::clicked, this, [this] { Command_Ok_Click(); });
    connect(Command_Add, &QPushButton::clicked, this, [this] { Command_Add_Click(); });
    connect(Command_Remove, &QPushButton::clicked, this, [this] { Command_Remove_Click(); });
    connect(Command_Clear, &QPushButton::clicked, this, [this] { Command_Clear_Click(); });
    connect(Command_Default, &QPushButton::clicked, this, [this] { Command_Default_Click(); });
    Panel_Settings->adjustSize();
    Panel_Settings->hide();
}

// ---- Boxes and bars ----

int16_t Form_Mnv::panelDirection() const
{
    // The first checked direction is returned, and Forward when none is checked.
    for (int i = 0; i < 4; ++i)
        if (Option_Direction[i]->isChecked()) return int16_t(i);
    return Forward;
}

void Form_Mnv::writeBox(QLineEdit* box, double value, const char* pattern)
{
    box->setText(qs(Format(value, pattern)));
}

void Form_Mnv::renewSideLabels()
{
    const bool n = M.NaturalUnits;
    const double unit = M.VelocityUnit();
    // Each side label shows the value in the other unit: kilometres beside a natural box, natural
    // units beside a kilometre box.
    Label_Height->setText(n ? qs(Format(EarthRadiusKm * M.StationHeight, "####0")) + QStringLiteral(" km")
                            : qs(Format(M.StationHeight, "#0.000")));
    Label_MaxHeight->setText(n ? qs(Format(EarthRadiusKm * M.MaxHeight, "####0")) + QStringLiteral(" km")
                               : qs(Format(M.MaxHeight, "#0.0##")));
    // The velocity label is left blank for impulses of 10 or more.
    if (M.CurrentImpulse >= 10) Label_Velocity->clear();
    else
        Label_Velocity->setText(n ? qs(Format(M.CurrentImpulse * unit, "#0.000")) + QStringLiteral(" km/s")
                                  : qs(Format(M.CurrentImpulse, "0.000")));
    // The atmosphere label is rewritten only for heights under 1; otherwise it keeps its text.
    if (M.AtmosphereHeight < 1)
        Label_Atmosphere->setText(n ? qs(Format(EarthRadiusKm * M.AtmosphereHeight, "##0.0")) + QStringLiteral(" km")
                                    : qs(Format(M.AtmosphereHeight, "#0.0##")));
}

void Form_Mnv::boxChanged(QLineEdit* box)
{
    // Code-driven writes and empty text are ignored, so clearing a box leaves M unchanged.
    if (filling_ || box->text().isEmpty()) return;
    const double v = BoxValue(box);
    const bool n = M.NaturalUnits;
    if (box == Text_Height) {
        // Kilometre entries become natural units by dividing by EarthRadiusKm.
        M.StationHeight = n ? v : v / EarthRadiusKm;
    } else if (box == Text_MaxHeight) {
        M.MaxHeight = n ? v : v / EarthRadiusKm;
        // The maximal height is pulled up to the station, and its bar moves quietly while the box
        // keeps the typed text.
        if (M.MaxHeight < M.StationHeight) {
            M.MaxHeight = M.StationHeight;
            filling_ = true;
            Scroll_MaxHeight->setValue(nearest(M.StationHeight * 1000));
            filling_ = false;
        }
    } else if (box == Text_Velocity) {
        M.CurrentImpulse = M.ImpulseFromBox(v);
    } else if (box == Text_Atmosphere) {
        M.AtmosphereHeight = n ? v : v / EarthRadiusKm;
        // The atmosphere's height changes both the drag limit and whether drag is on.
        M.SetDragLimit();
        M.RenewDragOn();
    } else if (box == Text_Resistance) {
        M.DragCoefficient = v;
        M.RenewDragOn();
    }
    renewSideLabels();
    // SettingsChanged makes OK rebuild the default scale instead of fitting to the trajectory.
    SettingsChanged = true;
}

void Form_Mnv::barChanged(HScrollBar* bar)
{
    if (filling_) return;
    const bool n = M.NaturalUnits;
    const double v = bar->Value();
    if (bar == Scroll_Height) {
        // For example, bar 200 gives "0.100" in natural units. The box is written with filling_
        // down, so boxChanged stores the new StationHeight before the check below reads it.
        n ? writeBox(Text_Height, v / 2000, "#0.000") : writeBox(Text_Height, v / 2000 * EarthRadiusKm, "####0");
        // The maximal height never stays below the station.
        if (M.MaxHeight < M.StationHeight) {
            M.MaxHeight = M.StationHeight;
            filling_ = true;
            Scroll_MaxHeight->setValue(nearest(M.StationHeight * 1000));
            n ? writeBox(Text_MaxHeight, M.MaxHeight, "0.0###")
              : writeBox(Text_MaxHeight, M.MaxHeight * EarthRadiusKm, "####0");
            filling_ = false;
        }
    } else if (bar == Scroll_MaxHeight) {
        n ? writeBox(Text_MaxHeight, v / 1000, "#0.000") : writeBox(Text_MaxHeight, v / 1000 * EarthRadiusKm, "####0");
    } else if (bar == Scroll_Velocity) {
        // The full bar, 20000, is an impulse of 1 in natural units.
        writeBox(Text_Velocity, n ? v / 20000 : v / 20000 * M.VelocityUnit(), "0.000");
    } else if (bar == Scroll_Atmosphere) {
        // The full bar, 10000, is an atmosphere of 0.1 planet radii.
        n ? writeBox(Text_Atmosphere, v / 100000, "0.000")
          : writeBox(Text_Atmosphere, v / 100000 * EarthRadiusKm, "###0");
    } else if (bar == Scroll_Resistance) {
        writeBox(Text_Resistance, v / 1000, "0.000");
    }
}

bool Form_Mnv::Box_LostFocus(QLineEdit* box)
{
    const bool n = M.NaturalUnits;
    const double unit = M.VelocityUnit();
    auto refuse = [&](const QString& text, const QString& title, HScrollBar* bar, bool high, double bound,
                      const char* pattern) {
        // A refusal shows the message, moves the bar quietly to the matching end and writes the
        // bound into the box with filling_ down, so M takes the bound. Focus returns through a
        // zero-delay timer so it lands after the current focus change, and false stops OK.
        MsgBox(LocaleDecimals(text), vbExclamation, title);
        filling_ = true;
        bar->setValue(high ? bar->Max() : bar->Min());
        filling_ = false;
        writeBox(box, bound, pattern);
        QTimer::singleShot(0, box, [box] { box->setFocus(); });
        return false;
    };
    auto quietBar = [&](HScrollBar* bar, double v) {
        filling_ = true;
        bar->setValue(nearest(v));
        filling_ = false;
    };
    if (box == Text_Height) {
        const double h = M.StationHeight;
        // The range comes first, so that no path keeps a height beyond it.
        if (h > 5 || h < 0.01) {
            const QString msg = n ? QStringLiteral("Admissible values are between 0.01 and 5.0")
                                  : QStringLiteral("Admissible values are between 63.7 and 31 850");
            if (h > 5)
                return n ? refuse(msg, QStringLiteral("Initial Height"), Scroll_Height, true, 5, "0.0##")
                         : refuse(msg, QStringLiteral("Initial Height"), Scroll_Height, true, 31850, "####0");
            return n ? refuse(msg, QStringLiteral("Initial Height"), Scroll_Height, false, 0.01, "0.0##")
                     : refuse(msg, QStringLiteral("Initial Height"), Scroll_Height, false, 63.7, "##0.0#");
        }
        // Raising the maximal height to the station returns at once; the height box keeps the
        // typed text.
        if (M.MaxHeight < h) {
            M.MaxHeight = h;
            quietBar(Scroll_MaxHeight, h * 1000);
            filling_ = true;
            n ? writeBox(Text_MaxHeight, h, "0.0###") : writeBox(Text_MaxHeight, h * EarthRadiusKm, "####0");
            filling_ = false;
            renewSideLabels();
            return true;
        }
        // The height snaps to the bar's steps: 0.12345 makes bar 247, and the box then reads
        // "0.1235", which boxChanged stores. In kilometre mode the box is rewritten from the
        // unsnapped height.
        quietBar(Scroll_Height, h * 2000);
        n ? writeBox(Text_Height, Scroll_Height->Value() / 2000.0, "0.0###")
          : writeBox(Text_Height, h * EarthRadiusKm, "####0");
        return true;
    }
    if (box == Text_MaxHeight) {
        const double m = M.MaxHeight;
        if (m > 10 || m < 0.01) {
            const QString msg = n ? QStringLiteral("Admissible values are between 0.01 and 10")
                                  : QStringLiteral("Admissible values are between 63.7 and 63 700");
            const QString t = QStringLiteral("Maximal Height");
            if (m > 10)
                return n ? refuse(msg, t, Scroll_MaxHeight, true, 10, "#0.0##")
                         : refuse(msg, t, Scroll_MaxHeight, true, 63700, "####0");
            return n ? refuse(msg, t, Scroll_MaxHeight, false, 0.01, "0.0##")
                     : refuse(msg, t, Scroll_MaxHeight, false, 63.7, "##0.0#");
        }
        // Below the bar's start (0.2) the bar rests at its end and the box
        // keeps the typed value.
        quietBar(Scroll_MaxHeight, m * 1000);
        // The bar's minimum, 200, is a maximal height of 0.2.
        const double shown = m * 1000 >= Scroll_MaxHeight->Min() ? Scroll_MaxHeight->Value() / 1000.0 : m;
        n ? writeBox(Text_MaxHeight, shown, "0.0###") : writeBox(Text_MaxHeight, m * EarthRadiusKm, "####0");
        return true;
    }
    if (box == Text_Velocity) {
        const double j = M.CurrentImpulse;
        // Values up to 1.0001 are accepted as within range.
        if (j > 1.0001 || j < 0) {
            const QString msg = n ? QStringLiteral("Admissible values are between 0.0 and 1.0")
                                  : QStringLiteral("Admissible values are between 0.0 and ") +
                                        qs(Format(unit, "0.0###")) + QStringLiteral(" km/s");
            const bool high = j > 1.0001;
            return refuse(msg, QStringLiteral("Initial Velocity:"), Scroll_Velocity, high,
                          high ? (n ? 1 : unit) : 0, "0.0###");
        }
        // For example, an impulse of 0.5 puts the bar at 10000.
        quietBar(Scroll_Velocity, j * 20000);
        writeBox(Text_Velocity, n ? j : j * unit, "0.0###");
        return true;
    }
    if (box == Text_Atmosphere) {
        const double h = M.AtmosphereHeight;
        if (h > 0.1 || h < 0) {
            const QString msg = n ? QStringLiteral("Admissible values are between 0 and 0.1")
                                  : QStringLiteral("Admissible values are between 0 and 637 km");
            const bool high = h > 0.1;
            return n ? refuse(msg, QStringLiteral("Height of the Atmosphere"), Scroll_Atmosphere, high, high ? 0.1 : 0,
                              "0.0##")
                     : refuse(msg, QStringLiteral("Height of the Atmosphere"), Scroll_Atmosphere, high, high ? 637 : 0,
                              "###0");
        }
        // For example, a height of 0.05 puts the bar at 5000.
        quietBar(Scroll_Atmosphere, h * 100000);
        n ? writeBox(Text_Atmosphere, h, "0.0###") : writeBox(Text_Atmosphere, h * EarthRadiusKm, "####0");
        return true;
    }
    if (box == Text_Resistance) {
        const double k = M.DragCoefficient;
        if (k > 10 || k < 0)
            return refuse(QStringLiteral("Admissible values are between 0 and 10"), QStringLiteral("Air resistance:"),
                          Scroll_Resistance, k > 10, k > 10 ? 10 : 0, "#0.0#");
        // For example, a coefficient of 2.5 puts the bar at 2500.
        quietBar(Scroll_Resistance, k * 1000);
        writeBox(Text_Resistance, k, "#0.0#");
        return true;
    }
    return true;
}

void Form_Mnv::Units_Click()
{
    M.NaturalUnits = Option_Natural->isChecked();
    const bool n = M.NaturalUnits;
    // The boxes are re-expressed in the new unit under filling_, so M's values are not converted a
    // second time; drag needs no rewrite.
    filling_ = true;
    n ? writeBox(Text_Height, M.StationHeight, "#0.000") : writeBox(Text_Height, M.StationHeight * EarthRadiusKm, "####0");
    n ? writeBox(Text_MaxHeight, M.MaxHeight, "#0.000") : writeBox(Text_MaxHeight, M.MaxHeight * EarthRadiusKm, "####0");
    writeBox(Text_Velocity, n ? M.CurrentImpulse : M.CurrentImpulse * M.VelocityUnit(), "0.000");
    n ? writeBox(Text_Atmosphere, M.AtmosphereHeight, "0.000")
      : writeBox(Text_Atmosphere, M.AtmosphereHeight * EarthRadiusKm, "###0");
    filling_ = false;
    renewSideLabels();
    // The list lines are refilled because they are written in the current units.
    FillManeuverList();
}

// ---- The panel as a whole ----

void Form_Mnv::FillSettingsPanel()
{
    Text_Time->clear();
    M.CurrentDirection = panelDirection();
    // The velocity box shows the last timetable entry's impulse, not CurrentImpulse.
    const double impulse = M.Maneuvers[size_t(M.LastManeuver())].Impulse;
    // All bars and boxes are set under filling_, so filling the panel leaves M as it is.
    filling_ = true;
    Scroll_Atmosphere->setValue(nearest(M.AtmosphereHeight * 100000));
    Scroll_Height->setValue(nearest(M.StationHeight * 2000));
    Scroll_MaxHeight->setValue(nearest(M.MaxHeight * 1000));
    Scroll_Velocity->setValue(nearest(impulse * 20000));
    Scroll_Resistance->setValue(nearest(M.DragCoefficient * 1000));
    if (M.NaturalUnits) {
        writeBox(Text_Atmosphere, M.AtmosphereHeight, "0.00##");
        writeBox(Text_Height, M.StationHeight, "#0.00##");
        writeBox(Text_MaxHeight, M.MaxHeight, "#0.00##");
        writeBox(Text_Velocity, impulse, "#0.00##");
    } else {
        writeBox(Text_Atmosphere, EarthRadiusKm * M.AtmosphereHeight, "#000.0#");
        writeBox(Text_Height, EarthRadiusKm * M.StationHeight, "#000.0#");
        writeBox(Text_MaxHeight, EarthRadiusKm * M.MaxHeight, "#000");
        writeBox(Text_Velocity, impulse * M.VelocityUnit(), "#0.00##");
    }
    writeBox(Text_Resistance, M.DragCoefficient, "0.00##");
    filling_ = false;
    renewSideLabels();
    FillManeuverList();
}

void Form_Mnv::FillManeuverList()
{
    // The selected row is kept only if it is still in range and the panel is shown; otherwise
    // nothing stays selected.
    const int keep = List1->currentRow();
    List1->clear();
    for (int i = 0; i <= M.LastManeuver(); ++i) List1->addItem(qs(M.ListLine(i)));
    if (keep >= 0 && keep < List1->count() && PanelShown()) List1->setCurrentRow(keep);
    else List1->setCurrentRow(-1);
}

void Form_Mnv::ShowPanel()
{
    Panel_Settings->move(Picture1->pos());
    Panel_Settings->adjustSize();
    Panel_Settings->show();
    Panel_Settings->raise();
}

void Form_Mnv::Mnu_Input_Click()
{
    if (Running()) {
        // The run is paused, and DoEvents lets pending events finish before the panel appears.
        Timer1->setRunning(false);
        Command_Go->setText(QStringLiteral("&Go"));
        DoEvents();
    }
    ShowPanel();
    // With no selection, Add appends rather than inserts.
    List1->setCurrentRow(-1);
    M.CurrentDirection = panelDirection();
    Command_Add->setText(QStringLiteral("&Add"));
}

void Form_Mnv::Command_Ok_Click()
{
    // A box being left is judged first: a refused value never reaches the flight.
    QWidget* f = focusWidget();
    // Only the box that holds focus is judged here.
    for (QLineEdit* box : {Text_Height, Text_MaxHeight, Text_Velocity, Text_Atmosphere, Text_Resistance})
        if (f == box && !Box_LostFocus(box)) return;
    Hourglass(true);
    // With drag on, the station must be at least twice the atmosphere's height. The height is
    // raised to that value and its bar moved with filling_ down, so the box and M follow; for
    // example, an atmosphere of 0.05 gives a height of 0.1 and bar 200. Nothing restarts.
    if (M.DragOn && M.StationHeight < 2 * M.AtmosphereHeight) {
        Hourglass(false);
        MsgBox(QStringLiteral("The height of the initial orbit (orbit of the station) must be greater than at least the "
                              "double height of the atmosphere!"),
               vbExclamation, QStringLiteral("Initial Height"));
        M.StationHeight = 2 * M.AtmosphereHeight;
        Scroll_Height->setValue(nearest(2 * M.AtmosphereHeight * 2000));
        Text_Height->setFocus();
        return;
    }
    // Changed settings rebuild the scale from the maximal height; otherwise the view fits to the
    // trajectory's bounds.
    if (SettingsChanged) {
        ComputeDefaultScale();
        if (Rel) Rel->ComputeRelLayout();
    } else {
        ComputeRescale();
        if (Rel) Rel->RescaleRelative();
    }
    SettingsChanged = false;
    ResetSimulation();
    SetReproduce(true);
    RedrawScene();
    if (M.RelShown && Rel) {
        Rel->ShowNormal();
        RedrawRelative();
    }
    Hourglass(false);
}

void Form_Mnv::Command_Add_Click()
{
    std::optional<double> time;
    // An empty time box passes no time, and AddManeuver decides the placement.
    if (!Text_Time->text().isEmpty()) time = BoxValue(Text_Time);
    // -1 stands for no selection.
    const int selection = List1->selectedItems().isEmpty() ? -1 : List1->currentRow();
    const int position = M.AddManeuver(time, selection, BoxValue(Text_Velocity));
    // A negative position means that time is already taken.
    if (position < 0) {
        MsgBox(QStringLiteral("A maneuver is already assigned for this time moment!  Choose another time."),
               vbInformation, QStringLiteral("Maneuver"));
        Text_Time->setFocus();
        return;
    }
    Text_Time->clear();
    FillManeuverList();
    List1->setCurrentRow(position);
    M.HelpTopic = 10;
}

void Form_Mnv::Command_Remove_Click()
{
    const int selection = List1->selectedItems().isEmpty() ? -1 : List1->currentRow();
    const int restore = M.RemoveManeuver(selection);
    FillManeuverList();
    Command_Add->setText(QStringLiteral("&Add"));
    // A negative restore leaves nothing to select, so Remove is disabled.
    if (restore < 0) {
        Command_Remove->setEnabled(false);
        List1->setCurrentRow(-1);
    } else {
        List1->setCurrentRow(restore);
    }
}

void Form_Mnv::Command_Clear_Click()
{
    M.ClearManeuvers();
    FillManeuverList();
    Command_Add->setText(QStringLiteral("&Add"));
}

void Form_Mnv::Command_Default_Click()
{
    LoadDefaultManeuvers();
    Command_Add->setText(QStringLiteral("&Add"));
}

void Form_Mnv::List1_Click()
{
    if (List1->count() > 0) {
        // Selecting an entry enables Remove and relabels Add as Insert.
        Command_Remove->setEnabled(true);
        Command_Add->setText(QStringLiteral("In&sert"));
    }
}

void Form_Mnv::List1_DblClick()
{
    // A double click drops the selection and returns the buttons to Add.
    List1->setCurrentRow(-1);
    List1->clearSelection();
    Command_Add->setText(QStringLiteral("&Add"));
    Command_Remove->setEnabled(false);
}

void Form_Mnv::Label10_Click()
{
    List1->setCurrentRow(-1);
    List1->clearSelection();
    Command_Add->setText(QStringLiteral("&Add"));
}

void Form_Mnv::Text_Time_LostFocus()
{
    if (!Text_Time->text().isEmpty()) {
        const double v = BoxValue(Text_Time);
        const bool n = M.NaturalUnits;
        // The limits are 100 periods in natural units and 400000 seconds otherwise. Focus comes
        // back through a zero-delay timer.
        if ((n && v > 100) || (!n && v > 400000)) {
            MsgBox(n ? QStringLiteral("Admissible values of time cannot exceed 100 periods of revolution.")
                     : QStringLiteral("Admissible values of time cannot exceed ") + QStringLiteral("400000") +
                           QStringLiteral(" seconds."),
                   vbExclamation, QStringLiteral("Time of the maneuver"));
            QTimer::singleShot(0, Text_Time, [this] { Text_Time->setFocus(); });
            return;
        }
    }
    if (Text_Time->text().isEmpty()) {
        Command_Add->setText(QStringLiteral("&Add"));
    } else {
        // A time earlier than the latest entry's step, with negative times floored at 0, relabels
        // Add as Insert.
        const int32_t latest = std::max<int32_t>(0, M.Maneuvers[size_t(M.FindLatestManeuver())].Time);
        if (M.TimeBoxSteps(BoxValue(Text_Time)) < latest) Command_Add->setText(QStringLiteral("&Insert"));
    }
}

void Form_Mnv::LoadDefaultManeuvers()
{
    // After M loads its defaults, each option, menu check and box is set to match, and
    // SettingsChanged is cleared because the panel now shows M as it is.
    M.LoadDefaultManeuvers();
    Text_Time->clear();
    SetReproduce(true);
    Option_Natural->setChecked(M.NaturalUnits);
    Option_SI->setChecked(!M.NaturalUnits);
    ShowReference();
    Mnu_Curve->setChecked(M.PredictedCurve);
    Mnu_Head->setChecked(M.BrightHead);
    Mnu_Marks->setChecked(M.TimeMarks);
    FillSettingsPanel();
    SettingsChanged = false;
    ResetSimulation();
}

} // namespace thr
