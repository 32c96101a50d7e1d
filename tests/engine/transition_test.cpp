// Scene transitions: both scenes run while they draw, the lifecycle hooks
// come at the edges, input is held back, traces, and scene changes asked for
// in the middle of one. Grid shapes and grid effects on nodes.

#include <cmath>
#include <string>
#include <vector>

#include "engine/actions/interval_actions.h"
#include "engine/base/random.h"
#include "engine/grid/grid_actions.h"
#include "engine/grid/grid_shapes.h"
#include "engine/scene/sprite.h"
#include "engine/transitions/transitions.h"
#include "fixture.h"

namespace {

using namespace stage;
using Log = std::vector<std::string>;

// A layer that counts its timer's calls and logs its hooks, touches and
// back key under its name.
class SceneProbe : public Layer {
public:
    // The probe does the work of a create(): it runs init() and hands itself to the autorelease
    // pool, so a plain new needs no matching release and a parent must take it in to keep it
    // alive.
    SceneProbe(std::string name, Log* log) : name_(std::move(name)), log_(log) {
        init();
        autorelease();
        setTouchEnabled(true);
        setKeypadEnabled(true);
        schedule(schedule_selector(SceneProbe::tick));
    }
    // Returns the probe's own name, which is what lets the trace tests look for "New" or "Home" in
    // the "to" and "name" fields.
    const char* kind() const override { return name_.c_str(); }
    void tick(float) { ++ticks; }
    void onEnter() override {
        Layer::onEnter();
        log_->push_back(name_ + " enter");
    }
    void onEnterTransitionDidFinish() override {
        Layer::onEnterTransitionDidFinish();
        log_->push_back(name_ + " entered");
    }
    void onExitTransitionDidStart() override {
        Layer::onExitTransitionDidStart();
        log_->push_back(name_ + " leaving");
    }
    void onExit() override {
        Layer::onExit();
        log_->push_back(name_ + " exit");
    }
    void touchesBegan(const TouchSet&) override { log_->push_back(name_ + " touch"); }
    // The scene change is asked for from inside the input handler, the case where a key press and
    // the end of a transition can meet in one frame.
    void keyBackClicked() override {
        log_->push_back(name_ + " back");
        if (onBack) Director::instance().replaceScene(onBack);
    }

    int ticks = 0;
    // A plain pointer with no retain of its own; the test that sets it has to keep the scene alive
    // until the key arrives.
    Scene* onBack = nullptr;

private:
    std::string name_;
    // Borrowed from the fixture and shared by all its probes, so the order of lines across scenes
    // can be compared; it must outlive the last hook.
    Log* log_;
};

class TransitionTest : public stagetest::EngineTest {
protected:
    // Runs one frame with the old scene so that its own entry is over, then empties the log and
    // the trace. What a test finds in them afterwards comes from its own steps.
    void SetUp() override {
        EngineTest::SetUp();
        oldLayer = new SceneProbe("Old", &log);
        Scene* s = Scene::create();
        s->addChild(oldLayer);
        Director::instance().runWithScene(s);
        frames(1);
        log.clear();
        Trace::clearCaptured();
    }
    // A new scene with its probe layer.
    Scene* probeScene(const char* name, SceneProbe** layer) {
        // Nothing here retains the scene or the probe: pass the scene to the director at once, or
        // retain it if it has to wait through frames.
        Scene* s = Scene::create();
        *layer = new SceneProbe(name, &log);
        s->addChild(*layer);
        return s;
    }
    // Starts a half-second move-in of a new scene "New".
    void startMoveIn() {
        // At 60 frames a second the half second is 30 frames, the number that the frame counts in
        // these tests are chosen around. The frame that follows lets the change take effect, so
        // the hooks of the start have run on return.
        Director::instance().replaceScene(TransitionMoveInL::create(0.5f, probeScene("New", &newLayer)));
        frames(1);
    }
    // Counts trace lines that contain the text, so a line holding it twice still counts once.
    int traced(const std::string& needle) const {
        int n = 0;
        for (const auto& line : Trace::captured())
            if (line.find(needle) != std::string::npos) ++n;
        return n;
    }
    Scene* running() const { return Director::instance().getRunningScene(); }

