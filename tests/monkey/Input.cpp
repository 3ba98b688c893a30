/*
 * Drives the program as a random user, one step per Step() call. A step first serves any open
 * popup. Otherwise it picks a shown window, preferring the program's modal one, and activates it.
 * It then chooses a weighted action: click, drag, hover, key, typed text, menu choice, a window
 * change, or just a pause. Actions pick a control by weight, turn a point on it into window
 * coordinates, and send the input through the window-system helpers. Each step writes a trail
 * line, and the return value is the wait in milliseconds before the next step.
 */
#include "Input.h"

#include "Boxes.h"
#include "Describe.h"
#include "RandomText.h"
#include "Trail.h"
#include "WindowSystem.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QRegularExpression>
#include <QWindow>

#include <algorithm>

namespace monkey {

namespace {
// Names a menu item by its text, for trail lines.
QByteArray describe(QAction* a) { return a->text().simplified().toUtf8(); }

QByteArray keyName(Qt::Key key, Qt::KeyboardModifiers mods)
{
    // Renders the key and modifiers the way a shortcut is written, for trail lines.
    return QKeySequence(key | mods).toString().toUtf8();
}

// Items that end the program or close its window. They are taken less often
// than the others, so that a run gets deep into the program before it ends.
bool ends(QAction* a)
{
    // A submenu counts as ending only when every visible, non-separator item in it ends. A submenu
    // with no such items does not count.
    if (QMenu* menu = a->menu()) {
        // A menu that holds nothing else, like a File menu of Exit alone.
        bool any = false;
        for (QAction* item : menu->actions()) {
            if (!item->isVisible() || item->isSeparator()) continue;
            if (!ends(item)) return false;
            any = true;
        }
        return any;
    }
    // The '&' of the access key is removed first, so "E&xit" reads "Exit" and matches. The \b
    // keeps a word like "Closed" from matching.
    static const QRegularExpression word(QStringLiteral("^(exit|quit|close)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(a->text().remove('&').trimmed()).hasMatch();
}

bool isStandIn(QWidget* w) { return w->property(RandomBoxes::StandInProperty).toBool(); }

// A point of `w` in its window, kept inside the window.
QPoint inWindow(QWidget* w, QPoint p)
{
    QWidget* top = w->window();
    QPoint q = w->mapTo(top, p);
    // The max(0, ...) keeps the clamp range valid when the window has zero width or height.
    q.setX(std::clamp(q.x(), 0, std::max(0, top->width() - 1)));
    q.setY(std::clamp(q.y(), 0, std::max(0, top->height() - 1)));
    return q;
}

// The text a key press carries where the key has one.
QString keyText(Qt::Key key)
{
    // Keys with no text return an empty string, so their press carries none.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    case Qt::Key_Delete: return QStringLiteral("\x7f");
    case Qt::Key_Space: return QStringLiteral(" ");
    case Qt::Key_Plus: return QStringLiteral("+");
    case Qt::Key_Minus: return QStringLiteral("-");
    default: return QString();
    }
}

struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers mods;
};
// Backtab is sent with Shift and Enter with the keypad modifier, as real keyboards report them.
const KeyChoice Keys[] = {
    {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Return, Qt::NoModifier},
    {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Escape, Qt::NoModifier},     {Qt::Key_Space, Qt::NoModifier},
    {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},       {Qt::Key_Left, Qt::NoModifier},
    {Qt::Key_Right, Qt::NoModifier},     {Qt::Key_PageUp, Qt::NoModifier},     {Qt::Key_PageDown, Qt::NoModifier},
    {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},        {Qt::Key_Delete, Qt::NoModifier},
    {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_F1, Qt::NoModifier},         {Qt::Key_Plus, Qt::NoModifier},
    {Qt::Key_Minus, Qt::NoModifier},     {Qt::Key_A, Qt::ControlModifier},     {Qt::Key_C, Qt::ControlModifier},
    {Qt::Key_V, Qt::ControlModifier},    {Qt::Key_X, Qt::ControlModifier},     {Qt::Key_Z, Qt::ControlModifier},
    {Qt::Key_P, Qt::ControlModifier},    {Qt::Key_S, Qt::ControlModifier},     {Qt::Key_O, Qt::ControlModifier},
};
} // namespace

RandomInput::RandomInput(std::mt19937& rng) : rng_(rng) {}

int RandomInput::pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
// chance(85) is true when the draw is 0..84, that is 85 times in 100.
bool RandomInput::chance(int percent) { return pick(100) < percent; }

QWidget* RandomInput::pickWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && !isStandIn(modal)) return modal;
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->isMinimized() || !w->windowHandle() || isStandIn(w)) continue;
        // Popups and tooltips are served by onPopup, not here.
        if (w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) continue;
        shown << w;
    }
    return shown.isEmpty() ? nullptr : shown[pick(shown.size())];
}

