// The View menu: moving the display to another view window, and showing or
// hiding the small frame windows from a single-frame window.
#include "ViewWindow.h"

#include "Form_Geo.h"
#include "Form_Hel.h"

namespace orr::frames {

void ViewWindow::SwitchTo(int target)
{
    Pause();
    hide();
    S.shownFlag(design.code) = false;

    const bool fromSingle = !IsTwoPane(design.code);
    const bool hideSmall = IsTwoPane(target) && (fromSingle || design.code != HelGeoView);
    if (fromSingle && (target == HelGeoView || target == HelCenView)) {
        // The two-pane windows of the heavier star drop the small windows.
        M.Windows.HelWindowOn = false;
        M.Windows.GeoWindowOn = false;
    }
    if (hideSmall) {
        S.Geo()->hide();
        S.Hel()->hide();
    }

    for (int code = 0; code < ViewCount; ++code) S.shownFlag(code) = code == target;
    ViewWindow* w = S.view(target);
    w->ShowNormal();
    w->hook();
}

void ViewWindow::Mnu_Geo_Click()
{
    if (Mnu_Geo->isChecked()) {
        Mnu_Geo->setChecked(false);
        S.Geo()->hide();
    } else {
        Mnu_Geo->setChecked(true);
        S.Geo()->ShowNormal();
        // Where the item does not lay the window out, it keeps the layout
        // its first showing or its last resize gave it.
        if (design.layout.geoItemLaysOut) S.ComputeGeoLayout();
        S.RedrawGeoWindow();
    }
    M.Windows.GeoWindowOn = Mnu_Geo->isChecked();
}

void ViewWindow::Mnu_Hel_Click()
{
    if (Mnu_Hel->isChecked()) {
        Mnu_Hel->setChecked(false);
        S.Hel()->hide();
    } else {
        Mnu_Hel->setChecked(true);
        S.Hel()->ShowNormal();
        S.ComputeHelLayout();
        S.RedrawHelWindow();
    }
    M.Windows.HelWindowOn = Mnu_Hel->isChecked();
}

} // namespace orr::frames
