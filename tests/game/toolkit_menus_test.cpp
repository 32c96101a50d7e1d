// The touch menus: which items fire on which touch phase, compared with the
// standard menu, and how they take touches (priority 0, not swallowed).
#include <functional>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "game/toolkit/mox_menus.h"
#include "game/toolkit/mox_values.h"
#include "toolkit_fixture.h"

using namespace stage;

namespace {

// Builds a row of three menu items and drives it with down, move and up touches, one kind of menu
// at a time. Recorder notes each callback as item and step number, and the tests compare the notes
// with what the kind should give: the standard menu fires on lifting, Began on touching down, Move
// and Panel on entering or leaving an item during a slide. A new menu gets one frame to start
// taking touches before the gestures begin.
enum class Kind { Standard, Began, Move, Panel };

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Standard: return "MoxButton";
        case Kind::Began: return "MoxBeganMenu";
        case Kind::Move: return "MoxMoveMenu";
        case Kind::Panel: return "MoxMenuPanel";
    }
    return "?";
}

// Items A, B, C, 100 units wide, side by side with their centres at x = 284,
// 384 and 484 (y = 512); nothing at (384, 800).
constexpr float kA = 284, kB = 384, kC = 484, kRow = 512, kOff = 800;

// A layer taking all touches at once, to see what the menus let through.
class TouchCounter : public Layer {
public:
    int began = 0;
    // Adds up the touches in the set, not the calls, so two fingers landing together count as two.
    void touchesBegan(const TouchSet& touches) override { began += int(touches.size()); }
};

// The items' callback target: records "<item>@<phase number>".
class Recorder : public Ref {
public:
    std::vector<std::string> events;
    // The test sets this before each step and the recorder just stamps it on the events. Where a
    // test leaves it alone it stays 0.
    int phase = 0;
    std::function<void()> onFire;
    void fired(Ref* sender) {
        // Turns the tag into a letter, 0 into A and 2 into C, so it relies on item() having
        // applied the index as tag.
        std::string name(1, char('A' + static_cast<Node*>(sender)->getTag()));
        events.push_back(name + "@" + std::to_string(phase));
        // Runs after the event is stored, so a hook that removes the menu still leaves a record.
        if (onFire) onFire();
    }
};

class MoxMenuTest : public toolkittest::ToolkitTest {
protected:
    MoxButtonImage* item(int index) {
        MoxButtonImage* it = MoxButtonImage::imageAdd(image(100, 100), image(100, 100), &rec,
                                                      menu_selector(Recorder::fired));
        it->applyTag(index);
        return it;
    }
    // A menu of the kind holding A, B and C, at the centre, added to parent.
    MoxButton* menuOf(Kind k, Node* parent) {
        MoxButtonImage *a = item(0), *b = item(1), *c = item(2);
        MoxButton* menu = nullptr;
        switch (k) {
            case Kind::Standard:
                // The nullptr ends the item list. The standard menu is added and placed by hand
                // here, while the btnAdd calls below take parent and position themselves.
                menu = MoxButton::btnAddWithArray(MoxArray::setObjects(a, b, c, nullptr));
                parent->addChild(menu);
                menu->applyPosition(kB, kRow);
                break;
            case Kind::Began: menu = MoxBeganMenu::btnAdd(parent, kB, kRow, a, b, c, nullptr); break;
            case Kind::Move: menu = MoxMoveMenu::btnAdd(parent, kB, kRow, a, b, c, nullptr); break;
            case Kind::Panel: menu = MoxMenuPanel::btnAdd(parent, kB, kRow, a, b, c, nullptr); break;
        }
        // Without padding the three 100-unit items span 300 units around x = 384, from 234 to 534,
        // which gives the centres kA, kB and kC.
        menu->alignItemsHorizontallyWithPadding(0);
        return menu;
    }

    Recorder rec;
    std::vector<std::string>& events = rec.events;
    int& phase = rec.phase;
    std::function<void()>& onFire = rec.onFire;
};

// --- the firing table ----------------------------------------------------------------

