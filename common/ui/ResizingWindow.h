// A main window whose pictures follow its central surface. A resize of the
// surface and every change of the window's state (minimised, maximised,
// restored) go through Form_Resize. Until the window has loaded, only the
// pictures are sized, and not while the window is minimised: the start-up
// lays out the rest itself. Once loaded, the window's own resize runs, and a
// resize asked for while it runs (its own resizing of the pictures moves the
// surface again) is ignored.
#pragma once

#include <QMainWindow>

namespace orr {

class ResizingWindow : public QMainWindow {
public:
    // The window's Resize: the guarded entry the surface and the state
    // changes call, and that a program may call itself.
    void Form_Resize();

protected:
    explicit ResizingWindow(QWidget* parent = nullptr);

    // The surface becomes the window's central widget, and its resizes reach
    // Form_Resize.
    void FollowSurface(QWidget* surface);
    // A new plain surface, followed as above: where the controls are placed.
    QWidget* NewSurface();
    // From now on the window's own resize runs.
    void MarkLoaded() { loaded_ = true; }
    // Widens the smallest size of the window where it would cut a control of
    // the surface: every control shown whole, with the margin on the right
    // that the controls keep on the left. Pictures follow the surface and do
    // not count.
    void KeepControlsWhole();
    bool Loaded() const { return loaded_; }

    // Before loading: size the pictures to the surface (not called while
    // minimised).
    virtual void SizeBeforeLoad() = 0;
    // After loading: the window's own resize, never entered twice at once.
    virtual void ResizeLoaded() = 0;

    bool eventFilter(QObject* o, QEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    QWidget* surface_ = nullptr;
    bool loaded_ = false;
    bool resizing_ = false;
};

} // namespace orr