    Log log;
    SceneProbe* oldLayer = nullptr;
    SceneProbe* newLayer = nullptr;
};

TEST_F(TransitionTest, BothScenesRunUntilTheEndThenOnlyTheNewOne) {
    startMoveIn();
    Sprite* mover = Sprite::create();
    newLayer->addChild(mover);
    mover->runAction(MoveBy::create(1.f, Vec2(60, 0)));
    // The old layer has been ticking since SetUp, so its count is compared with this starting
    // value, while the new layer's can be compared with a plain number.
    int oldAtStart = oldLayer->ticks;
    frames(15);
    EXPECT_EQ(newLayer->ticks, 15) << "the incoming scene's timers run from the start";
    EXPECT_EQ(oldLayer->ticks, oldAtStart + 15) << "the outgoing scene's timers keep running";
    // 60 points in one second is 1 point a frame, so 15 frames give about 15.
    EXPECT_NEAR(mover->getPositionX(), 15.f, 0.5f) << "actions of the incoming scene run";
    // During the change the running scene is the transition itself, not the new scene; the new one
    // takes its place only at the end.
    EXPECT_NE(dynamic_cast<TransitionScene*>(running()), nullptr);

    oldLayer->retain();  // to look at it after it has gone
    // 15 and 20 frames make 35, just past the 30 of the transition.
    frames(20);
    EXPECT_EQ(running(), newLayer->getParent());
    int oldAtEnd = oldLayer->ticks;
    frames(10);
    EXPECT_EQ(oldLayer->ticks, oldAtEnd) << "the old scene is gone for good";
    EXPECT_FALSE(oldLayer->isRunning());
    // 15, 20 and 10 frames: the count has no gap or double tick where the new scene takes over
    // from the transition.
    EXPECT_EQ(newLayer->ticks, 45);
    // Balances the retain above; without it the old layer would leak into the following tests.
    oldLayer->release();
}

TEST_F(TransitionTest, HooksComeAtTheEdges) {
    startMoveIn();
    // The outgoing scene is told first, and "New entered" is still absent because it belongs to
    // the end.
    EXPECT_EQ(log, (Log{"Old leaving", "New enter"}));
    // Frame 20 is inside the 30, so no hook may come; the 15 frames after it cross the end.
    frames(20);
    EXPECT_EQ(log.size(), 2u);
    frames(15);
    EXPECT_EQ(log, (Log{"Old leaving", "New enter", "Old exit", "New entered"}));
}

TEST_F(TransitionTest, TouchesReachNeitherSceneAndTheBackKeyGoesToTheNewOne) {
    startMoveIn();
    tap(300, 300);
    // Input is queued and handed out by the next frame, so the log can be checked only after
    // frames(1).
    Director::instance().queueInput({InputEvent::BackKey, 0, {}});
    frames(1);
    EXPECT_EQ(log, (Log{"Old leaving", "New enter", "New back"}));
    // Well past the end of the transition; the log is then emptied so that only the second tap can
    // fill it.
    frames(40);
    log.clear();
    tap(300, 300);
    EXPECT_EQ(log, (Log{"New touch"})) << "touches come back once the transition is over";
}

TEST_F(TransitionTest, TracesTheTransitionAtTheStartAndTheSceneAtTheEnd) {
    startMoveIn();
    EXPECT_EQ(traced(R"("ev":"transition")"), 1);
    EXPECT_EQ(traced(R"("kind":"TransitionMoveInL")"), 1);
    EXPECT_EQ(traced(R"("to":"New")"), 1);
    // A "scene" line is written only when the new scene has really taken over, so a reader of the
    // trace can tell the start of a change from its completion.
    EXPECT_EQ(traced(R"("ev":"scene")"), 0);
    frames(40);
    EXPECT_EQ(traced(R"("ev":"scene")"), 1);
    EXPECT_EQ(traced(R"("name":"New")"), 1);
}

TEST_F(TransitionTest, AScenePresentedMidWayReplacesBothScenes) {
    startMoveIn();
    frames(10);
    SceneProbe* third = nullptr;
    // Keeps the layer readable after its scene has been dropped, for the isRunning and tick checks
    // below.
    newLayer->retain();
    // This comes 10 frames into the 30, so the move-in is cut short and never reaches its own end.
    Director::instance().replaceScene(probeScene("Third", &third));
    frames(60);
    EXPECT_EQ(running(), third->getParent());
    EXPECT_FALSE(newLayer->isRunning()) << "the unfinished incoming scene leaves too";
    int ticks = newLayer->ticks;
    frames(5);
    EXPECT_EQ(ticks, newLayer->ticks);
    // Both halves of the broken transition are closed before the third scene enters. "New entered"
    // is missing because that hook comes only from a finished transition, yet "New leaving" and
    // "New exit" still come.
    EXPECT_EQ(log, (Log{"Old leaving", "New enter", "Old exit", "New leaving", "New exit", "Third enter",
                        "Third entered"}));
    newLayer->release();
}

TEST_F(TransitionTest, ASceneChangeFromTheBackKeyIsNotUndoneByTheEnd) {
    startMoveIn();
    SceneProbe* home = nullptr;
    Scene* homeScene = probeScene("Home", &home);
    // onBack holds no reference, and the scene has to survive the frames before the key is
    // delivered.
    homeScene->retain();
    newLayer->onBack = homeScene;
    frames(29);  // the key arrives in the frame the time runs out
    Director::instance().queueInput({InputEvent::BackKey, 0, {}});
    frames(20);
    // If the ending transition presented its own target after the key's request, "New" would be
    // running here instead.
    EXPECT_EQ(running(), homeScene);
    EXPECT_EQ(traced(R"("name":"Home")"), 1);
    homeScene->release();
}

TEST_F(TransitionTest, ATransitionStartedDuringAnotherEndsOnItsOwnScene) {
    startMoveIn();
    frames(10);
    SceneProbe* third = nullptr;
    // The second transition starts while the first is itself the running scene.
    Director::instance().replaceScene(TransitionCrossFade::create(0.5f, probeScene("Third", &third)));
    frames(60);
    EXPECT_EQ(running(), third->getParent());
    // One line for two transitions: the interrupted move-in never reports "New" as presented.
    EXPECT_EQ(traced(R"("ev":"scene")"), 1);
    EXPECT_EQ(log.back(), "Third entered");
    // A few more frames show that nothing left of the first transition brings its scene back
    // later.
    frames(5);
    EXPECT_EQ(running(), third->getParent());
}

TEST_F(TransitionTest, TheRunningSceneOrNoSceneMakesNoTransition) {
    // create answers null when there is nothing to change to, so callers must check the result
    // before handing it to the director.
    EXPECT_EQ(TransitionFade::create(1.f, running()), nullptr);
    EXPECT_EQ(TransitionFade::create(1.f, nullptr), nullptr);
}

// --- grid shapes ----------------------------------------------------------------

const Size kArea(768, 1024);

// The two tiles lie at opposite ends of the wave's path: at time 0.4 the early one must be more
// than half gone while the late one is still untouched.
struct WaveCase {
    gridshape::Wave wave;
    int firstI, firstJ;  // a tile that goes early
    int lastI, lastJ;    // a tile that goes late
};

class FadeWaveTest : public ::testing::TestWithParam<WaveCase> {};

TEST_P(FadeWaveTest, TilesGoFromOneSideToTheOtherAndAllAreGoneAtTheEnd) {
    const WaveCase c = GetParam();
    // Made with new and without autorelease, so the test owns the one reference and releases it at
    // the end.
    TiledGrid3D* g = new TiledGrid3D(12, 16, kArea);
    gridshape::fadeTiles(*g, 0.f, c.wave);
    EXPECT_FLOAT_EQ(g->tile(c.firstI, c.firstJ).alpha, 1.f);
    gridshape::fadeTiles(*g, 0.4f, c.wave);
    EXPECT_LT(g->tile(c.firstI, c.firstJ).alpha, 0.5f);
    EXPECT_FLOAT_EQ(g->tile(c.lastI, c.lastJ).alpha, 1.f);
    // The wave must have passed over the last tile by time 1, with no remainder left showing.
    gridshape::fadeTiles(*g, 1.f, c.wave);
    for (int k = 0; k < g->tileCount(); ++k) EXPECT_FLOAT_EQ(g->tileAt(k).alpha, 0.f) << k;
    g->release();
}

// The grid is 12 by 16, so the far corner is tile 11, 15. The diagonal waves compare corners; the
// vertical ones compare rows 0 and 15 of the same column, 6.
INSTANTIATE_TEST_SUITE_P(Waves, FadeWaveTest,
                         ::testing::Values(WaveCase{gridshape::Wave::TowardTopRight, 0, 0, 11, 15},
                                           WaveCase{gridshape::Wave::TowardBottomLeft, 11, 15, 0, 0},
                                           WaveCase{gridshape::Wave::Upward, 6, 0, 6, 15},
                                           WaveCase{gridshape::Wave::Downward, 6, 15, 6, 0}));

TEST(GridShapes, SplitStripsLeaveAlternatelyAndTurnOffFollowsItsOrder) {
    // One column of three rows gives full-width strips. Halfway, each has gone half of 768, that
    // is 384: rows 0 and 2 to the right, row 1 to the left, with its y unchanged.
    TiledGrid3D* rows = new TiledGrid3D(1, 3, kArea);
    gridshape::splitTiles(*rows, 0.5f, false);
    EXPECT_FLOAT_EQ(rows->tile(0, 0).corner[0].x, 384.f);
    EXPECT_FLOAT_EQ(rows->tile(0, 1).corner[0].x, -384.f);
    EXPECT_FLOAT_EQ(rows->tile(0, 2).corner[0].x, 384.f);
    EXPECT_FLOAT_EQ(rows->tile(0, 1).corner[0].y, rows->original(0, 1).corner[0].y);
    rows->release();

    TiledGrid3D* tiles = new TiledGrid3D(2, 2, kArea);
    // Half of four tiles is two, so the first two entries of the order, 3 and 1, are off and the
    // other two remain on.
    gridshape::turnOffTiles(*tiles, 0.5f, {3, 1, 0, 2});
    EXPECT_EQ(tiles->tileAt(3).alpha, 0.f);
    EXPECT_EQ(tiles->tileAt(1).alpha, 0.f);
    EXPECT_EQ(tiles->tileAt(0).alpha, 1.f);
    EXPECT_EQ(tiles->tileAt(2).alpha, 1.f);
    tiles->release();

    Random::seed(5);
    std::vector<int> a = gridshape::randomOrder(20);
    Random::seed(5);
    EXPECT_EQ(gridshape::randomOrder(20), a) << "the order follows the seed";
    // Sorted, the order must read 0 to 19, so each tile appears exactly once; a repeated index
    // would leave some tile on for good.
    std::vector<int> sorted = a;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < 20; ++k) EXPECT_EQ(sorted[size_t(k)], k);
}

