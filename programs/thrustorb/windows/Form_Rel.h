// The relative-motion window: the probe seen from the station, in the frame
// that turns with it. The planet's centre stands still, the station rests
// one orbit radius above it, and the probe's path shows how it moves away
// and comes back. The window has no timer: the main window draws into
// Pic_Rel while RelShown is set.
#pragma once

#include "PictureBox.h"
#include "THRUSTORB2.h"

#include <QAction>
#include <QMainWindow>

namespace thr {

class Form_Mnv;

class Form_Rel : public QMainWindow {
    Q_OBJECT
public:
    Form_Rel(THRUSTORB2& module, Form_Mnv& main);

    THRUSTORB2& M;
    Form_Mnv& Main;
    orr::PictureBox* Pic_Rel;
    QAction *Mnu_Global, *Mnu_Local, *Mnu_Rescale, *Mnu_Out, *Mnu_In, *Mnu_Erase, *Mnu_Close;

    // The layout: pixels per orbit unit and the pixel of the planet's centre.
    float RelScale = 100, RelCenterX = 0, RelCenterY = 0;
    int W = 1, H = 1;
    QPoint ProbeNow, ProbeOld, Station;

    QPoint RelPixel(double X, double Y) const;
    // The main window's start-up: its width, a height 1660 twips less, 1660
    // twips below its top, at half the screen's width.
    void PlaceBeside(const QWidget& main);
    void ShowNormal();
    void ShowCaption();
    void ComputeRelLayout();
    void RescaleRelative();
    void RedrawRelative();
    // The drawing steps the main window calls.
    void MoveProbe();
    void ImpulseArrow();
    void AfterImpulse();
    void TimeMark();
    void Landing();

    void Mnu_Global_Click();
    void Mnu_Local_Click();
    void Mnu_Rescale_Click();
    void Mnu_Out_Click();
    void Mnu_In_Click();
    void Mnu_Close_Click();
    void Form_Resize();

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void measure();
    void probeHead(const QPoint& at);
    bool resizing_ = false;
};

} // namespace thr
