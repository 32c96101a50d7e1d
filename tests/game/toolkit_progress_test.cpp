// The multi-state gauge: which state a percentage selects, which image shows,
// and the ready vertical bar that fills from the bottom.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/texture_cache.h"
#include "game/toolkit/mox_progress.h"
#include "toolkit_fixture.h"

using namespace stage;

namespace {

// Checks how a gauge with several states turns a percentage into a state and an image, and how the
// ready-made vertical bar is drawn and owned. A state is a range with an image file, and its key
// is its place in the order of adding. The table-driven test adds a case's states, sends its
// percentages in sequence and compares key, image, opacity and range after each one. The sequence
// matters, because the state reached so far has its own range tested first. The bar tests measure
// the filled polygon in window coordinates and count live objects.
class MoxGaugeTest : public toolkittest::ToolkitTest {};

TEST_F(MoxGaugeTest, AnEmptyGaugeHasNoState) {
    auto* gauge = new MoxProgressTimerMulti();
    gauge->autorelease();
    EXPECT_EQ(gauge->currentStateKey(), -1);
    EXPECT_EQ(gauge->currentMinimum(), -1.f);
    EXPECT_EQ(gauge->currentMaximum(), -1.f);
    EXPECT_TRUE(gauge->states().empty());
    // The percentage is stored even though there is no range to match it; key -1 goes on meaning
    // "no state" and no image appears.
    gauge->setPercentage(40);
    EXPECT_EQ(gauge->currentStateKey(), -1);
    EXPECT_EQ(gauge->getPercentage(), 40.f);
    EXPECT_EQ(gauge->getSprite(), nullptr);
}

struct StateSpec {
    float min, max;
    const char* file;
    int opacity;  // < 0: the variant without opacity
};

struct ProgressStep {
    float percent;
    int key;           // the current state after it
    const char* file;  // the image shown
    int opacity;       // and its opacity
};

struct GaugeCase {
    const char* name;
    std::vector<StateSpec> states;
    ProgressStep initial;  // percent unused
    std::vector<ProgressStep> steps;
};

// GoogleTest picks this overload up by name when it prints a parameter, so a failure shows the
// case's name instead of raw bytes.
void PrintTo(const GaugeCase& c, std::ostream* os) { *os << c.name; }

class MoxGaugeStates : public MoxGaugeTest, public ::testing::WithParamInterface<GaugeCase> {};

TEST_P(MoxGaugeStates, SelectTheStateAndItsImage) {
    const GaugeCase& c = GetParam();
    auto* gauge = new MoxProgressTimerMulti();
    gauge->autorelease();
    layer->addChild(gauge);
    for (const StateSpec& s : c.states) {
        image(8, 8, s.file);
        if (s.opacity < 0)
            gauge->addState(s.min, s.max, s.file);
        else
            gauge->addState(s.min, s.max, s.file, s.opacity);
    }
    auto check = [&](const ProgressStep& want, const std::string& when) {
        EXPECT_EQ(gauge->currentStateKey(), want.key) << when;
        // ASSERT_NE returns from this lambda alone: it keeps the next two lines from using a null
        // sprite, while the caller's loop still runs the remaining steps.
        ASSERT_NE(gauge->getSprite(), nullptr) << when;
        EXPECT_EQ(gauge->getSprite()->describeFile(), want.file) << when;
        EXPECT_EQ(int(gauge->getSprite()->getOpacity()), want.opacity) << when;
    };
    check(c.initial, "before any percentage");
    for (const ProgressStep& s : c.steps) {
        gauge->setPercentage(s.percent);
        std::string when = "after " + std::to_string(s.percent);
        check(s, when);
        // The stored value is clamped, but the state is chosen from the raw one. With -5 the gauge
        // reports 0 and yet stays in state 1 (50 to 100), where a clamped 0 would have selected
        // state 0.
        EXPECT_EQ(gauge->getPercentage(), std::clamp(s.percent, 0.f, 100.f)) << when;
        const ProgressStates& current = gauge->states().at(gauge->currentStateKey());
        EXPECT_EQ(gauge->currentMinimum(), current.minimum) << when;
        EXPECT_EQ(gauge->currentMaximum(), current.maximum) << when;
    }
}

// Both ends of a range count as inside, so 50 fits both halves and the current state decides: 50
// gives key 0 when coming from 0, and key 1 when coming from 75. If the current range fails, the
// highest matching key wins; if none matches, the state stays. An image is replaced when the state
// changes, so 25 leaves the first image at opacity 255 and the 128 appears after 75 and then 20.
// Opacity 300 becomes 300 - 256 = 44.
INSTANTIATE_TEST_SUITE_P(
    Table, MoxGaugeStates,
    ::testing::Values(
        GaugeCase{"two halves: the current range is tested first",
                  {{0, 50, "low.png", -1}, {50, 100, "high.png", -1}},
                  {0, 0, "low.png", 255},
                  {{50, 0, "low.png", 255},
                   {75, 1, "high.png", 255},
                   {50, 1, "high.png", 255},
                   {20, 0, "low.png", 255},
                   {75, 1, "high.png", 255},
                   {120, 1, "high.png", 255},
                   {-5, 1, "high.png", 255}}},
        GaugeCase{"overlapping ranges: the last matching key wins",
                  {{80, 100, "top.png", -1}, {0, 100, "all.png", -1}, {40, 60, "mid.png", -1},
                   {50, 70, "upper.png", -1}},
                  {0, 0, "top.png", 255},
                  {{55, 3, "upper.png", 255}, {45, 2, "mid.png", 255}, {30, 1, "all.png", 255}}},
        GaugeCase{"the first state's own image, with its opacity, shows once selected anew",
                  {{0, 50, "low.png", 128}, {50, 100, "high.png", -1}},
                  {0, 0, "low.png", 255},
                  {{25, 0, "low.png", 255}, {75, 1, "high.png", 255}, {20, 0, "low.png", 128}}},
        GaugeCase{"opacity keeps its low byte",
                  {{0, 50, "low.png", 255}, {50, 100, "high.png", 300}},
                  {0, 0, "low.png", 255},
                  {{75, 1, "high.png", 44}}},
        GaugeCase{"a single state keeps the fresh image for good",
                  {{0, 100, "low.png", 128}},
                  {0, 0, "low.png", 255},
                  {{30, 0, "low.png", 255}, {130, 0, "low.png", 255}, {60, 0, "low.png", 255}}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MoxGaugeTest, ProgressActionsLeaveTheStateAlone) {
    auto* gauge = new MoxProgressTimerMulti();
    gauge->autorelease();
    layer->addChild(gauge);
    gauge->addState(0, 50, image(8, 8, "low.png"));
    gauge->addState(50, 100, image(8, 8, "high.png"));
    // The qualified name bypasses the gauge's own setPercentage, which is where a state would be
    // chosen. So 90 is stored while key 0 (0 to 50) stays current.
    gauge->ProgressTimer::setPercentage(90);  // what a timed progress action does
    EXPECT_EQ(gauge->currentStateKey(), 0);
    EXPECT_EQ(gauge->getPercentage(), 90.f);
}

TEST_F(MoxGaugeTest, TheBarFillsFromTheBottom) {
    std::string file = image(40, 10, "bar.png");  // a horizontal bar
    MoxProgressTimerMulti* bar = MoxProgressBar::addProgressBar(file, 0, 100, 30, Vec2(200, 300));
    layer->addChild(bar);
    EXPECT_EQ(bar->getType(), ProgressTimer::Type::Bar);
    EXPECT_EQ(bar->getPercentage(), 30.f);
    EXPECT_EQ(bar->currentStateKey(), 0);

    // The filled part, in window coordinates.
    auto bounds = [&](const std::vector<Vec2>& unit) {
        // The limits start inverted and far out, so the first point replaces all four.
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (Vec2 u : unit) {
            // Polygon points run from 0 to 1 across the image, so they are scaled to its 40 x 10
            // size before the node's own rotation and position are applied.
            Vec2 w = bar->convertToWorldSpace(Vec2(u.x * 40, u.y * 10));
            x0 = std::min(x0, w.x), x1 = std::max(x1, w.x), y0 = std::min(y0, w.y), y1 = std::max(y1, w.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    };
    Rect whole = bounds({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    Rect filled = bounds(bar->shownPolygon());
    EXPECT_NEAR(whole.origin.x, 195, 1e-3);
    EXPECT_NEAR(whole.size.width, 10, 1e-3);  // standing upright
    EXPECT_NEAR(whole.origin.y, 280, 1e-3);
    EXPECT_NEAR(whole.size.height, 40, 1e-3);
    EXPECT_NEAR(filled.origin.x, whole.origin.x, 1e-3);
    EXPECT_NEAR(filled.size.width, whole.size.width, 1e-3);
    EXPECT_NEAR(filled.origin.y, whole.origin.y, 1e-3);  // from the bottom
    EXPECT_NEAR(filled.size.height, 12, 1e-3);           // 30 % of 40
}

TEST_F(MoxGaugeTest, TheBarBelongsToItsParent) {
    std::string file = image(40, 10, "bar.png");
    // Loading the texture first keeps the cache's lasting objects out of the count; otherwise the
    // final comparison would see them as left over.
    TextureCache::instance().addImage(file);
    long before = Ref::liveObjects();
    MoxProgressTimerMulti* bar = MoxProgressBar::addProgressBar(file, 0, 100, 30, Vec2(200, 300));
    layer->addChild(bar);
    // The frame lets the autorelease pool drop its reference, which leaves the parent's as the
    // single one.
    frames(1);
    EXPECT_EQ(bar->refCount(), 1);
    bar->removeFromParent();
    frames(1);
    EXPECT_EQ(Ref::liveObjects(), before);
}

}  // namespace
