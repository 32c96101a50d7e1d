// MoxNavigation: each transition value builds the transition of its row,
// a value past the table changes nothing, and the immediate and stacked
// scene changes.

#include <string>

#include "engine/base/trace.h"
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "game/toolkit/mox_navigation.h"
#include "toolkit_fixture.h"

namespace {

using stage::Director;
using stage::Scene;
using stage::TransitionScene;

// Calls MoxNavigation and reads the outcome from the Director: next scene, running scene, stack
// size and clock. A scene change takes effect when a frame runs, so the tests call frames() or
// seconds() before looking at the running scene, while the next scene can be read at once. Where
// no transition or no change at all is expected, the captured trace lines are counted as well.
Scene* newScene() {
    Scene* s = Scene::create();
    s->addChild(stage::Layer::create());
    return s;
}

int traced(const std::string& needle) {
    int n = 0;
    // A line counts once, even if the text occurs in it twice.
    for (const auto& line : stage::Trace::captured())
        if (line.find(needle) != std::string::npos) ++n;
    return n;
}

struct NavigationRow {
    int value;
    const char* kind;
};

class NavigationKinds : public toolkittest::ToolkitTest, public ::testing::WithParamInterface<NavigationRow> {};

TEST_P(NavigationKinds, EachValueBuildsTheTransitionOfItsRow) {
    const NavigationRow row = GetParam();
    Scene* before = Director::instance().getRunningScene();
    Scene* next = newScene();
    MoxNavigation::presentView(next, MoxTransition(row.value), 0.5f);
    // No frame has run yet, so the transition is still the next scene. A plain scene would make
    // the cast null, and the ASSERT stops the test before the pointer is used.
    auto* t = dynamic_cast<TransitionScene*>(Director::instance().getNextScene());
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->kind(), row.kind);
    EXPECT_EQ(t->inScene(), next);
    EXPECT_EQ(t->outScene(), before);
    EXPECT_FLOAT_EQ(t->duration(), 0.5f);
    // Longer than the 0.5 s transition, so it has ended and handed over to the scene it wrapped.
    seconds(0.6);
    EXPECT_EQ(Director::instance().getRunningScene(), next);
}

// The test name skips the first 10 characters of the kind, the length of "Transition", so
// "TransitionFlipX" becomes "FlipX". A new row needs a kind with that prefix, and one not used
// yet, because GoogleTest wants unique names.
INSTANTIATE_TEST_SUITE_P(
    Table, NavigationKinds,
    ::testing::Values(NavigationRow{CrossFade, "TransitionCrossFade"}, NavigationRow{FadeThroughColor, "TransitionFade"},
                      NavigationRow{TilesFadeTowardBottomLeft, "TransitionFadeBL"}, NavigationRow{RowsFadeDownward, "TransitionFadeDown"},
                      NavigationRow{TilesFadeTowardTopRight, "TransitionFadeTR"}, NavigationRow{RowsFadeUpward, "TransitionFadeUp"},
                      NavigationRow{FlipDiagonal, "TransitionFlipAngular"}, NavigationRow{FlipHorizontal, "TransitionFlipX"},
                      NavigationRow{FlipVertical, "TransitionFlipY"}, NavigationRow{JumpZoom, "TransitionJumpZoom"},
                      NavigationRow{MoveInFromBottom, "TransitionMoveInB"}, NavigationRow{MoveInFromLeft, "TransitionMoveInL"},
                      NavigationRow{MoveInFromRight, "TransitionMoveInR"}, NavigationRow{MoveInFromTop, "TransitionMoveInT"},
                      NavigationRow{PageTurn, "TransitionPageTurn"}, NavigationRow{ProgressPlain, "TransitionProgress"},
                      NavigationRow{ProgressHorizontal, "TransitionProgressHorizontal"},
                      NavigationRow{ProgressInOut, "TransitionProgressInOut"}, NavigationRow{ProgressOutIn, "TransitionProgressOutIn"},
                      NavigationRow{RadialCounterClockwise, "TransitionProgressRadialCCW"},
                      NavigationRow{RadialClockwise, "TransitionProgressRadialCW"},
                      NavigationRow{ProgressVertical, "TransitionProgressVertical"}, NavigationRow{RotoZoom, "TransitionRotoZoom"},
                      NavigationRow{ShrinkGrow, "TransitionShrinkGrow"}, NavigationRow{SlideInFromBottom, "TransitionSlideInB"},
                      NavigationRow{SlideInFromLeft, "TransitionSlideInL"}, NavigationRow{SlideInFromRight, "TransitionSlideInR"},
                      NavigationRow{SlideInFromTop, "TransitionSlideInT"}, NavigationRow{SplitColumns, "TransitionSplitCols"},
                      NavigationRow{MoxTransition::SplitRows, "TransitionSplitRows"}, NavigationRow{MoxTransition::TurnOffTiles, "TransitionTurnOffTiles"},
                      NavigationRow{ZoomFlipDiagonal, "TransitionZoomFlipAngular"},
                      NavigationRow{ZoomFlipHorizontal, "TransitionZoomFlipX"}, NavigationRow{ZoomFlipVertical, "TransitionZoomFlipY"}),
    [](const ::testing::TestParamInfo<NavigationRow>& info) { return std::string(info.param.kind + 10); });