TEST(GridShapes, AHalfTurnMirrorsTheSheetAboutItsAxis) {
    Grid3D* g = new Grid3D(4, 4, kArea);
    // The axis is the vertical through the middle, x 384, so the left edge at x 0 lands on 768 and
    // y stays.
    gridshape::turn(*g, 180.f, {0, 1}, 1.f);
    EXPECT_NEAR(g->vertex(0, 0).x, 768.f, 1e-3);
    EXPECT_NEAR(g->vertex(0, 0).y, 0.f, 1e-3);
    // Each call works from the original sheet, not from the last result: added to the half turn
    // above, this would put the right edge behind the sheet. The edge is 384 from the axis, and
    // the last argument, 0.5, scales its depth to 192.
    gridshape::turn(*g, 90.f, {0, 1}, 0.5f);
    EXPECT_NEAR(g->vertex(4, 2).x, 384.f, 1e-3) << "edge-on";
    EXPECT_NEAR(g->vertex(4, 2).z, 192.f, 1e-3) << "the right edge comes toward the eye";
    g->release();
}

TEST(GridShapes, APageTurnLiftsTheBottomRightCornerFirstAndEndsOffTheArea) {
    Grid3D* g = new Grid3D(8, 8, kArea);
    // At time 0 the sheet is flat. Vertex 8, 0 is the bottom right and 0, 8 the top left, as y
    // runs upward.
    gridshape::pageCurl(*g, 0.f);
    EXPECT_FLOAT_EQ(g->vertex(8, 0).z, 0.f);
    gridshape::pageCurl(*g, 0.2f);
    EXPECT_GT(g->vertex(8, 0).z, 0.f) << "bottom right lifts";
    EXPECT_FLOAT_EQ(g->vertex(0, 8).z, 0.f) << "top left still flat";
    gridshape::pageCurl(*g, 1.f);
    // Lifted vertices appear on screen away from their own x and y, so they are projected through
    // the eye before being compared with the area.
    Perspective eye = Perspective::forArea(kArea);
    // Eight cells have nine vertices along each side, hence the inclusive bound.
    for (int j = 0; j <= 8; ++j) {
        for (int i = 0; i <= 8; ++i) {
            Vec2 p = eye.project(g->vertex(i, j));
            // Gone means past the left edge or above the top at 1024, with half a point of
            // tolerance.
            EXPECT_TRUE(p.x <= 0.5f || p.y >= 1023.5f) << i << "," << j << " still on the area";
        }
    }
    g->release();
}

