// The paging scroll: layout, drags, flicks and spring-back, tap versus drag,
// the band, the switches and the locks.
#include <cmath>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "game/app/globals.h"
#include "game/toolkit/mox_scroll.h"
#include "game/toolkit/mox_values.h"
#include "toolkit_fixture.h"

using namespace stage;

namespace {

// Fifteen items 100 x 80 with padding 10 in a row at y = 50: half length
// (15 * 100 + 15 * 10) / 2 = 825, the start at x = 825, the far end at
// 768 - 825 = -57. Item k (from 1) stands at x = 55 + 110 (k - 1) at the
// start; the band is 10 < y < 90 for drags, -30 < y < 130 for flicks.
constexpr int kItems = 15;
constexpr float kItemW = 100, kItemH = 80, kPadding = 10, kRowY = 50;
constexpr float kHalf = 825, kStart = 825, kFarEnd = 768 - 825;

// Holds only while the menu stands at its start. Items are 100 + 10 = 110 apart and the first
// centre is at 5 + 50 = 55, so item 2 is at 165 and item 3 at 275. After a drag, the strip's shift
// has to be added by hand.
float itemX(int k) { return 55 + 110.f * float(k - 1); }

// The items' callback target: records the item number (the tag) and where
// the globals said the tap was when it fired.
class ScrollRecorder : public Ref {
public:
    std::vector<int> fired;
    std::vector<Vec2> firedAt;
    // The globals are read inside the callback, so a position stored after the item fired would
    // show up here as the old one.
    void fire(Ref* sender) {
        fired.push_back(static_cast<Node*>(sender)->getTag());
        firedAt.emplace_back(getposX, getposY);
    }
};

class MoxScrollTest : public toolkittest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The tap position lives in globals, which would otherwise carry over from one test to the
        // next.
        splishmoor::resetGlobals();
        image(72, 72, "Icon-72.png");
    }

    // Builds fifteen equal items tagged 1 to 15 and puts the scroll on the test's layer. A row
    // takes only the y of the origin and a column only its x: the other coordinate follows from
    // the strip's length, so the 100 in the default origin appears in none of the expected
    // positions.
    MoxScroll* makeScroll(SlideDirection direction, float w = kItemW, float h = kItemH, Vec2 origin = {100, kRowY}) {
        MoxArray* items = MoxArray::create();
        for (int k = 1; k <= kItems; ++k) {
            MoxButtonImage* item =
                MoxButtonImage::imageAdd(image(int(w), int(h)), image(int(w), int(h)), &rec, menu_selector(ScrollRecorder::fire));
            // Tags count from 1, like the item numbers in itemX() and fetchLock(), while the
            // menu's child list counts from 0.
            item->applyTag(k);
            items->setObject(item);
        }
        MoxScroll* scroll = MoxScroll::create(items, kPadding, origin, direction);
        EXPECT_NE(scroll, nullptr);
        if (scroll) layer->addChild(scroll);
        frames(1);  // in the running scene: it takes touches
        return scroll;
    }

    float menuX(MoxScroll* s) const { return s->fetchMenu()->getPositionX(); }
    float menuY(MoxScroll* s) const { return s->fetchMenu()->getPositionY(); }

    ScrollRecorder rec;
};

// --- layout ---------------------------------------------------------------------------

