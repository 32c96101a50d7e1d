// The alert: its pop, the dimmer that swallows taps, and one answer per
// alert, after which it takes itself away.
#include "engine/scene/label.h"
#include "game/screens/alert_view.h"
#include "game/toolkit/mox_button.h"
#include "screens_fixture.h"

using namespace stage;

namespace {

// Takes the answers of the alert and the taps of the button beneath, and only records them, so a
// test can check which callback ran, how often and with what argument.
class Owner : public Ref {
public:
    void first(Ref* arg) { calls.push_back({1, arg}); }
    void second(Ref* arg) { calls.push_back({2, arg}); }
    void beneath(Ref*) { ++beneathTaps; }
    // The number of the callback, 1 or 2, with the argument it was given, in the order of the
    // calls.
    std::vector<std::pair<int, Ref*>> calls;
    int beneathTaps = 0;
};

class Alert : public screenstest::ScreensTest {
protected:
    // The alert goes in at z-order 100, above the button at (60, 60), so a tap there has to pass
    // the alert first.
    void SetUp() override {
        ScreensTest::SetUp();
        auto* scene = Scene::create();
        host = Layer::create();
        scene->addChild(host);
        show(scene);
        // A button of the screen beneath, in the dimmed area.
        auto* item = MoxButtonImage::imageAdd("setting.png", "setting.png", &owner, menu_selector(Owner::beneath));
        MoxButton::btnAdd(item, host, 60, 60);
        alert = AlertView::create("Title", "A message long enough to be wrapped onto a second line", "OK", "Cancel",
                                  &owner, callfuncO_selector(Owner::first), callfuncO_selector(Owner::second));
        host->addChild(alert, 100);
    }
    // Reads the alert itself, so after it has left its parent this may be called only while
    // someone still holds a reference to it.
    bool showing() const { return alert->getParent() == host; }

    Owner owner;
    Layer* host = nullptr;
    AlertView* alert = nullptr;
};

TEST_F(Alert, IsBuiltAroundTheWindowCentre) {
    EXPECT_EQ(alert->getPosition(), Vec2(384, 512));
    // The body's anchor point in world coordinates, which shows that its offset inside the alert
    // cancels out: 384 and 512 are half of 768 and 1024.
    EXPECT_EQ(alert->body()->convertToWorldSpaceAR(Vec2()), Vec2(384, 512));
    EXPECT_EQ(alert->body()->getZOrder(), 1001);
    EXPECT_EQ(alert->button1()->getOpacity(), 180);
    EXPECT_EQ(alert->button2()->getOpacity(), 180);
    // Button 1 on the left, 7 points apart.
    Vec2 b1 = alert->button1()->convertToWorldSpaceAR(Vec2());
    Vec2 b2 = alert->button2()->convertToWorldSpaceAR(Vec2());
    EXPECT_LT(b1.x, b2.x);
    // From anchor to anchor lie the gap and, for two buttons of equal width, one whole width.
    EXPECT_FLOAT_EQ(b2.x - b1.x, alert->button1()->getContentSize().width + 7);
    EXPECT_GT(alert->messageLabel()->lines().size(), 1u) << "the message wraps";
}

TEST_F(Alert, PopsInWhileTheBackgroundDims) {
    EXPECT_FLOAT_EQ(alert->body()->getScale(), 1.f);
    EXPECT_EQ(alert->backgroundMenu()->getOpacity(), 0);
    struct Step {
        int frames;
        float scale;
        int opacity;
    };
    // Frames from the start: 0.1 s = 6 frames; 0.15 s, 0.25 s, 0.3 s.
    const Step steps[] = {{6, 1.f + 0.1f * 6.f / 9.f, 150}, {3, 1.1f, 150}, {6, 0.9f, 150}, {3, 1.f, 150}};
    for (const Step& s : steps) {
        frames(s.frames);
        EXPECT_NEAR(alert->body()->getScale(), s.scale, 0.01);
        EXPECT_EQ(alert->backgroundMenu()->getOpacity(), s.opacity);
    }
}

TEST_F(Alert, TheDimmedAreaSwallowsTapsAndDoesNothing) {
    // 24 frames, past the 18 the pop takes, so the alert is at rest when it is tapped.
    seconds(0.4);
    tap(60, 60);
    EXPECT_EQ(owner.beneathTaps, 0);
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_TRUE(showing());
}

TEST_F(Alert, AButtonCallsItsOwnerWithItselfAndTheAlertGoes) {
    seconds(0.4);
    Vec2 p = alert->button2()->convertToWorldSpaceAR(Vec2());
    Ref* keep = alert;
    // Without this reference, removal from the host could free the alert, and the checks after the
    // tap would read freed memory.
    keep->retain();  // to look at it after it left
    tap(p.x, p.y);
    frames(1);
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].first, 2);
    // The argument is the owner, not the alert or the button tapped.
    EXPECT_EQ(owner.calls[0].second, &owner);
    EXPECT_FALSE(showing());
    EXPECT_EQ(alert->numberOfRunningActions(), 0u);
    keep->release();
}

TEST_F(Alert, ASecondTapBeforeTheAlertIsGoneCallsNothing) {
    // The callbacks are called directly, all within one frame, before the alert has had a frame to
    // go away in. Only the first may count, whichever button the later ones belong to.
    alert->button1Callback(nullptr);
    alert->button2Callback(nullptr);
    alert->button1Callback(nullptr);
    frames(2);
    ASSERT_EQ(owner.calls.size(), 1u);
    EXPECT_EQ(owner.calls[0].first, 1);
    EXPECT_EQ(host->getChildrenCount(), 1u) << "only the button beneath is left";
}

struct TitleCase {
    const char* name;
    std::string title;
    bool scaled;
};

class AlertTitle : public Alert, public ::testing::WithParamInterface<TitleCase> {};

// A short title keeps its size; a long one is scaled to the room between
// the body's corner ornaments (78 points in from each side).
TEST_P(AlertTitle, StaysInsideTheBody) {
    const TitleCase& c = GetParam();
    auto* a = AlertView::create(c.title, "m", "OK", "Cancel", &owner, callfuncO_selector(Owner::first),
                                callfuncO_selector(Owner::second));
    host->addChild(a, 100);
    seconds(0.4);
    Label* t = a->titleLabel();
    // The font size stays 35 even for long titles; the fitting is done by the node's scale,
    // equally in both directions.
    EXPECT_EQ(t->getFontSize(), 35.f);
    // 156 is twice the 78 points kept free on each side.
    float room = a->body()->getContentSize().width - 156;
    float shown = t->getContentSize().width * t->getScaleX();
    EXPECT_LE(shown, room + 0.01f) << c.name;
    EXPECT_EQ(t->getScaleX() < 1.f, c.scaled) << c.name;
    EXPECT_FLOAT_EQ(t->getScaleX(), t->getScaleY());
}

// The 30 letters W are fewer than the 35 characters of the title before, yet must shrink too: the
// width drawn decides, not the length of the string.
INSTANTIATE_TEST_SUITE_P(Table, AlertTitle,
                         ::testing::Values(TitleCase{"short", "Zoo Fun", false},
                                           TitleCase{"35 characters", "Super Happy Bubble Bath Adventure 2", true},
                                           TitleCase{"wide letters", std::string(30, 'W'), true}));

}  // namespace
