#include "ViewWindows.h"

namespace circumbin {

namespace {
// The windows live as long as the program; they are not destroyed at exit,
// when the toolkit that owns their resources is already gone.
ViewSet*& theSet()
{
    static ViewSet* set = nullptr;
    return set;
}
} // namespace

ViewSet& CreateViewWindows(Circumbin1& module)
{
    if (!theSet()) theSet() = new ViewSet(module);
    return *theSet();
}

ViewSet& Views() { return *theSet(); }

views::Form_Helio* Form_Helio() { return static_cast<views::Form_Helio*>(Views().view(HelioView)); }
views::Form_Planet* Form_Planet() { return static_cast<views::Form_Planet*>(Views().view(PlanetView)); }
views::Form_Cen* Form_Cen() { return static_cast<views::Form_Cen*>(Views().view(CenView)); }
views::Form_HelCen* Form_HelCen() { return static_cast<views::Form_HelCen*>(Views().view(HelCenView)); }
views::Form_HelGeo* Form_HelGeo() { return static_cast<views::Form_HelGeo*>(Views().view(HelGeoView)); }
views::Form_GeoCen* Form_GeoCen() { return static_cast<views::Form_GeoCen*>(Views().view(GeoCenView)); }
views::Form_Hel* Form_Hel() { return Views().Hel(); }
views::Form_Geo* Form_Geo() { return Views().Geo(); }

void HideAllViewWindows() { Views().HideAllViewWindows(); }
void OpenChosenViewWindow() { Views().OpenChosenViewWindow(); }
void EnableChangeStepItems() { Views().EnableChangeStepItems(); }
void ApplyPictureColors() { Views().ApplyPictureColors(); }

} // namespace circumbin