TEST_F(MoxScrollTest, ARowBeginsAtTheLeftEdgeWithItsMenuAtHalfItsLength) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    EXPECT_EQ(s->fetchCount(), kItems);
    EXPECT_FLOAT_EQ(s->fetchHalfLength(), (15 * kItemW + 15 * kPadding) / 2);
    EXPECT_EQ(s->fetchMenu()->getPosition(), Vec2(kHalf, kRowY));
    EXPECT_EQ(s->startPosition(), Vec2(kStart, kRowY));
    EXPECT_EQ(s->farEndPosition(), Vec2(kFarEnd, kRowY));
    const auto& items = s->fetchMenu()->getChildren();
    ASSERT_EQ(items.size(), size_t(kItems));
    for (int k : {1, 2, 15}) {
        // Converting the zero vector relative to the anchor gives the item's centre in the window.
        // Items 1, 2 and 15 should be at 55, 165 and 55 + 14 * 110 = 1595, the last one far beyond
        // the 768 wide window.
        Vec2 world = items[size_t(k - 1)]->convertToWorldSpaceAR(Vec2());
        EXPECT_FLOAT_EQ(world.x, itemX(k)) << "item " << k;
        EXPECT_FLOAT_EQ(world.y, kRowY) << "item " << k;
    }
    // Every item carries a hidden lock icon at its centre, over it.
    for (int k = 1; k <= kItems; ++k) {
        MoxButtonImage* lock = s->fetchLock(k);
        ASSERT_NE(lock, nullptr);
        EXPECT_EQ(lock->getParent(), items[size_t(k - 1)]);
        EXPECT_EQ(lock->getPosition(), Vec2(kItemW / 2, kItemH / 2));
        EXPECT_EQ(lock->getZOrder(), 10);
        EXPECT_FALSE(lock->isVisible());
    }
}

TEST_F(MoxScrollTest, AColumnBeginsAtTheTopEdge) {
    MoxScroll* s = makeScroll(SlideVertical, 80, 60, {200, 0});
    // Half of 15 * (60 + 10) = 1050. A column hangs from the top edge at 1024, so its menu starts
    // at 1024 - 525 = 499 and the first item's centre is at 1024 - 5 - 30 = 989. At the far end
    // the menu stands at 525, with the column's lower end at 0.
    float half = (15 * 60 + 15 * kPadding) / 2;  // 525
    EXPECT_EQ(s->fetchMenu()->getPosition(), Vec2(200, 1024 - half));
    Vec2 first = s->fetchMenu()->getChildren()[0]->convertToWorldSpaceAR(Vec2());
    EXPECT_FLOAT_EQ(first.y, 1024 - kPadding / 2 - 30);
    EXPECT_EQ(s->farEndPosition(), Vec2(200, half));
}

// A null array, an empty one and one without a single menu item all give nullptr, so callers have
// to test the result before adding it to a parent.
TEST_F(MoxScrollTest, NothingToScrollMakesNoScroll) {
    EXPECT_EQ(MoxScroll::create(nullptr, 10, {100, 50}, SlideHorizontal), nullptr);
    EXPECT_EQ(MoxScroll::create(MoxArray::create(), 10, {100, 50}, SlideHorizontal), nullptr);
    EXPECT_EQ(MoxScroll::create(MoxArray::setObjects(MoxString::string("no item"), nullptr), 10, {100, 50},
                                SlideHorizontal),
              nullptr);
}

TEST_F(MoxScrollTest, ADirectionWithoutALayoutAddsNoMenu) {
    MoxArray* items = MoxArray::setObjects(MoxButtonImage::imageAdd(image(100, 80), image(100, 80)), nullptr);
    // The value 2 lies outside the two directions that have a layout. The scroll is still created,
    // but without a menu, so everything below has to cope with a null menu; the calls at the end
    // pass by not crashing.
    MoxScroll* s = MoxScroll::create(items, 10, {100, 50}, static_cast<SlideDirection>(2));
    ASSERT_NE(s, nullptr);
    layer->addChild(s);
    EXPECT_EQ(s->fetchMenu(), nullptr);
    EXPECT_EQ(s->getChildrenCount(), 0u);
    s->moveToNextPage();
    s->applyHidden(true);
    down(100, 50);
    move(50, 50);
    up(50, 50);
}

// --- gestures on a row -------------------------------------------------------------------

struct TouchStep {
    char what;  // 'd' down, 'm' move, 'u' up
    float x, y;
};

// A touch down at (x, y), moves by `step` until it has gone `distance`
// (the last step shorter if need be), then a last step of `last` if not 0,
// and up where it is.
std::vector<TouchStep> dragSteps(float x, float y, float distance, float step, float last = 0) {
    // dragSteps(400, 50, -188, 10, -12) gives a down at 400, eighteen moves of 10, one of 8, one
    // of 12 and an up at 200. The size of the last move decides whether the release glides, which
    // is why it can be set apart from the rest.
    std::vector<TouchStep> s{{'d', x, y}};
    float sign = distance < 0 ? -1.f : 1.f;
    float gone = 0;
    // The small tolerance keeps rounding in the running sum from adding one more, almost empty
    // move, which would then count as the last step and hide the real one.
    while (std::fabs(gone) < std::fabs(distance) - 1e-3f) {
        float d = std::min(std::fabs(step), std::fabs(distance) - std::fabs(gone));
        gone += sign * d;
        s.push_back({'m', x + gone, y});
    }
    if (last != 0) {
        gone += last;
        s.push_back({'m', x + gone, y});
    }
    // The up repeats the last move's position, so it adds no distance of its own to the gesture.
    s.push_back({'u', x + gone, y});
    return s;
}

