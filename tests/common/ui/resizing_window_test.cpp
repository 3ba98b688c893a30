// The resize plumbing the main windows share: what runs before and after
// loading, that a resize inside a resize is ignored, and that the window's
// state changes (a minimise) reach the window's own resize.
#include "ResizingWindow.h"

#include <QApplication>
#include <QResizeEvent>
#include <gtest/gtest.h>

using namespace orr;

namespace {

class Probe : public ResizingWindow {
public:
    Probe()
    {
        surface = NewSurface();
    }
    void Load() { MarkLoaded(); }
    void ResizeSurface()
    {
        QResizeEvent e(QSize(300, 200), QSize(200, 100));
        QApplication::sendEvent(surface, &e);
    }

    QWidget* surface;
    int sized = 0;
    int resized = 0;
    int minimisedSeen = 0;
    bool reenter = false;

private:
    void SizeBeforeLoad() override { ++sized; }
    void ResizeLoaded() override
    {
        ++resized;
        if (isMinimized()) ++minimisedSeen;
        // The window's own sizing moves the surface again.
        if (reenter) ResizeSurface();
    }
};

} // namespace

TEST(ResizingWindow, BeforeLoadingOnlyThePicturesAreSizedAndNotWhileMinimised)
{
    Probe w;
    EXPECT_EQ(w.centralWidget(), w.surface); // the controls' surface fills the window
    w.ResizeSurface();
    w.Form_Resize();
    EXPECT_EQ(w.sized, 2);
    EXPECT_EQ(w.resized, 0);

    w.setWindowState(Qt::WindowMinimized);
    w.ResizeSurface();
    EXPECT_EQ(w.sized, 2);
    EXPECT_EQ(w.resized, 0);
}

TEST(ResizingWindow, AResizeInsideAResizeIsIgnoredAndTheNextOneRuns)
{
    Probe w;
    w.Load();
    w.reenter = true;
    w.ResizeSurface();
    EXPECT_EQ(w.resized, 1);
    // The guard is down again once the resize is over.
    w.Form_Resize();
    EXPECT_EQ(w.resized, 2);
    EXPECT_EQ(w.sized, 0);
}

TEST(ResizingWindow, AMinimiseAndARestoreReachTheWindowsResize)
{
    Probe w;
    w.Load();
    w.setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(w.resized, 1);
    EXPECT_EQ(w.minimisedSeen, 1);
    w.setWindowState(Qt::WindowNoState);
    EXPECT_EQ(w.resized, 2);
    EXPECT_EQ(w.minimisedSeen, 1);
}
