// Pieces that several windows' descriptions have in common: the context
// menus in their two orders, the two wordings of the time-mark items.
#pragma once

#include "WindowDesign.h"

#include <initializer_list>

namespace orr::frames {

// The context menu's items in their usual order: Erase before Reverse, or
// the other way round.
inline constexpr std::initializer_list<ContextItem> EraseThenReverse = {
    ContextItem::StartPause, ContextItem::Restart, ContextItem::Erase,   ContextItem::Reverse,
    ContextItem::Examples,   ContextItem::Settings, ContextItem::Exit};
inline constexpr std::initializer_list<ContextItem> ReverseThenErase = {
    ContextItem::StartPause, ContextItem::Restart, ContextItem::Reverse, ContextItem::Erase,
    ContextItem::Examples,   ContextItem::Settings, ContextItem::Exit};

inline QString ContextCaption(ContextItem item)
{
    switch (item) {
    case ContextItem::StartPause: return QStringLiteral("Start / Pause");
    case ContextItem::Restart: return QStringLiteral("Restart");
    case ContextItem::Reverse: return QStringLiteral("Reverse");
    case ContextItem::Erase: return QStringLiteral("Erase");
    case ContextItem::Examples: return QStringLiteral("Examples");
    case ContextItem::Settings: return QStringLiteral("Settings");
    case ContextItem::Exit: return QStringLiteral("Exit");
    }
    return {};
}

// The items in `order` with their usual captions.
inline std::vector<std::pair<ContextItem, QString>> ContextMenu(std::initializer_list<ContextItem> order)
{
    std::vector<std::pair<ContextItem, QString>> items;
    for (ContextItem item : order) items.emplace_back(item, ContextCaption(item));
    return items;
}

// A caption of the menu that differs from the usual one (a trailing blank).
inline void RenameContextItem(WindowDesign& s, ContextItem item, const QString& caption)
{
    for (auto& [i, c] : s.menus.contextItems)
        if (i == item) c = caption;
}

// The time-mark items (0, 1, 2, 6, 12 marks per revolution) in the short
// wording ("&Each Revolution", "1/2 &Revolution", ...).
inline void EachRevolutionMarks(WindowDesign& s)
{
    s.menus.markCaptions[0] = QStringLiteral("&No Time Marks");
    s.menus.markCaptions[1] = QStringLiteral("&Each Revolution");
    s.menus.markCaptions[2] = QStringLiteral("1/2 &Revolution");
    s.menus.markCaptions[3] = QStringLiteral("1/6 R&evolution");
    s.menus.markCaptions[4] = QStringLiteral("1/12 Re&volution");
}

// The same in the long wording ("&One per Revolution", "... per 1/2 &Revolution", ...).
inline void PerRevolutionMarks(WindowDesign& s)
{
    s.menus.markCaptions[0] = QStringLiteral("&No Time Marks");
    s.menus.markCaptions[1] = QStringLiteral("&One per Revolution");
    s.menus.markCaptions[2] = QStringLiteral("... per 1/2 &Revolution");
    s.menus.markCaptions[3] = QStringLiteral("... per 1/6 R&evolution");
    s.menus.markCaptions[4] = QStringLiteral("... per 1/12 Re&volution");
}

// A single-frame window of the given pane, at the given design size.
inline WindowDesign SingleFrameWindow(int code, const QString& caption, long width, long height, Frame frame,
                                      const QString& paneName)
{
    WindowDesign s;
    s.code = code;
    s.caption = caption;
    s.designWidth = width;
    s.designHeight = height;
    s.paneCount = 1;
    s.frames[0] = frame;
    s.paneNames[0] = paneName;
    return s;
}

// The double star's two-pane window of the given panes, at its design size,
// with what the three such windows share.
inline WindowDesign TwoPaneWindow(int code, Frame left, const QString& leftName, Frame right,
                                  const QString& rightName)
{
    WindowDesign s = SingleFrameWindow(code, QStringLiteral(" Double Star with a Planet"), 11400, 7065, left, leftName);
    s.paneCount = 2;
    s.frames[1] = right;
    s.paneNames[1] = rightName;
    s.menus.marksCaption = QStringLiteral("Time &Marks");
    PerRevolutionMarks(s);
    s.menus.contextItems = ContextMenu(EraseThenReverse);
    // The first pane's title decides the weight of both.
    s.scene.titles[0].bold = TitleStrip::Bold::Both;
    s.osculating.erase = EraseOsculating::HelAndGeoRecomputed;
    s.menus.headRedrawsSmall = false;
    return s;
}

} // namespace orr::frames