struct ScrollGestureCase {
    const char* name;
    bool fromFarEnd;
    std::vector<TouchStep> steps;
    // One frame of the release move has already run when this is compared, so the check allows 40
    // % of that move's length: a glide of 36 may be off by 14.41. Where no release move follows,
    // both values are equal and the tolerance shrinks to 0.01.
    float menuXAtRelease;  // where the last up leaves it
    float menuXAfter;      // after every move has ended
    std::vector<int> fired;
};

void PrintTo(const ScrollGestureCase& c, std::ostream* os) { *os << c.name; }

class MoxScrollGesture : public MoxScrollTest, public ::testing::WithParamInterface<ScrollGestureCase> {};

TEST_P(MoxScrollGesture, MovesTheStripAndFiresAsATapOnly) {
    const ScrollGestureCase& c = GetParam();
    MoxScroll* s = makeScroll(SlideHorizontal);
    if (c.fromFarEnd) {
        // A single page move is enough to reach the far end from the start; the case then expects
        // the menu at -57 - 50 = -107 on release. The wait lets that move finish, so the drag
        // begins from rest.
        s->moveToNextPage();
        seconds(0.2);
    }
    float at = menuX(s);
    for (const TouchStep& st : c.steps) {
        if (st.what == 'd') down(st.x, st.y);
        if (st.what == 'm') move(st.x, st.y);
        if (st.what == 'u') up(st.x, st.y);
    }
    // The up ran one frame: a release move has just begun.
    EXPECT_NEAR(menuX(s), c.menuXAtRelease, std::fabs(c.menuXAfter - c.menuXAtRelease) * 0.4f + 0.01f) << "from " << at;
    // Longer than either release move, 0.1 s for a spring-back and 0.2 s for a glide, so the strip
    // is at rest when its final place is compared.
    seconds(0.3);
    EXPECT_FLOAT_EQ(menuX(s), c.menuXAfter);
    EXPECT_FLOAT_EQ(menuY(s), kRowY);
    EXPECT_EQ(rec.fired, c.fired);
    // A press highlights its item, and the highlight has to be gone afterwards, whether the touch
    // ended as a tap or as a drag.
    for (Node* item : s->fetchMenu()->getChildren()) EXPECT_FALSE(static_cast<MenuItem*>(item)->isSelected());
    EXPECT_TRUE(failedAsserts().empty());
}

