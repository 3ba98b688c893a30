#include "Form_Geo.h"
#include "Numbers.h"
#include "PanePicture.h"
#include "Symbols.h"
#include "ViewFixture.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace circumbin;
using namespace orr::frames;

namespace {

// A picture with something under the symbols: a few coloured lines.
std::unique_ptr<PanePicture> patterned()
{
    auto p = std::make_unique<PanePicture>();
    p->resize(120, 100);
    p->setBackColor(Qt::black);
    p->setAutoRedraw(true);
    p->Cls();
    for (int i = 0; i < 100; i += 7) p->Line(0, i, 119, 99 - i, QColor(40 + i, 200 - i, 3 * i % 256));
    return p;
}

Symbol starSymbol()
{
    Symbol s;
    s.Rays(20, 10, 14, 7, QColor(255, 255, 0));
    s.Circle(10, QColor(255, 255, 0));
    s.Circle(11, QColor(255, 255, 0));
    s.Circle(8, QColor(255, 255, 0));
    s.Circle(5, QColor(255, 255, 0), QColor(255, 0, 0));
    return s;
}

} // namespace

// A symbol copied from its image is exactly its primitives drawn one by one
// in exclusive-or mode, overlapping pixels included, and a second copy
// restores the picture, also where the symbol leaves the picture.
TEST(CircumbinSymbols, ImageIsTheExclusiveOrOfThePrimitivesAndErasesExactly)
{
    for (const QPoint at : {QPoint(60, 50), QPoint(5, 95)}) {
        auto a = patterned();
        auto b = patterned();
        const QImage before = a->keptImage();
        XorSymbol(*a, starSymbol(), at.x(), at.y());

        b->DrawModeValue = orr::DrawMode::Xor;
        const Symbol s = starSymbol();
        for (int i = 0; i < s.size(); ++i) {
            const SymbolPrimitive& q = s[i];
            if (q.circle) {
                b->FillStyleValue = q.filled ? orr::FillStyle::Solid : orr::FillStyle::Transparent;
                b->FillColor = QColor(q.fill);
                b->Circle(at.x() + q.x1, at.y() + q.y1, q.r, QColor(q.pen));
            } else {
                b->Line(at.x() + q.x1, at.y() + q.y1, at.x() + q.x2, at.y() + q.y2, QColor(q.pen));
            }
        }
        EXPECT_EQ(a->keptImage(), b->keptImage());
        XorSymbol(*a, starSymbol(), at.x(), at.y());
        EXPECT_EQ(a->keptImage(), before);
    }
}

TEST(CircumbinSymbols, ExclusiveOrLineInvertsEachPixelOnceAndErasesExactly)
{
    auto p = patterned();
    const QImage before = p->keptImage();
    p->XorLine(3, 90, 110, 4, QColor(0, 255, 255));
    const QImage after = p->keptImage();
    int changed = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 120; ++x) changed += after.pixel(x, y) != before.pixel(x, y);
    EXPECT_EQ(changed, 108); // the longer side plus one
    p->XorLine(3, 90, 110, 4, QColor(0, 255, 255));
    EXPECT_EQ(p->keptImage(), before);
    // Far outside the picture nothing happens and nothing fails.
    p->XorLine(-32768, 5, 32767, 5, QColor(0, 255, 255));
    p->XorLine(-32768, 5, 32767, 5, QColor(0, 255, 255));
    EXPECT_EQ(p->keptImage(), before);
}

// With traces off the bodies move without leaving anything behind: after
// many steps every pane is what a fresh drawing of the same moment gives.
TEST(CircumbinMovingBodies, WithoutTracesTheStepsLeaveOnlyTheBodies)
{
    for (int code : {int(HelioView), int(CenView), int(HelCenView), int(GeoCenView)}) {
        SCOPED_TRACE(code);
        ViewFixture f;
        f.m.Options.StarsOn = false;
        f.m.Options.TracesOn = false;
        f.m.Options.OsculatingOn = false;
        f.m.SetTimeMarksFromSettings(0);
        ViewWindow* w = f.Ok(code);
        ASSERT_TRUE(w);
        ViewFixture::Ticks(w, 300);
        ASSERT_FALSE(f.m.Stop.CrashedLighter || f.m.Stop.CrashedHeavier || f.m.Stop.GoneFar);
        QImage stepped[2], fresh[2];
        for (int i = 0; i < w->paneCount(); ++i) stepped[i] = ViewFixture::Picture(w->panes[i].pic);
        w->RedrawScene();
        for (int i = 0; i < w->paneCount(); ++i) {
            fresh[i] = ViewFixture::Picture(w->panes[i].pic);
            EXPECT_EQ(stepped[i], fresh[i]) << "pane " << i;
        }
    }
}

