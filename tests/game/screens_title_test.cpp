// The title screen: the sound switch and its instruments, play leading on
// once however often it is tapped, the store link, the back key.
#include <algorithm>

#include "engine/scene/sprite.h"
#include "game/screens/main_screen.h"
#include "game/screens/settings.h"
#include "screens_fixture.h"

using namespace stage;

namespace {

// Boots the title screen and compares what it shows and plays with fixed expectations: image
// names, icon positions, button scales, and the events in the captured trace. The helpers read the
// running screen or that trace, so boot() comes first. A test that needs the sound off writes
// tempsound before boot(); the others count on it being on. The waits land just before or after a
// moment in the screen's timing.
class Title : public screenstest::ScreensTest {
protected:
    MainScreen* title() { return layer<MainScreen>(); }
    std::string soundImage() {
        return static_cast<Sprite*>(title()->soundItem()->getNormalImage())->describeFile();
    }
    std::vector<float> instrumentsX() {
        std::vector<float> xs;
        for (int i = 0; i < 4; ++i) xs.push_back(title()->instrument(i)->getPositionX());
        return xs;
    }
    // The music and effect events in their order, as "music pause" or
    // "effect play Object Select.m4a".
    std::vector<std::string> audio() {
        // Keeps the trace order, so comparing with a list also checks which sound came first.
        std::vector<std::string> out;
        for (const auto& line : Trace::captured()) {
            screenstest::Event e{line};
            std::string ev = e.field("ev");
            if (ev != "music" && ev != "effect") continue;
            std::string s = ev + " " + e.field("op");
            if (e.field("op") == "play") s += " " + e.field("file");
            out.push_back(s);
        }
        return out;
    }
    // Both rows keep 35 units between neighbours: 230 + 3 * 35 = 335, and 1000 + 3 * 35 = 1105.
    const std::vector<float> kOn{230, 265, 300, 335};
    const std::vector<float> kOff{1000, 1035, 1070, 1105};
};

struct StartCase {
    const char* name;
    int tempsound;
    const char* soundImage;
    float firstXAtStart;  // icon 1 right after the build
    bool bounces;
    std::vector<float> settledX;
};

class TitleStart : public Title, public ::testing::WithParamInterface<StartCase> {};

TEST_P(TitleStart, ShowsTheSwitchAndPlacesTheInstruments) {
    const StartCase& c = GetParam();
    tempsound = c.tempsound;
    boot();
    EXPECT_EQ(soundImage(), c.soundImage) << c.name;
    EXPECT_FLOAT_EQ(title()->instrument(0)->getPositionX(), c.firstXAtStart) << c.name;
    EXPECT_EQ(title()->instrument(0)->numberOfRunningActions() > 0, c.bounces) << c.name;
    seconds(0.45);
    EXPECT_FLOAT_EQ(title()->instrument(0)->getPositionX(), c.firstXAtStart) << "waits half a second";
    // Makes 1.1 s since the build, enough for the wait and the bounce. The vectors are compared
    // exactly, so landing near the resting x is not enough.
    seconds(0.65);
    EXPECT_EQ(instrumentsX(), c.settledX) << c.name;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(title()->instrument(i)->getPositionY(), 130);
}

// With sound on, icon 1 starts at 230 + 768 = 998 and ends 768 units further left. With sound off
// it must still be at 1000 after 1.1 s, so both x values of that row agree.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleStart,
    ::testing::Values(StartCase{"sound on: the icons bounce in from the right", 1, "sound-on_main_screen.png",
                                230 + 768, true, {230, 265, 300, 335}},
                      StartCase{"sound off: parked right of the canvas, no effect", 0,
                                "sound-off_main_screen.png", 1000, false, {1000, 1035, 1070, 1105}}));

TEST_F(Title, TheSwitchGoesOffSilentlyAndOnWithAClick) {
    boot();
    seconds(1.1);
    // Drops what the start itself logged, so audio() sees just the events of the tap.
    Trace::clearCaptured();
    tap(145, 115);
    EXPECT_EQ(tempsound, 0);
    EXPECT_EQ(soundImage(), "sound-off_main_screen.png");
    EXPECT_EQ(instrumentsX(), kOff);
    EXPECT_EQ(audio(), std::vector<std::string>{"music pause"}) << "no click, effects left playing";

    Trace::clearCaptured();
    tap(145, 115);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(soundImage(), "sound-on_main_screen.png");
    EXPECT_EQ(instrumentsX(), kOn);
    EXPECT_EQ(title()->instrument(0)->numberOfRunningActions(), 0u) << "back at once, without effect";
    EXPECT_EQ(audio(), (std::vector<std::string>{"effect play Object Select.m4a", "music resume"}));
}