// A last step longer than 10 glides three times that step: 12 gives 36, exactly 10 gives nothing.
// Past an end the spring-back wins, so the case that returns by +35 and ends at 5 right of the
// start goes to 825 and does not glide. A finger outside the drag band moves nothing, but its last
// x inside is kept: from 380, out at 360, back at 340, the strip catches up by 40, and that step
// glides 120 more, to 825 - 60 - 120 = 645.
INSTANTIATE_TEST_SUITE_P(
    Table, MoxScrollGesture,
    ::testing::Values(
        ScrollGestureCase{"a tap fires its item", false, {{'d', itemX(2), kRowY}, {'u', itemX(2), kRowY}}, kStart, kStart,
                    {2}},
        ScrollGestureCase{"a slow drag of 200 left stays where it is let go", false, dragSteps(400, kRowY, -200, 10),
                    kStart - 200, kStart - 200, {}},
        ScrollGestureCase{"a last step of 12 glides 36 further", false, dragSteps(400, kRowY, -188, 10, -12), kStart - 200,
                    kStart - 236, {}},
        ScrollGestureCase{"a flick just outside the drag band still glides", false,
                    {{'d', 400, kRowY}, {'m', 380, kRowY}, {'m', 350, kRowY}, {'m', 338, 100}, {'u', 338, 100}},
                    kStart - 50, kStart - 50 - 36, {}},
        ScrollGestureCase{"a last step of exactly 10 does not glide", false, dragSteps(400, kRowY, -100, 10), kStart - 100,
                    kStart - 100, {}},
        ScrollGestureCase{"pulled right past the start it springs back", false, dragSteps(300, kRowY, 50, 10),
                    kStart + 50, kStart, {}},
        ScrollGestureCase{"pulled left past the far end it springs back", true, dragSteps(300, kRowY, -50, 10),
                    kFarEnd - 50, kFarEnd, {}},
        ScrollGestureCase{"a drag of 14 right fires", false, dragSteps(itemX(2), kRowY, 14, 7), kStart + 14, kStart, {2}},
        ScrollGestureCase{"a drag of 15 right does not", false, dragSteps(itemX(2), kRowY, 15, 5), kStart + 15, kStart, {}},
        ScrollGestureCase{"a drag of 14 left fires", false, dragSteps(itemX(3), kRowY, -14, 7), kStart - 14, kStart - 14,
                    {3}},
        ScrollGestureCase{"a drag of 15 left does not", false, dragSteps(itemX(3), kRowY, -15, 5), kStart - 15,
                    kStart - 15, {}},
        ScrollGestureCase{"out 30 and back to 5 right of the start fires", false,
                    {{'d', itemX(3), kRowY}, {'m', itemX(3) - 30, kRowY}, {'m', itemX(3) + 5, kRowY},
                     {'u', itemX(3) + 5, kRowY}},
                    kStart + 5, kStart, {3}},
        ScrollGestureCase{"right, then back 20 past the start does not fire", false,
                    {{'d', itemX(3), kRowY}, {'m', itemX(3) + 10, kRowY}, {'m', itemX(3), kRowY},
                     {'m', itemX(3) - 10, kRowY}, {'m', itemX(3) - 20, kRowY}, {'u', itemX(3) - 20, kRowY}},
                    kStart - 20, kStart - 20, {}},
        ScrollGestureCase{"a touch above the band moves nothing", false, dragSteps(400, 95, -100, 10), kStart, kStart, {}},
        ScrollGestureCase{"a touch on the band's edge moves nothing", false, dragSteps(400, kRowY + kItemH / 2, -100, 10),
                    kStart, kStart, {}},
        ScrollGestureCase{"a finger that leaves the band drags no more until it is back", false,
                    {{'d', 400, kRowY}, {'m', 380, kRowY}, {'m', 360, 120}, {'m', 340, kRowY}, {'u', 340, kRowY}},
                    kStart - 60, kStart - 60 - 3 * 40, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MoxScrollTest, ReleaseMovesTakeTheirTimes) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    // Spring-back from the start's right: 0.1 s at an even pace.
    for (const TouchStep& st : dragSteps(300, kRowY, 60, 10)) {
        if (st.what == 'd') down(st.x, st.y);
        if (st.what == 'm') move(st.x, st.y);
        if (st.what == 'u') up(st.x, st.y);
    }
    // The up's frame is the move's first: after 3 frames of 6, half way.
    frames(2);
    EXPECT_NEAR(menuX(s), kStart + 30, 0.5f);
    frames(3);
    EXPECT_FLOAT_EQ(menuX(s), kStart);
    // A glide takes 0.2 s and overshoots a little on the way (back-out).
    for (const TouchStep& st : dragSteps(400, kRowY, -88, 10, -12)) {
        if (st.what == 'd') down(st.x, st.y);
        if (st.what == 'm') move(st.x, st.y);
        if (st.what == 'u') up(st.x, st.y);
    }
    // The drag covers 88 + 12 = 100 and the glide adds 3 * 12 = 36, which gives 825 - 136 = 689.
    float target = kStart - 100 - 36;
    float lowest = menuX(s);
    // With the frame inside the up, eleven more complete the 12 frames of 0.2 s. The lowest x is
    // collected on the way, because the overshoot is over by the time the strip settles on its
    // target.
    for (int i = 0; i < 11; ++i) {
        frames(1);
        lowest = std::min(lowest, menuX(s));
    }
    EXPECT_LT(lowest, target);
    EXPECT_FLOAT_EQ(menuX(s), target);
    // Reset: at the start within a frame.
    s->resetPosition();
    frames(1);
    EXPECT_FLOAT_EQ(menuX(s), kStart);
}

TEST_F(MoxScrollTest, APageMoveEndsAGlideThatRuns) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    // The last step of 30 starts a glide of 90 to the left, and the page move asks for the
    // opposite direction while it runs. If both went on together, the strip would miss its start.
    for (const TouchStep& st : dragSteps(400, kRowY, -88, 10, -30)) {
        if (st.what == 'd') down(st.x, st.y);
        if (st.what == 'm') move(st.x, st.y);
        if (st.what == 'u') up(st.x, st.y);
    }
    s->moveToPreviousPage();
    // Outlasts the 0.2 s glide, so any remainder of it would show in the final position.
    seconds(0.4);
    EXPECT_FLOAT_EQ(menuX(s), kStart);
}

