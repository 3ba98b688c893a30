// The heliocentric window: the planets about the star, which stays at a
// fixed pixel origin. The start-up window of multorb and the display window
// of frame code 1. Over what every display window has (MultorbWindow): its
// picture and layout, the zoom items and the zoom rectangle, the tick with
// its mergers, and the full redraw (star field, axes, star symbol, title,
// osculating ellipses, start marks, heads).
#pragma once

#include "MultorbPane.h"
#include "MultorbWindow.h"

#include <functional>
#include <memory>

namespace multorb {

class Form_Helio : public MultorbWindow {
    Q_OBJECT
public:
    explicit Form_Helio(MULTORB& module, QWidget* parent = nullptr);

    // Whether the display window of a frame code exists in this build.
    std::function<bool(int)> FrameWindowExists;

    orr::frames::PanePicture* Picture_Helio;
    // The View menu's targets.
    QAction *Mnu_Center, *Mnu_Geo, *Mnu_HelGeo, *Mnu_HelCen, *Mnu_CenGeo;

    // ---- Window fields ----
    float Extent = 1;
    bool Portrait = false;
    int HelioOriginX = 0, HelioOriginY = 0;
    int RayReach = 0, DiagOuter = 0, DiagInner = 0;
    int VisibleMin = 0, VisibleMaxX = 0, VisibleMaxY = 0;
    bool BoxShown = false;
    int BoxLeft = 0, BoxTop = 0, BoxRight = 0, BoxBottom = 0;

    // ---- Start-up (the program's load of this window) ----
    // Screen size and disc limits, the default system, the window's place.
    void Form_Load();

    // ---- Handlers ----
    void Form_Activate() override;
    void hook();
    void Command_Go_Click() override;
    void Mnu_View_Click() override;
    void SwitchTo(int frameCode) override;
    void Mnu_In_Click() override;
    void Mnu_Out_Click() override;
    void Mnu_Rescale_Click() override;
    void Picture_MouseDown(Qt::MouseButton button, double x, double y);
    void Picture_MouseMove(Qt::MouseButtons buttons, double x, double y);
    void Picture_MouseUp(Qt::MouseButton button, double x, double y);
    void Picture_DblClick();

    // ---- Procedures ----
    void AdvanceAnimation() override;
    void MoveBodies();
    void ComputeLayout() override;
    void RedrawScene();
    void DrawStars();
    void DrawSun(int x, int y);
    void EraseZoomBox();

    // Whether a pixel place lies inside the drawing box.
    bool Inside(float x, float y) const
    {
        return VisibleMin < x && x < VisibleMaxX && VisibleMin < y && y < VisibleMaxY;
    }

protected:
    void RedrawCleared() override { RedrawScene(); }
    void RedrawResized() override;

private:
    void DrawAllOsculating();
    // The pixel place of body i from its star-relative place.
    void PixelPlace(int i, float& x, float& y) const;
    void XorHead(int i, float x, float y);
    void StampMark(int i, float x, float y);
    void Trace(float x1, float y1, float x2, float y2, const Rgb& colour);
    void MergerAftermath();
    void Zoom(float f, bool in);
    void SetFractions();
    void SetDrawingBox();
    // The picture's drawing, shared with the other frame windows; its
    // layout fields follow this window's (SyncPane).
    DrawBounds paneBounds_;
    std::unique_ptr<MultorbPane> pane_;
    void SyncPane();
};

} // namespace multorb