// --- grid effects on nodes ----------------------------------------------------------

TEST_F(TransitionTest, AnEffectDrawsTheNodeThroughAStandInUntilStopGrid) {
    Node* node = LayerColor::create(Color4B{200, 0, 0, 255}, 100, 100);
    oldLayer->addChild(node);
    node->runAction(FadeOutTRTiles::create(0.5f, 4, 4));
    frames(1);
    NodeGrid* standIn = NodeGrid::standInOf(node);
    ASSERT_NE(standIn, nullptr);
    EXPECT_FALSE(node->isVisible());
    EXPECT_NE(standIn->getGrid(), nullptr);
    // The node is hidden and drawn in two steps: first into an off-screen target, then that
    // target's texture through the grid onto the screen. Both kinds of draw must be seen.
    bool drewIntoTarget = false, drewGrid = false;
    for (const auto& d : renderer->draws) {
        drewIntoTarget |= d.intoTarget;
        drewGrid |= !d.intoTarget && d.texture == "<target>";
    }
    EXPECT_TRUE(drewIntoTarget);
    EXPECT_TRUE(drewGrid);

    // 40 frames outlast the effect's 30. The end of the effect does not bring the node back;
    // StopGrid below does that.
    frames(40);
    for (const auto& d : renderer->draws) EXPECT_NE(d.texture, "<target>") << "every tile has faded out";
    node->runAction(StopGrid::create());
    frames(1);
    EXPECT_TRUE(node->isVisible());
    EXPECT_EQ(NodeGrid::standInOf(node), nullptr);
}

TEST_F(TransitionTest, AnEffectOnANodeGridUsesItAndASecondEffectReusesTheStandIn) {
    NodeGrid* host = NodeGrid::create();
    oldLayer->addChild(host);
    host->runAction(Waves3D::create(1.f, 8, 8, 2, 40));
    frames(1);
    EXPECT_NE(host->getGrid(), nullptr);
    EXPECT_EQ(oldLayer->getChildrenCount(), 1u);

    Sprite* node = Sprite::create();
    oldLayer->addChild(node);
    node->runAction(Shaky3D::create(1.f, 4, 4, 5, false));
    frames(1);
    NodeGrid* first = NodeGrid::standInOf(node);
    node->runAction(TurnOffTiles::create(1.f, 4, 4));
    frames(1);
    EXPECT_EQ(NodeGrid::standInOf(node), first);
    EXPECT_EQ(oldLayer->getChildrenCount(), 3u);
}

}  // namespace