// --- a tap and the tap position --------------------------------------------------------

TEST_F(MoxScrollTest, TheTapPositionIsStoredBeforeTheItemFires) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    // Down, move and up use three different points, so the stored position can only match the up.
    // The finger travels 10 in all, less than the 15 that would make it a drag, and stays on item
    // 4, which spans 335 to 435.
    down(itemX(4) - 20, 30);
    move(itemX(4) - 15, 35);
    up(itemX(4) - 10, 40);
    ASSERT_EQ(rec.fired, std::vector<int>{4});
    EXPECT_EQ(rec.firedAt[0], Vec2(itemX(4) - 10, 40));
    EXPECT_EQ(Vec2(getposX, getposY), Vec2(itemX(4) - 10, 40));
    // A drag fires nothing and leaves the globals alone.
    down(itemX(5), kRowY);
    // Moving 40 is well past the tap limit, so the globals must still hold the earlier tap's
    // position afterwards.
    move(itemX(5) - 40, kRowY);
    up(itemX(5) - 40, kRowY);
    EXPECT_EQ(rec.fired.size(), 1u);
    EXPECT_EQ(Vec2(getposX, getposY), Vec2(itemX(4) - 10, 40));
    // Without moves a touch sees the last touch's move: a tap still fires.
    float m = s->fetchMenu()->fetchMovedX();
    // The remembered move x is still 455, from the touch before, so the rule takes the direction
    // as rightward; ended minus began is 0, below 15, and the tap counts. Only the number of calls
    // is checked, because the strip has left its start and item 1 need not be under x = 55.
    tap(itemX(1), kRowY);
    EXPECT_EQ(s->fetchMenu()->fetchMovedX(), m);
    EXPECT_EQ(rec.fired.size(), 2u);
}

// With the last move to the right of the start, a tap needs ended - began < 15; to the left, began
// - ended < 15. Hence 114.9 is a tap and 115 is not. An end on the opposite side always passes:
// for a move to 120 and an end at 50 the difference is -50. If the last move's x equals the start,
// any end is a tap, even 300.
TEST_F(MoxScrollTest, TheTapRuleComparesTheEndWithTheStartInTheDirectionOfTheLastMove) {
    struct Case {
        float began, moved, ended;
        bool tap;
    };
    for (const Case& c : {Case{100, 100, 100, true}, Case{100, 100, 300, true}, Case{100, 120, 114.9f, true},
                          Case{100, 120, 115, false}, Case{100, 120, 50, true}, Case{100, 80, 85.1f, true},
                          Case{100, 80, 85, false}, Case{100, 80, 150, true}})
        EXPECT_EQ(MoxScrollingMenu::isTap(c.began, c.moved, c.ended), c.tap)
            << c.began << " " << c.moved << " " << c.ended;
}

TEST_F(MoxScrollTest, PhasesWithoutATrackedTouchAreFailedAssertions) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    Touch touch(5);
    touch.setTouchInfo(Vec2(itemX(1), kRowY), Vec2(), true);
    // Called on the menu directly, since no down was ever sent for this touch. Each of the three
    // phases has to report one failed assertion and fire no item.
    s->fetchMenu()->touchMoved(&touch);
    s->fetchMenu()->touchEnded(&touch);
    s->fetchMenu()->touchCancelled(&touch);
    EXPECT_EQ(failedAsserts().size(), 3u);
    EXPECT_TRUE(rec.fired.empty());
}

