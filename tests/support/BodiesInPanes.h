// Whether the bodies a view window moves start inside its panes: the check
// every frames program makes over its shipped examples.
#pragma once

#include "ViewWindow.h"

#include <QRect>
#include <gtest/gtest.h>
#include <string>

// Expects the planet, and each star the pane moves, inside every pane shown;
// `where` names the example in the messages. Returns the panes shown.
inline int ExpectBodiesInsidePanes(const orr::frames::ViewWindow& v, const std::string& where)
{
    int panes = 0;
    for (const orr::frames::Pane& pane : v.panes) {
        if (!pane.pic || !pane.pic->isVisible()) continue;
        ++panes;
        const QRect inside(0, 0, pane.pic->width(), pane.pic->height());
        auto check = [&](const QPoint& at, const char* body) {
            EXPECT_TRUE(inside.contains(at)) << where << ", " << body << " at " << at.x() << ", " << at.y() << " in "
                                             << inside.width() << " x " << inside.height();
        };
        check(pane.planet, "planet");
        if (pane.movesHeavier()) check(pane.heavier, "heavier body");
        if (pane.movesLighter()) check(pane.lighter, "lighter body");
    }
    return panes;
}
