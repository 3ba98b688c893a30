/*
 * Owns the six view windows and the two small frame windows: it creates them in the constructor,
 * deletes them in the destructor, and maps the module's Shown flags to the view windows.
 * OpenChosenViewWindow and HideAllViewWindows carry out the settings window's OK. The Geo and Hel
 * procedures let a view window reach the small windows without holding them. Host callbacks are
 * optional std::function members; Exit quits the application when ExitProgram is unset.
 */
#include "ViewSet.h"

#include "About.h"
#include "Form_Cen.h"
#include "Form_GeoCen.h"
#include "Form_Geo.h"
#include "Form_Hel.h"
#include "Form_HelCen.h"
#include "Form_HelGeo.h"
#include "Form_Helio.h"
#include "Form_Planet.h"

#include <QCoreApplication>

namespace orr::frames {

using namespace views;

ViewSet::ViewSet(RestrictedModule& module, const ViewProfile& profile, const WindowDesign* designs) : M(module), P(profile)
{
    // The small windows first: the view windows' steps move their planet.
    geo_ = new Form_Geo(*this);
    hel_ = new Form_Hel(*this);
    views_[HelioView] = new Form_Helio(*this, designs[HelioView]);
    views_[PlanetView] = new Form_Planet(*this, designs[PlanetView]);
    views_[CenView] = new Form_Cen(*this, designs[CenView]);
    views_[HelCenView] = new Form_HelCen(*this, designs[HelCenView]);
    views_[HelGeoView] = new Form_HelGeo(*this, designs[HelGeoView]);
    views_[GeoCenView] = new Form_GeoCen(*this, designs[GeoCenView]);
    // Runs last because it dereferences hel_, geo_ and every view window.
    ApplyPictureColors();
}

ViewSet::~ViewSet()
{
    // The view windows are top-level widgets with no parent, so nothing else deletes them; each
    // slot is cleared after deletion.
    for (ViewWindow*& w : views_) {
        delete w;
        w = nullptr;
    }
    delete geo_;
    delete hel_;
}

bool& ViewSet::shownFlag(int code)
{
    switch (code) {
    case HelioView: return M.Windows.HelioShown;
    case PlanetView: return M.Windows.PlanetShown;
    case CenView: return M.Windows.CenShown;
    case HelCenView: return M.Windows.HelCenShown;
    case HelGeoView: return M.Windows.HelGeoShown;
    // Any code not matched above, including an out-of-range one, yields GeoCenShown.
    default: return M.Windows.GeoCenShown;
    }
}

ViewWindow* ViewSet::chosen() const
{
    const bool flags[ViewCount] = {M.Windows.HelioShown, M.Windows.PlanetShown, M.Windows.CenShown,
                                   M.Windows.HelCenShown, M.Windows.HelGeoShown, M.Windows.GeoCenShown};
    // The first set flag wins, in the order of the flags array; for example, with Planet and Cen
    // both set, the Planet window is returned.
    for (int code = 0; code < ViewCount; ++code)
        if (flags[code]) return views_[code];
    return nullptr;
}

void ViewSet::ApplyPictureColors()
{
    const QColor pen = Q(M.TextColor), back = Q(M.SkyColor);
    auto apply = [&](PanePicture* p) {
        if (!p) return;
        p->ForeColor = pen;
        p->setBackColor(back);
    };
    // Only the panes that buildPanes created are visited, since paneCount bounds the loop; apply
    // skips a null picture.
    apply(hel_->Pic_Hel);
    apply(geo_->Pic_Geo);
    const int order[ViewCount] = {CenView, HelioView, PlanetView, HelGeoView, HelCenView, GeoCenView};
    for (int code : order)
        for (int i = 0; i < views_[code]->paneCount(); ++i) apply(views_[code]->panes[i].pic);
}

void ViewSet::HideAllViewWindows()
{
    const int order[ViewCount] = {CenView, HelioView, PlanetView, HelCenView, HelGeoView, GeoCenView};
    for (int code : order)
        if (views_[code]->isVisible()) views_[code]->hide();
}

void ViewSet::OpenChosenViewWindow()
{
    auto single = [](ViewWindow* w) {
        w->ShowNormal();
        w->hook();
    };
    // A small window the new run does not want (an applied example can clear
    // its flag) would otherwise stay on the screen with the last run's
    // picture, never moved again.
    if (!M.Windows.GeoWindowOn && geo_->isVisible()) geo_->hide();
    if (!M.Windows.HelWindowOn && hel_->isVisible()) hel_->hide();
    // Single-frame windows take priority in the order Helio, Cen, Planet and leave the small
    // windows as the lines above set them; if no two-pane flag is set either, nothing is opened.
    if (M.Windows.HelioShown) return single(views_[HelioView]);
    if (M.Windows.CenShown) return single(views_[CenView]);
    if (M.Windows.PlanetShown) return single(views_[PlanetView]);
    if (!(M.Windows.HelCenShown || M.Windows.HelGeoShown || M.Windows.GeoCenShown)) return;

    // Opening a two-pane window hides both small windows and clears their flags, so later redraws
    // keyed on GeoWindowOn or HelWindowOn skip them.
    geo_->hide();
    hel_->hide();
    M.Windows.GeoWindowOn = false;
    M.Windows.HelWindowOn = false;
    if (M.Windows.HelCenShown) return single(views_[HelCenView]);
    // These two keep their window state.
    ViewWindow* w = nullptr;
    if (M.Windows.HelGeoShown) {
        if (onHideSettings) onHideSettings();
        w = views_[HelGeoView];
    } else {
        // Reached only when GeoCenShown is the set flag, since the check above excluded all three
        // two-pane flags being clear.
        w = views_[GeoCenView];
    }
    w->show();
    w->hook();
}

void ViewSet::EnableChangeStepItems()
{
    // Dereferences all six windows and their Change Step items, so it relies on the constructor
    // having built every one.
    for (ViewWindow* w : views_) {
        w->Mnu_Increase->setEnabled(true);
        w->Mnu_Decrease->setEnabled(true);
    }
}

void ViewSet::ComputeGeoLayout() { geo_->ComputeLayout(); }
void ViewSet::ComputeHelLayout() { hel_->ComputeLayout(); }
void ViewSet::RedrawGeoWindow() { geo_->Redraw(); }
void ViewSet::RedrawHelWindow() { hel_->Redraw(); }
void ViewSet::CaptionGeoWindow() { geo_->Caption(); }
void ViewSet::CaptionHelWindow() { hel_->Caption(); }
bool ViewSet::GeoVisible() const { return geo_->isVisible(); }
bool ViewSet::HelVisible() const { return hel_->isVisible(); }

void ViewSet::UncheckGeoItems()
{
    // Only the single-frame windows are visited, and the null check covers a design that lacks the
    // item.
    for (int code : {HelioView, CenView, PlanetView})
        if (views_[code]->Mnu_Geo) views_[code]->Mnu_Geo->setChecked(false);
}

void ViewSet::UncheckHelItems()
{
    for (int code : {HelioView, CenView, PlanetView})
        if (views_[code]->Mnu_Hel) views_[code]->Mnu_Hel->setChecked(false);
}

void ViewSet::Exit()
{
    if (ExitProgram) ExitProgram();
    else QCoreApplication::quit();
}

} // namespace orr::frames
