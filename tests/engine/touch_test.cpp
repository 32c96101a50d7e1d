// Touch dispatch and menus as the scenes rely on them: priorities, the
// newest handler first among equals, swallowing, all-at-once layers, menus'
// tap, drag-off and disabled items, registration following the tree.
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/scene/menu.h"
#include "fixture.h"

using namespace stage;

namespace {
using stagetest::EngineTest;

using Log = std::vector<std::string>;

// A layer with a targeted handler at a chosen priority that claims touches
// inside its claim rectangle.
class Claimer : public Layer {
public:
    Claimer(Log* log, std::string name, int priority, bool swallows, Rect claim)
        : log_(log), name_(std::move(name)), priority_(priority), swallows_(swallows), claim_(claim) {
        // Initialising and autoreleasing here lets a test write addChild(new Claimer(...)) with no
        // further steps. Handlers follow the tree, so the layer starts receiving touches once it
        // is added.
        init();
        autorelease();
        setTouchEnabled(true);
    }
    // Replaces the layer's default registration by a targeted one, which is asked about each touch
    // separately and carries its own priority and swallow flag.
    void registerWithTouchDispatcher() override {
        Director::instance().touchDispatcher().addTargetedDelegate(this, priority_, swallows_);
    }
    // The rectangle matters just here. Returning true binds the touch to this layer, and its later
    // phases arrive wherever the finger goes.
    bool touchBegan(Touch* t) override {
        bool claims = claim_.containsPoint(t->getLocation());
        // Refusals are logged too, so the log shows the order in which handlers were asked.
        log_->push_back(name_ + (claims ? " claims" : " declines"));
        return claims;
    }
    void touchMoved(Touch*) override { log_->push_back(name_ + " moved"); }
    void touchEnded(Touch*) override { log_->push_back(name_ + " ended"); }

private:
    Log* log_;
    std::string name_;
    int priority_;
    bool swallows_;
    Rect claim_;
};

// A layer taking every phase of the touches that remain, all at once.
class AllAtOnce : public Layer {
public:
    // Keeps the default registration, which hands over touches in sets after the targeted handlers
    // have had their turn.
    explicit AllAtOnce(Log* log) : log_(log) {
        init();
        autorelease();
        setTouchEnabled(true);
    }
    // Logs the size of the set, so a touch swallowed earlier shows up as a missing line.
    void touchesBegan(const TouchSet& s) override { log_->push_back("layer began " + std::to_string(s.size())); }
    void touchesMoved(const TouchSet& s) override { log_->push_back("layer moved " + std::to_string(s.size())); }
    void touchesEnded(const TouchSet& s) override { log_->push_back("layer ended " + std::to_string(s.size())); }

private:
    Log* log_;
};

const Rect kEverywhere(0, 0, 768, 1024);
// Lies outside the canvas, so a claimer with this area declines each touch in these tests but
// still logs that it was asked.
const Rect kNowhere(-10, -10, 1, 1);

// The layers are added in an order that differs from the expected one: -150 and -128 go before
// both zeros, and of the zeros the later one goes first. The all-at-once layer comes after the
// targeted handlers although it was added last.
TEST_F(EngineTest, LowestPriorityFirstThenNewestAmongEquals) {
    Layer* root = runScene();
    Log log;
    root->addChild(new Claimer(&log, "old0", 0, true, kNowhere));
    root->addChild(new Claimer(&log, "new0", 0, true, kNowhere));
    root->addChild(new Claimer(&log, "scroll", -150, true, kNowhere));
    root->addChild(new Claimer(&log, "menu", -128, true, kNowhere));
    root->addChild(new AllAtOnce(&log));
    frames(1);
    tap(100, 100);
    EXPECT_EQ(log, (Log{"scroll declines", "menu declines", "new0 declines", "old0 declines",
                        "layer began 1", "layer ended 1"}));
}

TEST_F(EngineTest, ASwallowedTouchIsGoneForAllItsPhases) {
    Layer* root = runScene();
    Log log;
    root->addChild(new Claimer(&log, "menu", -128, true, Rect(0, 0, 200, 200)));
    // Would claim a touch anywhere, so its silence during the drag shows that the swallowed touch
    // did not reach it.
    root->addChild(new Claimer(&log, "later", 0, true, kEverywhere));
    root->addChild(new AllAtOnce(&log));
    frames(1);
    down(100, 100);
    move(300, 300);  // dragged off the claimer's area: still its touch
    up(300, 300);
    EXPECT_EQ(log, (Log{"menu claims", "menu moved", "menu ended"}));

    log.clear();
    tap(500, 500);  // outside the first: the second claims it
    EXPECT_EQ(log, (Log{"menu declines", "later claims", "later ended"}));
}

// Without swallowing, both handlers get the touch, and the targeted one goes first in each phase,
// not just at the beginning.
TEST_F(EngineTest, AClaimThatDoesNotSwallowLeavesTheTouchToTheLayers) {
    Layer* root = runScene();
    Log log;
    root->addChild(new Claimer(&log, "watcher", 0, false, kEverywhere));
    root->addChild(new AllAtOnce(&log));
    frames(1);
    tap(10, 10);
    EXPECT_EQ(log, (Log{"watcher claims", "layer began 1", "watcher ended", "layer ended 1"}));
}

TEST_F(EngineTest, HandlersFollowTheTreeAndChangesWaitForTheDispatchToEnd) {
    Layer* root = runScene();
    Log log;
    auto* c = new Claimer(&log, "c", 0, true, kEverywhere);
    // The tree's reference goes away with removeFromParent, and the same layer is added again
    // later.
    c->retain();
    root->addChild(c);
    frames(1);
    c->removeFromParent();
    tap(10, 10);
    EXPECT_TRUE(log.empty());
    // Adding the layer back is enough to register it again; no new setTouchEnabled call is needed.
    root->addChild(c);
    tap(10, 10);
    EXPECT_EQ(log, (Log{"c claims", "c ended"}));
    c->release();
}

// --- menus ------------------------------------------------------------------

class Taps : public Ref {
public:
    // The sender is the menu item itself, which is a Node, so the downcast holds. Its tag tells
    // the tests which item fired.
    void hit(Ref* item) { hits.push_back(static_cast<Node*>(item)->getTag()); }
    std::vector<int> hits;
};

class MenuTest : public EngineTest {
protected:
    // A 100 x 100 item with a plain node as its images, tagged.
    MenuItemSprite* item(int tag, Vec2 pos) {
        // Builds a new node for each image, since a node can have one parent at most. The item
        // takes its 100 x 100 size from them, so one at (100, 100) reaches from 50 to 150 on both
        // axes.
        auto box = [] {
            Node* n = Node::create();
            n->setContentSize(Size(100, 100));
            return n;
        };
        auto* it = MenuItemSprite::create(box(), box(), box(), &taps, menu_selector(Taps::hit));
        it->setTag(tag);
        it->setPosition(pos);
        return it;
    }
    Menu* menuAtOrigin(std::vector<MenuItem*> items) {
        Menu* m = Menu::createWithArray(items);
        // Moves the menu away from its default place at the canvas centre, so that item positions
        // equal canvas points.
        m->setPosition(0, 0);
        return m;
    }
    // The items call into this object, and as a fixture member it outlives the test body.
    Taps taps;
};

TEST_F(MenuTest, DefaultPositionIsTheCanvasCentre) {
    Menu* m = Menu::create();
    EXPECT_EQ(m->getPosition(), Vec2(384, 512));
}

struct MenuGesture {
    const char* name;
    std::vector<Vec2> path;   // down at the first point, moves, up at the last
    // Tags of the items that fired, in order.
    std::vector<int> hits;
};

class MenuGestures : public MenuTest, public ::testing::WithParamInterface<MenuGesture> {};

TEST_P(MenuGestures, FireOnReleaseOverAnItem) {
    Layer* root = runScene();
    root->addChild(menuAtOrigin({item(1, {100, 100}), item(2, {300, 100})}));
    frames(1);
    const auto& p = GetParam().path;
    down(p.front().x, p.front().y);
    // Sends the points between the first and the last as moves; a path of two points has none.
    for (size_t i = 1; i + 1 < p.size(); ++i) move(p[i].x, p[i].y);
    up(p.back().x, p.back().y);
    EXPECT_EQ(taps.hits, GetParam().hits) << GetParam().name;
}

// What fires is the item under the last down or move, not the one under the release. A drag to
// (400, 400) released at (100, 100) without a move back therefore fires nothing, while moving to
// (110, 90) first fires item 1. A touch that goes down outside the items is not claimed, so its
// release over item 1 has no effect. The point (220, 100) lies in the gap between the items, which
// end at 150 and begin at 250.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuGestures,
    ::testing::Values(MenuGesture{"tap", {{100, 100}, {100, 100}}, {1}},
                      MenuGesture{"tap near the edge", {{149, 51}, {149, 51}}, {1}},
                      MenuGesture{"drag off and release outside", {{100, 100}, {220, 100}, {220, 100}}, {}},
                      MenuGesture{"drag off and back", {{100, 100}, {400, 400}, {110, 90}, {110, 90}}, {1}},
                      MenuGesture{"released elsewhere without a move", {{100, 100}, {400, 400}, {100, 100}}, {}},
                      MenuGesture{"drag onto the other item", {{100, 100}, {300, 100}, {300, 100}}, {2}},
                      MenuGesture{"down outside every item", {{200, 300}, {100, 100}}, {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(MenuTest, ClaimsNothingWhenDisabledHiddenOrOnADisabledItem) {
    Layer* root = runScene();
    Log log;
    root->addChild(new AllAtOnce(&log));
    MenuItemSprite* a = item(1, {100, 100});
    MenuItemSprite* b = item(2, {300, 100});
    Node* holder = Node::create();
    Menu* m = menuAtOrigin({a, b});
    holder->addChild(m);
    root->addChild(holder);
    frames(1);

    b->setEnabled(false);
    tap(300, 100);
    // Each tap that the menu leaves alone adds two lines, began and ended. Three such taps make
    // the 6 checked further down.
    EXPECT_EQ(log.size(), 2u) << "a disabled item leaves the touch to the layer";
    // Hides the parent and not the menu, so the menu has to take its ancestors' visibility into
    // account.
    holder->setVisible(false);
    tap(100, 100);
    holder->setVisible(true);
    m->setEnabled(false);
    tap(100, 100);
    m->setEnabled(true);
    EXPECT_TRUE(taps.hits.empty());
    EXPECT_EQ(log.size(), 6u);
    // Shows that the earlier taps failed because of the flags: with the flags restored, the same
    // point fires item 1.
    tap(100, 100);
    EXPECT_EQ(taps.hits, std::vector<int>{1});
    EXPECT_EQ(log.size(), 6u) << "a claimed touch is swallowed";
}

TEST_F(MenuTest, TheMenuCreatedLaterWinsWhereTwoOverlap) {
    Layer* root = runScene();
    root->addChild(menuAtOrigin({item(1, {100, 100})}));
    root->addChild(menuAtOrigin({item(2, {120, 120})}));
    frames(1);
    // The items cover 50..150 and 70..170, so this point is inside both. The newer menu is asked
    // first and swallows the touch, which leaves one hit instead of two.
    tap(110, 110);
    EXPECT_EQ(taps.hits, std::vector<int>{2});
}

TEST_F(MenuTest, AnItemRemovingItsMenuFromTheCallbackIsSafe) {
    Layer* root = runScene();
    struct Remover : Ref {
        Menu* menu = nullptr;
        int calls = 0;
        void hit(Ref*) {
            ++calls;
            // Drops the tree's reference to the menu while the menu is still handling the release,
            // so the menu and the item must stay alive until this call returns.
            menu->removeFromParent();
        }
    } remover;
    Node* n = Node::create();
    n->setContentSize(Size(100, 100));
    // The selected and disabled images may be null; the item then has just its normal image.
    auto* it = MenuItemSprite::create(n, nullptr, nullptr, &remover, menu_selector(Remover::hit));
    it->setPosition(100, 100);
    remover.menu = menuAtOrigin({it});
    root->addChild(remover.menu);
    frames(1);
    tap(100, 100);
    // Lands where the item was. The removed menu is no longer registered, so the count stays at 1.
    tap(100, 100);
    EXPECT_EQ(remover.calls, 1);
}

TEST_F(MenuTest, RowsAndColumnsCentreOnTheMenu) {
    Menu* m = Menu::createWithArray({item(1, {}), item(2, {}), item(3, {})});
    // Three widths of 100 and two gaps of 10 make 320, centred on the menu's origin: the first
    // centre is at -160 + 50 = -110 and the next ones follow 110 apart.
    m->alignItemsHorizontallyWithPadding(10);
    auto& items = m->getChildren();
    EXPECT_FLOAT_EQ(items[0]->getPositionX(), -110);
    EXPECT_FLOAT_EQ(items[1]->getPositionX(), 0);
    EXPECT_FLOAT_EQ(items[2]->getPositionX(), 110);
    // Columns run downwards: y goes up, so the first item gets the largest value.
    m->alignItemsVerticallyWithPadding(10);
    EXPECT_FLOAT_EQ(items[0]->getPositionY(), 110);
    EXPECT_FLOAT_EQ(items[2]->getPositionY(), -110);
}

}  // namespace