TEST_F(Title, TheInstrumentsStandWholeSideBySide) {
    boot();
    seconds(1.1);
    for (int i = 0; i + 1 < 4; ++i) {
        MoxImage* a = title()->instrument(i);
        MoxImage* b = title()->instrument(i + 1);
        // The position is taken as the icon's centre, so half the scaled width reaches its edge.
        // Centres are 35 apart, and edges that touch fail too.
        float aRight = a->getPositionX() + a->getContentSize().width * a->getScaleX() / 2;
        float bLeft = b->getPositionX() - b->getContentSize().width * b->getScaleX() / 2;
        EXPECT_LT(aRight, bLeft) << "instruments " << i + 1 << " and " << i + 2 << " overlap";
    }
}

TEST_F(Title, SwitchedOffDuringTheBounceTheIconsStayAway) {
    boot();
    seconds(0.7);  // mid-bounce
    tap(145, 115);
    // Runs to 1.7 s, past the end of a normal bounce. A move left running would have pulled the
    // icons back towards 230 by then.
    seconds(1.0);
    for (float x : instrumentsX()) EXPECT_GE(x, 1000);
}

TEST_F(Title, PlayTappedTwiceClicksTwiceAndLeadsOnOnce) {
    boot();
    Trace::clearCaptured();
    tap(390, 292);
    double first = Trace::time();
    seconds(0.5);
    tap(390, 292);
    EXPECT_EQ(effects(), (std::vector<std::string>{"play Object Select.m4a", "play Object Select.m4a"}));
    // Now 1.4 s after the first tap, and 1.6 s after the next wait. Had the second tap restarted
    // the delay, the transition would come at about 2.0 s and miss the check.
    seconds(0.9);
    EXPECT_TRUE(transitions().empty()) << "1.5 s after the first tap, not before";
    seconds(0.2);
    ASSERT_EQ(transitions(), std::vector<std::string>{"TransitionMoveInL 1.5 SelectCharacter"});
    EXPECT_NEAR(events("transition")[0].t() - first, 1.5, 0.02);
    seconds(1.6);
    EXPECT_EQ(running(), "SelectCharacter");
    // 3.2 s after the first tap, late enough for a second transition from the tap at 0.5 s to have
    // shown up.
    EXPECT_EQ(transitions().size(), 1u);
}

TEST_F(Title, WithTheSoundOffPlayAndMoreDoNotClick) {
    tempsound = 0;
    boot();
    tap(390, 292);
    tap(638, 225);
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(urls(), std::vector<std::string>{splishmoor::kStoreSearchLink});
}

TEST_F(Title, MoreOpensTheStoreSearch) {
    boot();
    tap(638, 225);
    EXPECT_EQ(effects(), std::vector<std::string>{"play Object Select.m4a"});
    EXPECT_EQ(urls(), std::vector<std::string>{"market://search?q=pub:Splishmoor"});
}

TEST_F(Title, ButtonsPulseAfterTheirFirstWait) {
    boot();
    MoxButtonImage* play = title()->playItem();
    MoxButtonImage* more = title()->moreItem();
    seconds(2.95);
    EXPECT_FLOAT_EQ(play->getScale(), 1.f);
    EXPECT_FLOAT_EQ(more->getScale(), 1.f);
    float playTop = 0, moreTop = 0;
    // The peak falls between two waits, so the scale is sampled after every frame and the highest
    // value kept, from 2.95 s to about 3.25 s.
    for (int i = 0; i < 18; ++i) {  // 0.3 s
        frames(1);
        playTop = std::max(playTop, play->getScale());
        moreTop = std::max(moreTop, more->getScale());
    }
    EXPECT_NEAR(playTop, 1.1f, 0.01);
    EXPECT_NEAR(moreTop, 1.1f, 0.01);
    EXPECT_FLOAT_EQ(play->getScale(), 1.f);
}

}  // namespace
