/*
 * Checks window placement in three ways: FitIntoArea takes a frame, an area and a minimum size and
 * returns the frame moved or shrunk into the area; PlaceBeside takes a frame, the open windows'
 * frames, the area and a minimum size and returns a place or none; and real Qt windows shown on
 * the primary screen are expected to end up inside its available area.
 */
#include "WindowPlacement.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <gtest/gtest.h>

using namespace orr;

namespace {
const QRect Area(0, 0, 1600, 970); // a 1600 x 1000 screen less a panel
}

TEST(WindowPlacement, FitIntoAreaKeepsWhatFitsAndMovesOrShrinksTheRest)
{
    struct Case {
        const char* what;
        QRect frame;
        QSize minimum;
        QRect expected;
    };
    const Case cases[] = {
        {"inside: unchanged", {80, 50, 1040, 820}, {100, 100}, {80, 50, 1040, 820}},
        {"past the bottom: moved up", {880, 455, 730, 590}, {100, 100}, {870, 380, 730, 590}},
        {"past the left and top: moved in", {-40, -10, 300, 200}, {100, 100}, {0, 0, 300, 200}},
        {"taller than the area: shrunk", {100, 100, 400, 1200}, {100, 100}, {100, 0, 400, 970}},
        {"wider and taller: the whole area", {-5, -5, 2000, 1100}, {100, 100}, Area},
        {"cannot shrink enough: top-left kept on the area", {300, 300, 500, 1200}, {500, 1100}, {300, 0, 500, 1100}},
    };
    for (const Case& c : cases) EXPECT_EQ(FitIntoArea(c.frame, Area, c.minimum), c.expected) << c.what;
}

TEST(WindowPlacement, CompanionGoesBesideTheWindowsItWouldCover)
{
    struct Case {
        const char* what;
        QRect frame;
        std::vector<QRect> open;
        QSize minimum;
        std::optional<QRect> expected;
    };
    const QRect main(80, 50, 1040, 820);
    const Case cases[] = {
        {"room on the right: narrowed to it", {800, 110, 720, 760}, {main}, {240, 230}, QRect(1120, 110, 480, 760)},
        {"main on the right: beside it on the left", {600, 50, 400, 500}, {{900, 50, 700, 800}}, {200, 200},
         QRect(500, 50, 400, 500)},
        {"no free side beside any window: no place", {16, 20, 385, 560},
         {{16, 20, 770, 900}, {800, 130, 780, 800}}, {385, 560}, std::nullopt},
        {"less than half its width beside: no place", {800, 110, 1000, 760}, {main}, {240, 230}, std::nullopt},
        {"beside a second window where the main has no room", {300, 100, 300, 300},
         {{0, 0, 1400, 500}, {0, 500, 700, 400}}, {300, 300}, QRect(700, 500, 300, 300)},
    };
    for (const Case& c : cases) EXPECT_EQ(PlaceBeside(c.frame, c.open, Area, c.minimum), c.expected) << c.what;
}

TEST(WindowPlacement, EveryWindowOpensInsideTheScreenAndACompanionBesideItsMain)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow main, companion, unplaced;
    main.move(area.topLeft() + QPoint(10, 10));
    main.resize(area.width() / 2, area.height() - 20);
    main.show();
    // Starting at a third of the width overlaps the main window, which spans half the width, so
    // the assertions below need the companion to have moved.
    companion.move(area.topLeft() + QPoint(area.width() / 3, 40));
    companion.resize(area.width() / 3, area.height() / 2);
    companion.show();
    EXPECT_FALSE(companion.frameGeometry().intersects(main.frameGeometry()));
    EXPECT_TRUE(area.contains(companion.frameGeometry()));
    EXPECT_EQ(companion.width(), area.width() / 3);

    // No place given, larger than the screen: the whole area.
    unplaced.resize(area.width() + 300, area.height() + 200);
    // A small minimum lets the window shrink to fit the area.
    unplaced.setMinimumSize(50, 50);
    unplaced.show();
    EXPECT_TRUE(area.contains(unplaced.frameGeometry())) << unplaced.frameGeometry().x() << "," << unplaced.frameGeometry().y();
}