using NavigationTest = toolkittest::ToolkitTest;

TEST_F(NavigationTest, AValuePastTheTableChangesNothing) {
    Scene* before = Director::instance().getRunningScene();
    // The table above has 34 rows; 34 is taken as the first value past it, 35 lies one further,
    // and -1 lies before it.
    for (int value : {34, 35, -1}) {
        Scene* next = newScene();
        // The test's own reference keeps the scene alive after the refused call, so refCount() can
        // still be read below.
        next->retain();
        stage::Trace::clearCaptured();
        MoxNavigation::presentView(next, MoxTransition(value), 0.5f);
        EXPECT_EQ(Director::instance().getNextScene(), nullptr) << value;
        seconds(1);
        EXPECT_EQ(Director::instance().getRunningScene(), before) << value;
        // The 1 is the reference from retain(); a higher count would mean that something still
        // holds the refused scene.
        EXPECT_EQ(next->refCount(), 1) << value << ": the scene went with the frame's unowned objects";
        EXPECT_EQ(traced(R"("ev":"transition")") + traced(R"("ev":"scene")"), 0) << value;
        next->release();
    }
}

TEST_F(NavigationTest, WithoutATransitionTheSceneIsReplacedAtOnce) {
    Scene* next = newScene();
    // Drops earlier lines, so that the single scene event counted below can come just from this
    // call.
    stage::Trace::clearCaptured();
    MoxNavigation::presentView(next);
    frames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), next);
    EXPECT_EQ(traced(R"("ev":"transition")"), 0);
    EXPECT_EQ(traced(R"("ev":"scene")"), 1);
}

TEST_F(NavigationTest, StackedScenesComeBackInOrderAndPauseHoldsTheClock) {
    Scene* root = Director::instance().getRunningScene();
    Scene* second = newScene();
    MoxNavigation::pushView(second);
    frames(1);
    MoxNavigation::pushView(newScene());
    frames(1);
    EXPECT_EQ(Director::instance().sceneStackSize(), 3u);
    MoxNavigation::popView();
    frames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), second);
    // Pushes a third scene again, so that going to the root has two scenes to drop and differs
    // from a plain popView().
    MoxNavigation::pushView(newScene());
    frames(1);
    MoxNavigation::popToRootView();
    frames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), root);
    EXPECT_EQ(Director::instance().sceneStackSize(), 1u);

    // Read once the scene changes are done. Five frames while paused must leave it as it is, and
    // one frame after resume() must move it on.
    double clock = Director::instance().totalTime();
    MoxNavigation::pause();
    frames(5);
    EXPECT_DOUBLE_EQ(Director::instance().totalTime(), clock);
    MoxNavigation::resume();
    frames(1);
    EXPECT_GT(Director::instance().totalTime(), clock);
    // Comes last, since the Director counts as ended from here on, without a further frame.
    MoxNavigation::end();
    EXPECT_TRUE(Director::instance().hasEnded());
}

}  // namespace
