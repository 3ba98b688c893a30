#include "MenuAnimation.h"
#include "PictureBox.h"
#include "Twips.h"

#include <benchmark/benchmark.h>

// One tick of the menu window's animation (nine steps, three frames of
// segments) drawn on an offscreen picture of the window's size.
static void BM_MenuAnimationTick(benchmark::State& state)
{
    orr::PictureBox picture;
    picture.resize(orr::twSize(2415, 1695));
    launcher::MenuAnimation anim(&picture);
    anim.SetAnimationColors();
    anim.InitAnimation();
    long ticks = 0;
    for (auto _ : state) {
        anim.AdvanceAnimation();
        if (++ticks % 2000 == 0) anim.ResetAnimation();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MenuAnimationTick);