// A crash stops the run and says why across the top of every pane.
TEST(CircumbinStop, CrashMessageDrawnAcrossTheTopOfEachPane)
{
    for (int code : {int(PlanetView), int(HelGeoView)}) {
        SCOPED_TRACE(code);
        ViewFixture f;
        ViewWindow* w = f.Ok(code);
        w->Command_Go_Click();
        f.PlanetOnLighterStar();
        w->Timer1_Timer();
        EXPECT_TRUE(f.m.Stop.CrashedLighter);
        EXPECT_FALSE(w->Running());
        EXPECT_FALSE(w->Command_Go->isEnabled());
        EXPECT_EQ(w->Command_Go->text(), "&Go");
        EXPECT_FALSE(w->Timer1->timer().isActive());
        const QString message = QStringLiteral("The planet crashed against the surface of the lighter star ...");
        for (int i = 0; i < w->paneCount(); ++i) {
            PanePicture* p = w->panes[i].pic;
            const QImage img = ViewFixture::Picture(p);
            const int strip = int(p->TextHeight(QStringLiteral("R")));
            const int textEnd = int(p->TextWidth(message)) + 6;
            int text = 0, other = 0;
            for (int y = 0; y < strip; ++y)
                for (int x = 0; x < img.width(); ++x) {
                    const QRgb c = img.pixel(x, y);
                    if (x < textEnd) text += c == qRgb(255, 255, 255);
                    else other += c != qRgb(0, 0, 0);
                }
            EXPECT_GT(text, 50) << "pane " << i;   // the words
            EXPECT_EQ(other, 0) << "pane " << i;   // the title and stars wiped to the sky
        }
        // Every further tick stops again at once; Restart lets the run go again.
        const long steps = f.m.Clock.StepCount;
        w->AdvanceAnimation();
        EXPECT_EQ(f.m.Clock.StepCount, steps + 1);
        w->Command_Restart_Click();
        EXPECT_TRUE(w->Command_Go->isEnabled());
        EXPECT_EQ(w->Command_Go->text(), "&Go");
        EXPECT_FALSE(f.m.Stop.CrashedLighter);
    }
}

// A crash into the lighter star leaves the planet's final head in Form_Geo
// only while that window is on the screen.
TEST(CircumbinStop, FinalHeadInTheSmallWindowOnlyWhenItIsShown)
{
    for (const bool shown : {true, false}) {
        ViewFixture f;
        ViewWindow* w = f.Ok(HelioView);
        if (!shown) f.views->Geo()->hide();
        f.PlanetOnLighterStar();
        const QImage before = ViewFixture::Picture(f.views->Geo()->Pic);
        w->AdvanceAnimation();
        const QImage after = ViewFixture::Picture(f.views->Geo()->Pic);
        const QPoint head(f.views->Pixels.GeoPlanetX, f.views->Pixels.GeoPlanetY);
        EXPECT_EQ(after.pixel(head) == qRgb(255, 0, 0), shown);
        if (!shown) {
            EXPECT_EQ(after, before);
        }
    }
}

// A landscape picture shows the frame turned: at the start the lighter star
// lies left of the heavier star in the heavier star's frame.
TEST(CircumbinPixelMapping, TurnedPictureHasTheLighterStarToTheLeft)
{
    ViewFixture f(1920, 1080);
    ViewWindow* w = f.Ok(HelioView);
    ASSERT_FALSE(f.m.Portrait);
    const Pane& p = w->panes[0];
    EXPECT_EQ(p.lighter, QPoint(orr::CInt(w->CenterX - double(f.views->Pixels.ViewScale)), w->CenterY));
    EXPECT_LT(p.lighter.x(), w->CenterX);
}

// An example may bring another Bright Head than the last drawing had: the
// small windows draw the head in the colour they later erase it with, so the
// first steps leave no head behind.
TEST(CircumbinMovingBodies, SmallWindowsLeaveNoHeadWhenBrightHeadCameWithTheSettings)
{
    ViewFixture f;
    f.m.Options.StarsOn = false;
    f.m.Options.TracesOn = false;
    f.m.Options.OsculatingOn = false;
    f.m.SetTimeMarksFromSettings(0);
    ViewWindow* w = f.Ok(HelioView);
    f.m.Options.BrightHead = true; // as an applied example sets it
    w = f.Ok(PlanetView);
    ViewFixture::Ticks(w, 200);
    const QImage stepped = ViewFixture::Picture(f.views->Geo()->Pic);
    f.views->RedrawGeoWindow();
    EXPECT_EQ(stepped, ViewFixture::Picture(f.views->Geo()->Pic));
}
