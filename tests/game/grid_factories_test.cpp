// Every grid-effect factory makes the effect of its name, which runs its
// time on a node of a running scene and ends without harm.
#include <functional>
#include <string>

#include "engine/scene/sprite.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_grid.h"
#include "toolkit_fixture.h"

using namespace stage;

namespace {

// One row of the table: the name the effect must report and a callable that makes it. The callable
// is stored, not the effect itself, because the rows are built when the tests are registered, and
// each effect should be made inside its test, once the fixture's engine runs.
struct GridCase {
    const char* kind;
    std::function<GridAction*()> make;
};

// Joins the toolkit fixture, which gives the layer, the image and the clock, to one row, so each
// effect runs in a test and an engine set up for it alone.
class GridFactories : public toolkittest::ToolkitTest, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridFactories, MakeTheEffectOfTheirNameAndRunIt) {
    GridAction* effect = GetParam().make();
    ASSERT_NE(effect, nullptr);
    // STREQ compares the characters; a plain EXPECT_EQ would compare the two pointers.
    EXPECT_STREQ(effect->kind(), GetParam().kind);
    // The waits below count on this half second.
    EXPECT_FLOAT_EQ(effect->getDuration(), 0.5f);
    Sprite* s = Sprite::create(image(64, 64));
    s->setPosition(384, 512);
    layer->addChild(s);
    // The effect and StopGrid go in as one sequence, so the sprite counts one running action, not
    // two, until both are done.
    s->runAction(MoxSequence::applyWithTwoActions(effect, StopGrid::create()));
    // At 0.25 s the effect is halfway; the next wait brings the clock to 0.6 s, 0.1 s past its
    // end, so the sequence must be gone.
    seconds(0.25);
    EXPECT_EQ(s->numberOfRunningActions(), 1u);
    seconds(0.35);
    EXPECT_EQ(s->numberOfRunningActions(), 0u);
    EXPECT_TRUE(failedAsserts().empty());
}

// Each factory gets 0.5 as its duration, which the test checks. The kind is also the test's name,
// so it must be unique and hold only letters, digits and underscores. Ripple3D, Twirl and Lens3D
// are given 384, 512, the very point where the sprite stands.
INSTANTIATE_TEST_SUITE_P(
    Table, GridFactories,
    ::testing::Values(
        GridCase{"Shaky3D", [] { return MoxShaky3D::applyShaky3D(0.5f, 8, 6, 4, true); }},
        GridCase{"Waves3D", [] { return MoxWaves3D::applyWaves3D(0.5f, 8, 6, 3, 20); }},
        GridCase{"FlipX3D", [] { return MoxFlipX3D::applyFlipX3D(0.5f); }},
        GridCase{"FlipY3D", [] { return MoxFlipY3D::applyFlipY3D(0.5f); }},
        GridCase{"Ripple3D", [] { return MoxRipple3D::applyRipple3D(0.5f, 8, 6, 384, 512, 200, 4, 30); }},
        GridCase{"Liquid", [] { return MoxLiquid::applyLiquid(0.5f, 8, 6, 3, 10); }},
        GridCase{"Waves", [] { return MoxWaves::applyWaves(0.5f, 8, 6, 3, 10, true, false); }},
        GridCase{"Twirl", [] { return MoxTwirl::applyTwirl(0.5f, 8, 6, 384, 512, 2, 1); }},
        GridCase{"ShakyTiles3D", [] { return MoxShakyTiles3D::applyShakyTiles3D(0.5f, 8, 6, 4, false); }},
        GridCase{"ShatteredTiles3D", [] { return MoxShatteredTiles3D::applyShatteredTiles3D(0.5f, 8, 6, 4, false); }},
        GridCase{"ShuffleTiles", [] { return MoxShuffleTiles::applyShuffleTiles(0.5f, 8, 6, 7); }},
        GridCase{"FadeOutTRTiles", [] { return MoxFadeOutTRTiles::applyFadeOutTRTiles(0.5f, 8, 6); }},
        GridCase{"FadeOutBLTiles", [] { return MoxFadeOutBLTiles::applyFadeOutBLTiles(0.5f, 8, 6); }},
        GridCase{"FadeOutUpTiles", [] { return MoxFadeOutUpTiles::applyFadeOutUpTiles(0.5f, 8, 6); }},
        GridCase{"FadeOutDownTiles", [] { return MoxFadeOutDownTiles::applyFadeOutDownTiles(0.5f, 8, 6); }},
        GridCase{"TurnOffTiles", [] { return MoxTurnOffTiles::applyTurnOffTiles(0.5f, 8, 6); }},
        GridCase{"WavesTiles3D", [] { return MoxWavesTiles3D::applyWavesTiles3D(0.5f, 8, 6, 2, 20); }},
        GridCase{"JumpTiles3D", [] { return MoxJumpTiles3D::applyJumpTiles3D(0.5f, 8, 6, 2, 20); }},
        GridCase{"SplitRows", [] { return MoxSplitRows::applySplitRows(0.5f, 5); }},
        GridCase{"SplitCols", [] { return MoxSplitCols::applySplitCols(0.5f, 5); }},
        GridCase{"Lens3D", [] { return MoxLens3D::applyLens3D(0.5f, 8, 6, 384, 512, 150); }}),
    [](const auto& info) { return std::string(info.param.kind); });

}  // namespace