QWidget* RandomInput::pickControl(QWidget* window)
{
    QList<QWidget*> all = window->findChildren<QWidget*>();
    // The window itself is also a candidate.
    all << window;
    QList<QWidget*> controls;
    QList<int> weights;
    int total = 0;
    const QRect area = window->rect();
    for (QWidget* w : all) {
        if (!w->isVisible() || w->width() <= 0 || w->height() <= 0) continue;
        // Widgets lying wholly outside the window's area, such as ones scrolled away, cannot be
        // hit.
        if (!area.intersects(QRect(w->mapTo(window, QPoint(0, 0)), w->size()))) continue;
        int weight = 1;
        // Menus weigh 0 and are dropped. Buttons weigh 8, line edits 5, sliders and combo boxes 4,
        // widgets without children 3, and the rest 1.
        if (qobject_cast<QMenuBar*>(w) || qobject_cast<QMenu*>(w)) weight = 0; // menus have their own step
        else if (qobject_cast<QAbstractButton*>(w)) weight = 8;
        else if (qobject_cast<QLineEdit*>(w)) weight = 5;
        else if (qobject_cast<QAbstractSlider*>(w) || qobject_cast<QComboBox*>(w)) weight = 4;
        else if (w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty()) weight = 3;
        // Disabled widgets stay clickable but weigh at most 1.
        if (!w->isEnabled()) weight = std::min(weight, 1);
        if (weight == 0) continue;
        controls << w;
        weights << weight;
        total += weight;
    }
    if (controls.isEmpty()) return window;
    // Weighted draw: with weights 8, 5 and 1 (total 14), r = 10 passes the first (10 - 8 = 2) and
    // stops at the second, since 2 < 5.
    int r = pick(total);
    for (int i = 0; i < controls.size(); ++i) {
        if (r < weights[i]) return controls[i];
        r -= weights[i];
    }
    return window;
}

QAction* RandomInput::pickAction(QList<QAction*> actions)
{
    // Four times in five, items that end or close are set aside; if all of them do, the full list
    // is kept. Callers pass a non-empty list.
    if (chance(80)) {
        QList<QAction*> staying;
        for (QAction* a : actions)
            if (!ends(a)) staying << a;
        if (!staying.isEmpty()) actions = staying;
    }
    return actions[pick(actions.size())];
}

QPoint RandomInput::pointIn(QWidget* w)
{
    // Buttons are hit in their centre 70% of the time, like a user aiming at them.
    if (qobject_cast<QAbstractButton*>(w) && chance(70)) return w->rect().center();
    // pick() needs a width and height of at least 1; pickControl already drops widgets of zero
    // size.
    return QPoint(pick(w->width()), pick(w->height()));
}

int RandomInput::Step()
{
    // An open popup grabs input, so it is served before any window, with a 0 to 9 ms wait.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        onPopup(popup);
        return pick(10);
    }
    QWidget* window = pickWindow();
    if (!window) {
        // Nothing on the screen but minimised windows: restore one.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isMinimized() && !isStandIn(w)) {
                Note("restore minimised %s", Describe(w).constData());
                w->showNormal();
                break;
            }
        // Waits 20 ms for the restored window to show.
        return 20;
    }
    if (!window->isActiveWindow()) {
        // The user's click on a window makes it active before it acts.
        QPointer<QWidget> guard(window);
        Activate(window);
        if (!guard || !window->isVisible()) return 0;
    }
    // The weights sum to 100. For example r = 45 gives 45 - 32 = 13, then 13 - 8 = 5, and 5 < 10
    // stops at action 2, a hover.
    static const int Weights[] = {32, 8, 10, 15, 13, 13, 3, 6};
    int r = pick(100);
    int action = 0;
    while (r >= Weights[action]) r -= Weights[action++];
    switch (action) {
    case 0: click(window); break;
    case 1: drag(window); break;
    case 2: hover(window); break;
    case 3: key(window); break;
    case 4: type(window); break;
    case 5: chooseMenu(window); break;
    case 6: windowChange(window); break;
    default: {
        int wait = 50 + pick(400);
        Note("watch for %d ms", wait);
        return wait;
    }
    }
    // After an input action, a short pause of 0 to 40 ms is drawn.
    static const int Pauses[] = {0, 0, 1, 5, 10, 20, 40};
    return Pauses[pick(std::size(Pauses))];
}

