// The eight windows of the program's display: the six view windows (one per
// choice of frames) and the two small frame windows, built once and then
// shown and hidden. The windows reach each other and the program module
// through this set; the hosts (settings window, print job, example library)
// reach them through it too.
#pragma once

#include "FramesModule.h"
#include "PixelLayout.h"
#include "ViewProfile.h"
#include "WindowDesign.h"

#include <QColor>
#include <functional>

class QWidget;

namespace orr::frames {

class ViewWindow;
class SmallFrameWindow;
namespace views {
class Form_Geo;
class Form_Hel;
}

inline QColor Q(const Rgb& c) { return QColor(c.r, c.g, c.b); }

class ViewSet {
public:
    // The windows are created hidden. `designs` holds the six view windows'
    // descriptions by ViewCode (the program's captions, menus and limits).
    ViewSet(RestrictedModule& module, const ViewProfile& profile, const WindowDesign* designs);
    ~ViewSet();
    ViewSet(const ViewSet&) = delete;
    ViewSet& operator=(const ViewSet&) = delete;

    RestrictedModule& M;
    const ViewProfile& P;
    // The pixel layout of the view windows and the small windows.
    PixelLayout Pixels;

    ViewWindow* view(int code) const { return views_[code]; }
    views::Form_Geo* Geo() const { return geo_; }
    views::Form_Hel* Hel() const { return hel_; }
    // The view window whose flag is set (none while no flag is set).
    ViewWindow* chosen() const;

    // The window flag of a view window.
    bool& shownFlag(int code);

    // Pens and backgrounds of all eleven pictures from the module's colours.
    void ApplyPictureColors();

    // The order of OK of the settings window: hides every visible view window.
    void HideAllViewWindows();
    // Opens the window whose flag is set, as OK of the settings window does.
    void OpenChosenViewWindow();
    // The Change Step items of all six windows enabled again.
    void EnableChangeStepItems();

    // The small windows' procedures, which the view windows call.
    void ComputeGeoLayout();
    void ComputeHelLayout();
    void RedrawGeoWindow();
    void RedrawHelWindow();
    void CaptionGeoWindow();
    void CaptionHelWindow();
    bool GeoVisible() const;
    bool HelVisible() const;
    // The small windows' items of the single-frame windows lose their check
    // marks when the small window is closed.
    void UncheckGeoItems();
    void UncheckHelItems();

    // Hosts. Each may be left unset: the item is then present and does nothing.
    std::function<void()> ShowSettingsWindow;
    std::function<void()> ShowExamples;
    std::function<void()> ShowPrintJob;
    std::function<void()> ExitProgram;     // unset: the application quits
    std::function<void()> onHideSettings;  // before Form_HelGeo is opened by OK
    std::function<void()> ShowAbout;       // unset: the program's About box

    void Exit();

private:
    ViewWindow* views_[ViewCount] = {};
    views::Form_Geo* geo_ = nullptr;
    views::Form_Hel* hel_ = nullptr;
};

} // namespace orr::frames