struct Step {
    char what;  // 'd' down, 'm' move, 'u' up
    float x, y;
};

struct GestureCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<std::string> standard, began, slide;  // slide: MoxMoveMenu and MoxMenuPanel
};

// GoogleTest finds this by the argument type and prints the case name on a failure instead of raw
// bytes.
void PrintTo(const GestureCase& c, std::ostream* os) { *os << c.name; }

class MoxMenuFiring : public MoxMenuTest, public ::testing::WithParamInterface<GestureCase> {};

TEST_P(MoxMenuFiring, FiresOnThePhasesOfItsKind) {
    const GestureCase& c = GetParam();
    for (Kind k : {Kind::Standard, Kind::Began, Kind::Move, Kind::Panel}) {
        MoxButton* menu = menuOf(k, layer);
        frames(1);  // the menu enters the scene and takes touches
        events.clear();
        // The loop counts in the recorder's own field, so an event fired inside down(), move() or
        // up() carries the index of that step.
        for (phase = 0; phase < int(c.steps.size()); ++phase) {
            const Step& s = c.steps[size_t(phase)];
            if (s.what == 'd') down(s.x, s.y);
            if (s.what == 'm') move(s.x, s.y);
            if (s.what == 'u') up(s.x, s.y);
        }
        const auto& expected = k == Kind::Standard ? c.standard : k == Kind::Began ? c.began : c.slide;
        EXPECT_EQ(events, expected) << kindName(k);
        // Removed before the next kind is built in the same place, or both would react to the next
        // gesture.
        menu->removeFromParent();
    }
    EXPECT_TRUE(failedAsserts().empty());
}

