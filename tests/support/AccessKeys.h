// The access keys (Alt+letter) of a window as the user meets them: the menu
// bar's titles and the captions of the buttons, boxes and group titles shown
// in it at the moment. A key that two captions share starts nothing: each
// press only moves the focus on to the next of them.
#pragma once

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStringList>
#include <map>

// The letter after the single '&' of a caption, upper case; none for "&&".
inline QChar AccessKeyOf(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toUpper();
    }
    return {};
}

// Every key that more than one caption of `window` holds now, as
// "S: &Start | &Store in memory" (the captions in the order found: menu bar
// first, then the controls), sorted by key.
inline QStringList AccessKeyClashes(QWidget* window)
{
    std::map<QChar, QStringList> holders;
    auto note = [&](const QString& caption) {
        const QChar k = AccessKeyOf(caption);
        if (!k.isNull()) holders[k] << caption;
    };
    auto shown = [window](QWidget* w) { return w->window() == window && w->isVisibleTo(window); };
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->menuWidget()) {
        if (auto* bar = qobject_cast<QMenuBar*>(main->menuWidget()))
            for (QAction* a : bar->actions())
                if (a->isVisible()) note(a->text());
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (shown(b)) note(b->text());
    for (QGroupBox* g : window->findChildren<QGroupBox*>())
        if (shown(g)) note(g->title());
    for (QLabel* l : window->findChildren<QLabel*>())
        if (shown(l) && l->buddy() && l->textFormat() != Qt::RichText) note(l->text());
    QStringList clashes;
    for (const auto& [key, list] : holders)
        if (list.size() > 1) clashes << QString(key) + QStringLiteral(": ") + list.join(QStringLiteral(" | "));
    return clashes;
}