void RandomInput::click(QWidget* window)
{
    QWidget* target = pickControl(window);
    QPoint p = inWindow(target, pointIn(target));
    // Left 85%, right 15% × 80% = 12%, middle the remaining 3%.
    Qt::MouseButton button = chance(85) ? Qt::LeftButton : chance(80) ? Qt::RightButton : Qt::MiddleButton;
    const bool twice = chance(8);
    Note("%s %s at (%d,%d) on %s", twice ? "double click" : "click",
         button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle", p.x(), p.y(),
         Describe(target).constData());
    // The point is already in window coordinates, as Click takes them.
    Click(window->windowHandle(), p, button, twice);
}

void RandomInput::drag(QWidget* window)
{
    QWidget* target = pickControl(window);
    QPoint from = inWindow(target, pointIn(target));
    // Held as a QPointer so that the moves stop if the window goes during the drag.
    QPointer<QWindow> handle = window->windowHandle();
    Qt::MouseButton button = chance(80) ? Qt::LeftButton : Qt::RightButton;
    int moves = 1 + pick(6);
    QPoint to = QPoint(pick(window->width()), pick(window->height()));
    Note("drag from (%d,%d) on %s to (%d,%d) in %d moves", from.x(), from.y(), Describe(target).constData(), to.x(),
         to.y(), moves);
    Press(handle, from, button);
    // Even steps along the line: from (0,0) to (60,30) in 3 moves gives (20,10), (40,20), (60,30).
    // The multiplication comes before the division, so the last move lands exactly on `to`.
    for (int i = 1; i <= moves && handle; ++i) MoveTo(handle, from + (to - from) * i / moves);
    Release(handle, to, button);
}

void RandomInput::hover(QWidget* window)
{
    QWidget* target = pickControl(window);
    QPoint p = inWindow(target, pointIn(target));
    Note("move to (%d,%d) over %s", p.x(), p.y(), Describe(target).constData());
    MoveTo(window->windowHandle(), p);
}

void RandomInput::key(QWidget* window)
{
    QWindow* handle = window->windowHandle();
    // One time in four the key is Alt and a random letter A to Z.
    if (chance(25)) {
        // A menu's access key: Alt and a letter (no text: it is not typed).
        Qt::Key k = static_cast<Qt::Key>(Qt::Key_A + pick(26));
        Note("key %s in %s", keyName(k, Qt::AltModifier).constData(), Describe(window).constData());
        KeyClick(handle, k, Qt::AltModifier);
        return;
    }
    const KeyChoice& c = Keys[pick(std::size(Keys))];
    Note("key %s in %s", keyName(c.key, c.mods).constData(), Describe(window).constData());
    // Control combinations carry no text, so they act as shortcuts and type nothing.
    KeyClick(handle, c.key, c.mods, c.mods & Qt::ControlModifier ? QString() : keyText(c.key));
}

void RandomInput::type(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* e : window->findChildren<QLineEdit*>())
        if (e->isVisible() && e->isEnabled()) boxes << e;
    // With no usable line edit, a key press is sent instead.
    if (boxes.isEmpty()) {
        key(window);
        return;
    }
    QLineEdit* box = boxes[pick(boxes.size())];
    QPointer<QWindow> handle = window->windowHandle();
    const QString text = RandomNumberText(rng_);
    // 0 selects the whole text with Home then Shift+End so that typing replaces it, 1 goes to the
    // end to append, and 2 first presses Backspace.
    const int how = pick(3);
    static const Qt::Key Ends[] = {Qt::Key_Return, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Enter};
    // 60% of the time an end key follows the text.
    const Qt::Key end = chance(60) ? Ends[pick(std::size(Ends))] : Qt::Key_unknown;
    const Qt::KeyboardModifiers endMods = end == Qt::Key_Backtab ? Qt::ShiftModifier
                                          : end == Qt::Key_Enter ? Qt::KeypadModifier
                                                                 : Qt::NoModifier;
    Note("type \"%s\" (%s) into %s%s%s", text.toUtf8().constData(),
         how == 0 ? "replacing" : how == 1 ? "appending" : "after backspaces", Describe(box).constData(),
         end == Qt::Key_unknown ? "" : ", then ", end == Qt::Key_unknown ? "" : keyName(end, endMods).constData());
    Click(handle, inWindow(box, box->rect().center()), Qt::LeftButton);
    if (how == 0) {
        KeyClick(handle, Qt::Key_Home);
        KeyClick(handle, Qt::Key_End, Qt::ShiftModifier);
    } else if (how == 1) {
        KeyClick(handle, Qt::Key_End);
    } else {
        // pick(6) gives 0..5, so the loop presses Backspace 1 to 6 times.
        for (int i = pick(6); i >= 0; --i) KeyClick(handle, Qt::Key_Backspace, Qt::NoModifier, keyText(Qt::Key_Backspace));
    }
    // Each character is sent as its own key press.
    for (QChar ch : text) TypeChar(handle, ch.toLatin1());
    if (end != Qt::Key_unknown) KeyClick(handle, end, endMods, keyText(end));
}