// In the slide from A across B to nothing, step 1 leaves A and enters B, giving A@1 and B@1 for
// the slide kinds; step 2 leaves B, giving B@2; lifting adds nothing. The standard menu stays
// silent because the finger lifts on no item. The tests are named by index, as GoogleTest does not
// allow the spaces of the descriptions in names.
INSTANTIATE_TEST_SUITE_P(
    Table, MoxMenuFiring,
    ::testing::Values(
        GestureCase{"tap on A", {{'d', kA, kRow}, {'u', kA, kRow}}, {"A@1"}, {"A@0"}, {}},
        GestureCase{"finger moves within A", {{'d', kA, kRow}, {'m', kA + 20, kRow}, {'u', kA + 20, kRow}},
                    {"A@2"}, {"A@0"}, {}},
        GestureCase{"slide from A across B to nothing",
                    {{'d', kA, kRow}, {'m', kB, kRow}, {'m', kB, kOff}, {'u', kB, kOff}},
                    {}, {"A@0"}, {"A@1", "B@1", "B@2"}},
        GestureCase{"slide from A onto B and lift there", {{'d', kA, kRow}, {'m', kB, kRow}, {'u', kB, kRow}},
                    {"B@2"}, {"A@0"}, {"A@1", "B@1"}},
        GestureCase{"slide along the whole row and back to C",
                    {{'d', kA, kRow}, {'m', kB, kRow}, {'m', kC, kRow}, {'u', kC, kRow}},
                    {"C@3"}, {"A@0"}, {"A@1", "B@1", "B@2", "C@2"}},
        GestureCase{"touch starting on nothing is never claimed",
                    {{'d', kB, kOff}, {'m', kA, kRow}, {'m', kB, kRow}, {'u', kB, kRow}}, {}, {}, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// --- subscription and claiming ----------------------------------------------------------

TEST_F(MoxMenuTest, TouchMenusLetTheTouchThroughTheStandardMenuSwallowsIt) {
    auto* counter = new TouchCounter();
    counter->init();
    counter->autorelease();
    counter->setTouchEnabled(true);
    layer->addChild(counter);
    for (Kind k : {Kind::Standard, Kind::Began, Kind::Move, Kind::Panel}) {
        MoxButton* menu = menuOf(k, layer);
        frames(1);
        counter->began = 0;
        tap(kA, kRow);
        EXPECT_EQ(counter->began, k == Kind::Standard ? 0 : 1) << kindName(k);
        menu->removeFromParent();
    }
}

TEST_F(MoxMenuTest, HiddenOrDisabledMenusClaimNothing) {
    // A node of its own between layer and menu, so hiding the parent leaves the layer visible.
    Node* parent = Node::create();
    layer->addChild(parent);
    for (Kind k : {Kind::Began, Kind::Move, Kind::Panel}) {
        MoxButton* menu = menuOf(k, parent);
        frames(1);
        events.clear();
        struct Block {
            const char* name;
            std::function<void(bool)> set;
        };
        for (const Block& b : {Block{"menu hidden", [&](bool on) { menu->applyHidden(on); }},
                               Block{"parent hidden", [&](bool on) { parent->setVisible(!on); }},
                               Block{"menu disabled", [&](bool on) { menu->applyEnabled(!on); }},
                               Block{"item disabled",
                                     [&](bool on) {
                                         // Child 0 is A, where the touch starts. B stays enabled,
                                         // yet sliding onto it must not fire, as the menu did not
                                         // claim the touch.
                                         static_cast<MoxButtonImage*>(menu->getChildren()[0])->applyEnabled(!on);
                                     }}}) {
            b.set(true);
            down(kA, kRow);
            move(kB, kRow);
            up(kB, kRow);
            b.set(false);
            EXPECT_EQ(events, std::vector<std::string>{}) << kindName(k) << ", " << b.name;
        }
        menu->removeFromParent();
    }
}

TEST_F(MoxMenuTest, PhasesWithoutATrackedTouchAreFailedAssertions) {
    MoxButton* menu = menuOf(Kind::Move, layer);
    frames(1);
    // This touch is handed straight to the menu without a touchBegan, so the menu tracks nothing
    // when the three calls arrive.
    Touch touch(3);
    touch.setTouchInfo(Vec2(kA, kRow), Vec2(), true);
    menu->touchMoved(&touch);
    menu->touchEnded(&touch);
    menu->touchCancelled(&touch);
    auto asserts = failedAsserts();
    ASSERT_EQ(asserts.size(), 3u);
    for (const auto& a : asserts) EXPECT_EQ(a.rfind("mox_menus.cpp:", 0), 0u) << a;
    // Handled as usual all the same: entering A fired it.
    EXPECT_EQ(events, std::vector<std::string>{"A@0"});
}

TEST_F(MoxMenuTest, AnItemMayRemoveItsMenuWhileFiring) {
    for (Kind k : {Kind::Began, Kind::Move}) {
        MoxButton* menu = menuOf(k, layer);
        frames(1);
        events.clear();
        onFire = [&] { menu->removeFromParent(); };
        down(kA, kRow);
        move(kB, kRow);
        up(kB, kRow);
        // The hook captures the loop's menu variable by reference, so it must be gone before that
        // variable is.
        onFire = nullptr;
        EXPECT_FALSE(events.empty()) << kindName(k);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
    }
}

TEST_F(MoxMenuTest, FactoriesHoldTheItemsInOrder) {
    EXPECT_EQ(MoxBeganMenu::create()->getChildrenCount(), 0u);
    MoxButtonImage *a = item(0), *b = item(1);
    EXPECT_EQ(MoxMoveMenu::create(a, b, nullptr)->getChildren(), (std::vector<Node*>{a, b}));
    // Fresh items, since the first two already belong to the menu made above.
    MoxButtonImage *c = item(2), *d = item(3);
    MoxMenuPanel* panel = MoxMenuPanel::createWithArray(MoxArray::setObjects(c, d, nullptr));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getChildren(), (std::vector<Node*>{c, d}));
    MoxButtonImage* e = item(4);
    MoxBeganMenu* placed = MoxBeganMenu::btnAdd(layer, 10, 20, e, nullptr);
    EXPECT_EQ(placed->getParent(), layer);
    EXPECT_EQ(placed->getPosition(), Vec2(10, 20));
    EXPECT_EQ(placed->getChildren(), std::vector<Node*>{e});
}

}  // namespace
