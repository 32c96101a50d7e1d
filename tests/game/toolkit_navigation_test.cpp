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

Scene* newScene() {
    Scene* s = Scene::create();
    s->addChild(stage::Layer::create());
    return s;
}

int traced(const std::string& needle) {
    int n = 0;
    for (const auto& line : stage::Trace::captured())
        if (line.find(needle) != std::string::npos) ++n;
    return n;
}

struct Row {
    int value;
    const char* kind;
};

class NavigationKinds : public toolkittest::ToolkitTest, public ::testing::WithParamInterface<Row> {};

TEST_P(NavigationKinds, EachValueBuildsTheTransitionOfItsRow) {
    const Row row = GetParam();
    Scene* before = Director::instance().getRunningScene();
    Scene* next = newScene();
    MoxNavigation::presentView(next, MoxTransition(row.value), 0.5f);
    auto* t = dynamic_cast<TransitionScene*>(Director::instance().getNextScene());
    ASSERT_NE(t, nullptr);
    EXPECT_STREQ(t->kind(), row.kind);
    EXPECT_EQ(t->inScene(), next);
    EXPECT_EQ(t->outScene(), before);
    EXPECT_FLOAT_EQ(t->duration(), 0.5f);
    seconds(0.6);
    EXPECT_EQ(Director::instance().getRunningScene(), next);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NavigationKinds,
    ::testing::Values(Row{CrossFade, "TransitionCrossFade"}, Row{FadeThroughColor, "TransitionFade"},
                      Row{TilesFadeTowardBottomLeft, "TransitionFadeBL"}, Row{RowsFadeDownward, "TransitionFadeDown"},
                      Row{TilesFadeTowardTopRight, "TransitionFadeTR"}, Row{RowsFadeUpward, "TransitionFadeUp"},
                      Row{FlipDiagonal, "TransitionFlipAngular"}, Row{FlipHorizontal, "TransitionFlipX"},
                      Row{FlipVertical, "TransitionFlipY"}, Row{JumpZoom, "TransitionJumpZoom"},
                      Row{MoveInFromBottom, "TransitionMoveInB"}, Row{MoveInFromLeft, "TransitionMoveInL"},
                      Row{MoveInFromRight, "TransitionMoveInR"}, Row{MoveInFromTop, "TransitionMoveInT"},
                      Row{PageTurn, "TransitionPageTurn"}, Row{ProgressPlain, "TransitionProgress"},
                      Row{ProgressHorizontal, "TransitionProgressHorizontal"},
                      Row{ProgressInOut, "TransitionProgressInOut"}, Row{ProgressOutIn, "TransitionProgressOutIn"},
                      Row{RadialCounterClockwise, "TransitionProgressRadialCCW"},
                      Row{RadialClockwise, "TransitionProgressRadialCW"},
                      Row{ProgressVertical, "TransitionProgressVertical"}, Row{RotoZoom, "TransitionRotoZoom"},
                      Row{ShrinkGrow, "TransitionShrinkGrow"}, Row{SlideInFromBottom, "TransitionSlideInB"},
                      Row{SlideInFromLeft, "TransitionSlideInL"}, Row{SlideInFromRight, "TransitionSlideInR"},
                      Row{SlideInFromTop, "TransitionSlideInT"}, Row{SplitColumns, "TransitionSplitCols"},
                      Row{SplitRows, "TransitionSplitRows"}, Row{TurnOffTiles, "TransitionTurnOffTiles"},
                      Row{ZoomFlipDiagonal, "TransitionZoomFlipAngular"},
                      Row{ZoomFlipHorizontal, "TransitionZoomFlipX"}, Row{ZoomFlipVertical, "TransitionZoomFlipY"}),
    [](const ::testing::TestParamInfo<Row>& info) { return std::string(info.param.kind + 10); });

using NavigationTest = toolkittest::ToolkitTest;

TEST_F(NavigationTest, AValuePastTheTableChangesNothing) {
    Scene* before = Director::instance().getRunningScene();
    for (int value : {34, 35, -1}) {
        Scene* next = newScene();
        next->retain();
        stage::Trace::clearCaptured();
        MoxNavigation::presentView(next, MoxTransition(value), 0.5f);
        EXPECT_EQ(Director::instance().getNextScene(), nullptr) << value;
        seconds(1);
        EXPECT_EQ(Director::instance().getRunningScene(), before) << value;
        EXPECT_EQ(next->refCount(), 1) << value << ": the scene went with the frame's unowned objects";
        EXPECT_EQ(traced(R"("ev":"transition")") + traced(R"("ev":"scene")"), 0) << value;
        next->release();
    }
}

TEST_F(NavigationTest, WithoutATransitionTheSceneIsReplacedAtOnce) {
    Scene* next = newScene();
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
    MoxNavigation::pushView(newScene());
    frames(1);
    MoxNavigation::popToRootView();
    frames(1);
    EXPECT_EQ(Director::instance().getRunningScene(), root);
    EXPECT_EQ(Director::instance().sceneStackSize(), 1u);

    double clock = Director::instance().totalTime();
    MoxNavigation::pause();
    frames(5);
    EXPECT_DOUBLE_EQ(Director::instance().totalTime(), clock);
    MoxNavigation::resume();
    frames(1);
    EXPECT_GT(Director::instance().totalTime(), clock);
    MoxNavigation::end();
    EXPECT_TRUE(Director::instance().hasEnded());
}

}  // namespace