// --- the switches ------------------------------------------------------------------------

TEST_F(MoxScrollTest, SwitchesStopDragsTapsAndReleases) {
    // The two switches block different things. Touch off stops drags and taps but leaves the
    // handling of releases running, so a displaced strip still returns. Scrolling off stops drags
    // and releases but lets the items fire.
    struct Case {
        const char* name;
        bool touchOff, scrollingOff;
        bool drags, taps, springsBack;
    };
    for (const Case& c : {Case{"touch off", true, false, false, false, true},
                          Case{"scrolling off", false, true, false, true, false},
                          Case{"both back on", false, false, true, true, true}}) {
        MoxScroll* s = makeScroll(SlideHorizontal);
        s->touchOff(c.touchOff);
        s->offScrolling(c.scrollingOff);
        // The recorder is shared by all rounds, so an earlier round's tap would make this one look
        // as if it had fired.
        rec.fired.clear();
        tap(itemX(2), kRowY);
        EXPECT_EQ(!rec.fired.empty(), c.taps) << c.name;
        for (const TouchStep& st : dragSteps(400, kRowY, -100, 10)) {
            if (st.what == 'd') down(st.x, st.y);
            if (st.what == 'm') move(st.x, st.y);
            if (st.what == 'u') up(st.x, st.y);
        }
        EXPECT_FLOAT_EQ(menuX(s), c.drags ? kStart - 100 : kStart) << c.name;
        // A strip put past its start by hand: only a release that is
        // handled brings it back.
        s->fetchMenu()->setPositionX(kStart + 40);
        // Far above the items and both bands, so this touch neither drags nor fires; what remains
        // is its release. The strip is 40 past its start and returns only if that release is
        // handled.
        tap(400, 300);
        seconds(0.2);
        EXPECT_FLOAT_EQ(menuX(s), c.springsBack ? kStart : kStart + 40) << c.name;
        // Each round makes its own scroll. A former one left on the layer would take the same
        // touches and fire into the same recorder.
        s->removeFromParent();
    }
}

TEST_F(MoxScrollTest, TouchOffDuringATapDropsItAndTheMenuTakesTheNextOne) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    down(itemX(2), kRowY);
    // Switching off in the middle of a touch must also end the menu's tracking of it. Otherwise
    // the menu would still be waiting for that touch and the tap on item 3 would not get through.
    s->touchOff(true);
    up(itemX(2), kRowY);
    s->touchOff(false);
    EXPECT_TRUE(rec.fired.empty());
    tap(itemX(3), kRowY);
    EXPECT_EQ(rec.fired, std::vector<int>{3});
}

TEST_F(MoxScrollTest, AHiddenStripFiresNothingButStillFollowsDrags) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    // Hiding applies to the menu and not to the scroll itself. That is why items no longer fire
    // while drags still move the strip.
    s->applyHidden(true);
    EXPECT_FALSE(s->fetchMenu()->isVisible());
    EXPECT_TRUE(s->isVisible());
    tap(itemX(2), kRowY);
    EXPECT_TRUE(rec.fired.empty());
    for (const TouchStep& st : dragSteps(400, kRowY, -100, 10)) {
        if (st.what == 'd') down(st.x, st.y);
        if (st.what == 'm') move(st.x, st.y);
        if (st.what == 'u') up(st.x, st.y);
    }
    EXPECT_FLOAT_EQ(menuX(s), kStart - 100);
    s->applyHidden(false);
    // The hidden drag took the strip 100 to the left, so item 3 is now at 275 - 100 = 175.
    tap(itemX(3) - 100, kRowY);
    EXPECT_EQ(rec.fired, std::vector<int>{3});
}

// --- a column ---------------------------------------------------------------------------

