// What the two small frame windows share: a picture with the planet's motion
// in one star's frame, without a timer (the view window's step moves the
// planet), the menus Erase, Zoom, Oscul. and Close, a context menu, and the
// placement at a fixed part of the screen at the first showing. Form_Geo and
// Form_Hel give their star, their layout and their captions.
#pragma once

#include "Osculating.h"
#include "PanePicture.h"
#include "Symbols.h"
#include "ViewSet.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace orr::frames {

class SmallFrameWindow : public QWidget {
    Q_OBJECT
public:
    SmallFrameWindow(ViewSet& set, bool lighterStarFrame);

    ViewSet& S;
    RestrictedModule& M;
    const bool lighterFrame;   // Form_Geo; else Form_Hel

    PanePicture* Pic;          // Pic_Geo or Pic_Hel
    QMenuBar* MenuBar;
    QAction *Mnu_Erase, *Mnu_In, *Mnu_Out, *Mnu_Oscul, *Mnu_Close;
    QMenu* Mnu_Zoom;
    QMenu* Menu_Context;
    QAction *Menu_Erase, *Menu_Close, *Menu_Exit;
    bool Activated = false;

    // The module's procedures of this window.
    virtual void ComputeLayout() = 0;
    virtual void Redraw() = 0;
    virtual void Caption() = 0;
    // One display step of the planet: its old head erased, the trace, the new head.
    void MoveBodies();
    // The planet's time mark at its place, under its head.
    void TimeMark();
    // The planet's final head at a crash.
    void FinalHead();
    virtual void DrawOsculating(double x, double y, double vx, double vy) = 0;

    // Handlers.
    void Mnu_Erase_Click() { Redraw(); }
    void Mnu_In_Click();
    void Mnu_Out_Click();
    virtual void Mnu_Oscul_Click() = 0;
    // Close from the menu, the context menu or the close box.
    void Mnu_Close_Click();
    void Form_Activate();
    void Form_Resize();
    void Form_MouseUp(Qt::MouseButton button);
    void ShowNormal();

    // The window's scale, centre and the planet's places in the module.
    float& scale();
    int& picWidth();
    int& picHeight();
    int& centerX();
    int& centerY();
    int& planetX();
    int& planetY();
    int& planetOldX();
    int& planetOldY();
    QPoint MapPlanet() const;

protected:
    // First step of either layout: the picture's size and centre in the
    // module; returns the shorter side.
    double TakePictureSize();
    // Steps of the full redraw shared by both windows.
    void RedrawBegin();
    void RedrawAxes(int gap);
    void RedrawStripAndCaption(const QString& caption, const QString& strip, int stripHeight);
    void RedrawStartMark();
    void RedrawPlanetHead();
    OsculatingPlace Place() const;
    void Zoom(double f);
    double ScaleRatio() const;
    // The scale of the view that the small window's fixed body is sized
    // against: the pane of the same frame, or the view's only scale. A scale
    // that rounds to 0 has not been laid out and is passed over; 0 when none is left.
    double MainScale() const;
    // A body of `viewRadius` pixels in the view, grown with the square root
    // of this window's scale relative to the view's.
    int FollowZoom(int viewRadius) const;
    void SizePicture();

    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
};

} // namespace orr::frames
