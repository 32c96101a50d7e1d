// Transitions half-way through, on the real renderer: a red old scene, a
// blue new one, and the colours at a few design points.

#include <functional>
#include <string>
#include <vector>

#include "engine/transitions/transitions.h"
#include "render_fixture.h"

namespace rendertest {
namespace {

using namespace stage;

const Rgba kOld{255, 0, 0, 255};
const Rgba kNew{0, 0, 255, 255};
// Half of 255 is 127.5, rounded up here; the tolerance in the test takes up the rounding.
const Rgba kHalf{128, 0, 128, 255};

// Design points count y upwards from the bottom of the 768 x 1024 canvas, whatever the size of the
// window.
struct Probe {
    float x, y;  // design point
    Rgba want;
};

struct PixelCase {
    std::string name;
    // Wraps the new scene in the transition under test. Each lasts 1 second, which the test's
    // timing relies on.
    std::function<TransitionScene*(Scene*)> make;
    std::vector<Probe> probes;
};

std::ostream& operator<<(std::ostream& os, const PixelCase& c) { return os << c.name; }

class TransitionPixels : public RenderTest, public ::testing::WithParamInterface<PixelCase> {};

// Fills the old scene red and the new one blue, replaces one with the other through the case's
// transition, steps to the middle and compares the colour at each probe.
TEST_P(TransitionPixels, HalfWayShowsItsShape) {
    const PixelCase& c = GetParam();
    open(96, 128);  // 1/8 of the design canvas
    layer->addChild(LayerColor::create(Color4B{255, 0, 0, 255}));
    Scene* next = Scene::create();
    next->addChild(LayerColor::create(Color4B{0, 0, 255, 255}));
    Director& d = Director::instance();
    d.replaceScene(c.make(next));
    frame();              // the transition starts
    // Stops a sixtieth of a second short of 0.5, leaving that last step to the grab below. A
    // transition with another duration would not be half-way then.
    d.mainLoop(0.5 - 1.0 / 60.0);
    grab();               // half-way
    for (const Probe& p : c.probes) {
        // Divides by 8 and turns y over, as pixel rows count from the top: design (40, 500) is
        // pixel (5, 65), from 524 / 8 = 65.5 cut down. A probe at y 0 would give row 128, one past
        // the last.
        int x = int(p.x / 8.f), y = int((1024.f - p.y) / 8.f);
        // The tolerance of 12 absorbs rounding in the mix and small timing differences, yet stays
        // far from confusing red, blue, black and the half mix. A failed probe does not stop the
        // others.
        EXPECT_PRED3(nearWithin, at(x, y), p.want, 12) << "at design (" << p.x << ", " << p.y << ")";
    }
}

// Probes keep clear of the moving edge: the horizontal wipe's edge is at x 384 half-way, and its
// probes stand at 340 and 440. Pairs on both sides of an edge also catch a wrong direction, as
// with the two sweeps, which expect opposite colours at the same four points.
INSTANTIATE_TEST_SUITE_P(
    Kinds, TransitionPixels,
    ::testing::Values(
        PixelCase{"MoveInFromLeftCoversTheLeftHalf",
                  [](Scene* s) -> TransitionScene* { return TransitionMoveInL::create(1.f, s); },
                  {{40, 500, kNew}, {360, 500, kNew}, {720, 500, kOld}}},
        PixelCase{"HorizontalWipeUncoversTheLeftHalf",
                  [](Scene* s) -> TransitionScene* { return TransitionProgressHorizontal::create(1.f, s); },
                  {{40, 500, kNew}, {340, 900, kNew}, {440, 100, kOld}, {720, 500, kOld}}},
        PixelCase{"VerticalWipeUncoversTheTopHalf",
                  [](Scene* s) -> TransitionScene* { return TransitionProgressVertical::create(1.f, s); },
                  {{384, 1000, kNew}, {384, 560, kNew}, {384, 460, kOld}, {384, 20, kOld}}},
        PixelCase{"SlideInFromRightPushesTheOldSceneLeft",
                  [](Scene* s) -> TransitionScene* { return TransitionSlideInR::create(1.f, s); },
                  {{40, 500, kOld}, {500, 500, kNew}, {740, 500, kNew}}},
        PixelCase{"SlideInFromTopPushesTheOldSceneDown",
                  [](Scene* s) -> TransitionScene* { return TransitionSlideInT::create(1.f, s); },
                  {{384, 1000, kNew}, {384, 600, kNew}, {384, 40, kOld}}},
        PixelCase{"CrossFadeMixesBothScenes",
                  [](Scene* s) -> TransitionScene* { return TransitionCrossFade::create(1.f, s); },
                  {{100, 100, kHalf}, {384, 512, kHalf}, {700, 900, kHalf}}},
        PixelCase{"FadeIsBlackAtHalfTime",
                  [](Scene* s) -> TransitionScene* { return TransitionFade::create(1.f, s); },
                  {{100, 100, kBlack}, {700, 900, kBlack}}},
        PixelCase{"PageTurnHasUncoveredTheBottomRightCorner",
                  [](Scene* s) -> TransitionScene* { return TransitionPageTurn::create(1.f, s); },
                  {{740, 30, kNew}}},
        PixelCase{"ClockwiseSweepHasUncoveredTheRightHalf",
                  [](Scene* s) -> TransitionScene* { return TransitionProgressRadialCW::create(1.f, s); },
                  {{600, 900, kNew}, {600, 100, kNew}, {170, 100, kOld}, {170, 900, kOld}}},
        PixelCase{"CounterClockwiseSweepHasUncoveredTheLeftHalf",
                  [](Scene* s) -> TransitionScene* { return TransitionProgressRadialCCW::create(1.f, s); },
                  {{170, 900, kNew}, {170, 100, kNew}, {600, 100, kOld}, {600, 900, kOld}}}),
    [](const ::testing::TestParamInfo<PixelCase>& info) { return info.param.name; });

}  // namespace
}  // namespace rendertest