TEST_F(MoxScrollTest, AColumnDragsUpAndDownAndSpringsBackAtBothEnds) {
    // 15 items 80 x 60: half length 525, start y = 1024 - 525 = 499, far end 525.
    MoxScroll* s = makeScroll(SlideVertical, 80, 60, {200, 0});
    // The column is 1050 long in a window 1024 high, so the whole travel is 26. The first drag of
    // 20 ends inside it at 519, the second reaches 539 and returns to 525, and the one of -60
    // reaches 465 and returns to 499.
    const float start = 499, farEnd = 525;
    auto drag = [&](float x, float y, float dy, float step) {
        down(x, y);
        float gone = 0;
        // The distance has to be a multiple of the step, as in all the calls below, or the finger
        // would go past it. Steps of 5 and 10 stay at or under the glide limit, so these drags
        // show spring-back alone.
        while (std::fabs(gone) < std::fabs(dy)) {
            gone += dy < 0 ? -step : step;
            move(x, y + gone);
        }
        up(x, y + gone);
    };
    drag(200, 500, 20, 5);  // up, within the ends
    seconds(0.3);
    EXPECT_FLOAT_EQ(menuY(s), start + 20);
    drag(200, 500, 20, 5);  // up past the far end
    seconds(0.3);
    EXPECT_FLOAT_EQ(menuY(s), farEnd);
    drag(200, 500, -60, 10);  // down past the start
    seconds(0.3);
    EXPECT_FLOAT_EQ(menuY(s), start);
    drag(260, 500, 20, 5);  // outside the x band: nothing moves
    seconds(0.3);
    EXPECT_FLOAT_EQ(menuY(s), start);
    // A flick of 12 glides 36 on.
    down(200, 500);
    move(200, 504);
    // This move of 12 is over the limit of 10. The release happens at 499 + 16 = 515, still
    // between the ends, so the strip glides and is not sent back, and the glide's target of 551 is
    // not cut off at 525.
    move(200, 516);
    up(200, 516);
    seconds(0.3);
    // Nothing springs back until the next release.
    EXPECT_FLOAT_EQ(menuY(s), start + 16 + 36);
    EXPECT_FLOAT_EQ(menuX(s), 200);
}

// --- locks --------------------------------------------------------------------------------

TEST_F(MoxScrollTest, LocksShowOnTheItemsInRangeAndOnlyThere) {
    MoxScroll* s = makeScroll(SlideHorizontal);
    // Collects the numbers of the items whose lock icon is visible, so the whole set is compared
    // and a lock shown on a wrong item is noticed too.
    auto shown = [&] {
        std::vector<int> out;
        for (int k = 1; k <= kItems; ++k)
            if (s->fetchLock(k)->isVisible()) out.push_back(k);
        return out;
    };
    s->addLock(2, 4);
    EXPECT_EQ(shown(), (std::vector<int>{2, 3, 4}));
    // Taking one lock out of the middle must leave its neighbours locked.
    s->removeLock(3);
    EXPECT_EQ(shown(), (std::vector<int>{2, 4}));
    EXPECT_TRUE(failedAsserts().empty());
    // A locked item still fires.
    tap(itemX(2), kRowY);
    EXPECT_EQ(rec.fired, std::vector<int>{2});
    s->removeLocks();
    EXPECT_EQ(shown(), std::vector<int>{});

    struct Case {
        int first, last;
        std::vector<int> shown;
    };
    // A range that is partly outside 1 to 15 still locks the items it does cover: 14 to 16 shows
    // 14 and 15. The message comes once per call, however many numbers are out of range, as -3 to
    // 0 shows with four of them.
    for (const Case& c : {Case{0, 2, {1, 2}}, Case{14, 16, {14, 15}}, Case{-3, 0, {}}, Case{16, 20, {}}}) {
        // The comparison below expects exactly one message, so those of earlier calls have to go
        // first.
        log.clear();
        s->addLock(c.first, c.last);
        EXPECT_EQ(shown(), c.shown) << c.first << ".." << c.last;
        EXPECT_EQ(failedAsserts(), std::vector<std::string>{"Invalid Number - Please enter valid range"});
        // Icons stay visible until removed, so the next range would otherwise be compared together
        // with this one.
        s->removeLocks();
    }
    log.clear();
    // Both neighbours of the valid range, 16 and 0, are refused with one failed assertion each.
    s->removeLock(16);
    s->removeLock(0);
    EXPECT_EQ(failedAsserts().size(), 2u);
}

}  // namespace