void RandomInput::chooseMenu(QWidget* window)
{
    QList<QMenuBar*> bars;
    for (QMenuBar* b : window->findChildren<QMenuBar*>())
        if (b->isVisible() && b->isEnabled()) bars << b;
    if (bars.isEmpty()) {
        click(window);
        return;
    }
    QMenuBar* bar = bars[pick(bars.size())];
    QList<QAction*> titles;
    for (QAction* a : bar->actions())
        if (a->isVisible() && !a->isSeparator() && !bar->actionGeometry(a).isEmpty()) titles << a;
    if (titles.isEmpty()) return;
    QAction* title = pickAction(titles);
    Note("menu \"%s\" in %s", describe(title).constData(), Describe(window).constData());
    // The title's rectangle is in the bar's coordinates and is mapped into the window's.
    Click(window->windowHandle(), inWindow(bar, bar->actionGeometry(title).center()), Qt::LeftButton);
    // Goes at most 4 menus deep. The loop continues only while the clicked item opened a submenu
    // and a menu is the active popup.
    for (int depth = 0; depth < 4; ++depth) {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !clickMenuItem(menu)) break;
    }
}

// Clicks an item of the open menu; true when the item opens a submenu.
bool RandomInput::clickMenuItem(QMenu* menu)
{
    QList<QAction*> items;
    for (QAction* a : menu->actions())
        if (a->isVisible() && !a->isSeparator() && !menu->actionGeometry(a).isEmpty() && (a->isEnabled() || chance(10)))
            items << a;
    // With nothing to click, or 1 time in 20, the menu is closed with Escape.
    if (items.isEmpty() || chance(5)) {
        Note("key Escape in menu");
        KeyClick(menu->windowHandle(), Qt::Key_Escape, Qt::NoModifier, keyText(Qt::Key_Escape));
        return false;
    }
    QAction* item = pickAction(items);
    const bool sub = item->menu() != nullptr;
    Note("  item \"%s\"%s", describe(item).constData(), sub ? " (submenu)" : "");
    // Item geometry is in the menu's own coordinates, so the click goes to the menu's window.
    Click(menu->windowHandle(), menu->actionGeometry(item).center(), Qt::LeftButton);
    return sub;
}

void RandomInput::onPopup(QWidget* popup)
{
    // A menu gets an item click 85% of the time. Otherwise a popup gets Escape 30% of the time,
    // and else a click at a random point in it.
    if (auto* menu = qobject_cast<QMenu*>(popup); menu && chance(85)) {
        clickMenuItem(menu);
        return;
    }
    if (chance(30)) {
        Note("key Escape in popup %s", Describe(popup).constData());
        KeyClick(popup->windowHandle(), Qt::Key_Escape, Qt::NoModifier, keyText(Qt::Key_Escape));
        return;
    }
    QPoint p(pick(popup->width()), pick(popup->height()));
    Note("click at (%d,%d) in popup %s", p.x(), p.y(), Describe(popup).constData());
    Click(popup->windowHandle(), p, Qt::LeftButton);
}

void RandomInput::windowChange(QWidget* window)
{
    // Close box, minimise, maximise and restore, one in four each.
    switch (pick(4)) {
    case 0: {
        Note("close box of %s", Describe(window).constData());
        // Delivered to the window as the window system delivers its close
        // box: the widget sees a close that is not the program's own.
        QCloseEvent e;
        // Sent to the native window, not to the widget, so that the close takes the window
        // system's route.
        QCoreApplication::sendEvent(window->windowHandle(), &e);
        break;
    }
    case 1:
        Note("minimise %s", Describe(window).constData());
        window->showMinimized();
        break;
    case 2:
        Note("maximise %s", Describe(window).constData());
        window->showMaximized();
        break;
    default:
        Note("restore %s", Describe(window).constData());
        window->showNormal();
        break;
    }
}

} // namespace monkey
