// The scene kit on its own: the character rig's blink by timer and by
// action, moods that move the eyes, the idle swings; the sound keeper's one
// stop path; the hint hand's once-per-drag rule.
#include "engine/base/trace.h"
#include "game/activities/common/character_rig.h"
#include "game/activities/common/scene_pieces.h"
#include "game/activities/common/scene_sounds.h"
#include "game/app/globals.h"
#include "game/toolkit/mox_actions.h"
#include "toolkit_fixture.h"

using kit::Mood;
using stage::Vec2;

namespace {

// A layer with a blink callback, as a scene has.
class Host : public stage::Layer {
public:
    // Not owned: the fixture holds the rig and build() sets this pointer. The callback uses it
    // unchecked, so no blink timer may start before build().
    kit::CharacterRig* rig = nullptr;
    int blinks = 0;
    // Counts before it blinks, so a test can tell a blink that came through the scene's timer from
    // one the lids' own action made, which leaves the count at 0.
    void eye_animation(float) {
        ++blinks;
        rig->blink();
    }
};

// The look is filled in SetUp and turned into a rig only by build(), so a test can change the look
// first. The rig is declared after the look and is therefore destroyed before it.
class Kit : public toolkittest::ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        // The sound test ends with tempsound at 0 yet begins by expecting a loop to start, so no
        // test may lean on the globals another one left.
        splishmoor::resetGlobals();
        host = new Host();
        host->init();
        layer->addChild(host);
        // The layer holds its own reference after addChild; giving up the one from new leaves the
        // layer as owner, and the fixture's pointer only borrows.
        host->release();
        for (int i = 1; i <= 6; ++i) image(40, 20, "lid" + std::to_string(i) + ".png");
        look.faceAt = {300, 500};
        look.moods[int(Mood::Normal)].face = "normal.png";
        // Happy has a face, a place for the lids and a pair of eye rests; Normal has only a face,
        // and Sad stays empty to test a mood without an image.
        look.moods[int(Mood::Happy)] = {"happy.png", Vec2{310, 560}, kit::EyePair{{290, 570}, {330, 570}}};
        look.eyeball = "ball.png";
        look.eyesAt = {{280, 560}, {320, 560}};
        // Five units right of where the eyeballs are made, so a test can tell the rest point from
        // the first place.
        look.eyeRest = {{285, 560}, {325, 560}};
        look.lidsOpen = "lid1.png";
        look.lidsShut = "lid6.png";
        look.lidsAt = {300, 560};
        // Six frames of 0.01 s make a blink of 0.06 s that ends on lid1, the open lids. The first
        // one comes after 1 s.
        look.blink = {"lid%d.png", {6, 5, 4, 3, 2, 1}, 0.01f, kit::BlinkBy::Timer, 5, 1};
        look.breathing = {1.01f, 0.99f, 2};
        look.sway = {-1, 1, 2, 0};
    }
    // Makes the rig from the look as it stands now and hands it to the host, so changes to the
    // look must come before this call.
    kit::CharacterRig& build() {
        rig = std::make_unique<kit::CharacterRig>(look);
        host->rig = rig.get();
        rig->addFace(host, Mood::Normal);
        rig->addEyeballs(host);
        rig->addLids(host);
        return *rig;
    }
    std::string lidsFile() const { return rig->lids()->describeFile(); }

    Host* host = nullptr;
    kit::CharacterLook look;
    std::unique_ptr<kit::CharacterRig> rig;
};

TEST_F(Kit, BlinksByTheScenesTimerAndStopsAndStartsAgain) {
    kit::CharacterRig& r = build();
    r.startBlinking(host, schedule_selector(Host::eye_animation));
    // The blink starts at 1 s and lasts to about 1.06 s, so 1.02 s falls inside it and the next
    // wait, to 1.12 s, falls after it.
    seconds(1.02);
    EXPECT_EQ(host->blinks, 1) << "the first blink after a second";
    EXPECT_NE(lidsFile(), "lid1.png") << "mid-blink";
    seconds(0.1);
    EXPECT_EQ(lidsFile(), "lid1.png") << "and ends open";
    r.stopBlinking();
    // Longer than the look's 5, so a timer still running would have raised the count.
    seconds(6);
    EXPECT_EQ(host->blinks, 1);
    // With no arguments it uses the host and callback of the first start again, and waits the
    // first second anew.
    r.startBlinking();
    seconds(1.05);
    EXPECT_EQ(host->blinks, 2);
}

TEST_F(Kit, BlinksByAnActionOfTheLidsThatStopsAlone) {
    // Here the wait is 3 s and each frame lasts 0.04 s. At 3.1 s the blink is 0.1 s old, which is
    // two whole frames and half of the third, so lid3 shows.
    look.blink = {"lid%d.png", {1, 2, 3, 4, 5, 1}, 0.04f, kit::BlinkBy::Action, 3, 0};
    kit::CharacterRig& r = build();
    r.startBlinking(host, nullptr);
    r.startBlinking();  // a second start adds no second loop
    // A move of 100 s outlasts the test. With the blink loop it makes two actions; a second loop
    // would make three.
    r.lids()->runAction(MoxMoveBy::applyMove(100, 10, 0));
    EXPECT_EQ(r.lids()->numberOfRunningActions(), 2u);
    seconds(3.1);
    EXPECT_EQ(lidsFile(), "lid3.png") << "mid-blink after the wait";
    r.stopBlinking();
    EXPECT_EQ(r.lids()->numberOfRunningActions(), 1u) << "the lids' other action goes on";
    EXPECT_EQ(host->blinks, 0);
}

TEST_F(Kit, EyesFollowAroundTheirRestAndAMoodMovesTheRestAndTheLids) {
    kit::CharacterRig& r = build();
    EXPECT_EQ(r.leftEyeball()->getPosition(), Vec2(280, 560)) << "made where the look makes them";
    r.follow({385, 660});
    // The eye goes 3% of the way from its rest to the finger: 385 - 285 is 100, so x becomes 288.
    // Measured from the first place, 280, it would be 283.15.
    EXPECT_NEAR(r.leftEyeball()->getPositionX(), 285 + 0.03f * 100, 1e-4);
    EXPECT_NEAR(r.rightEyeball()->getPositionY(), 560 + 0.03f * 100, 1e-4);
    r.restEyes();
    EXPECT_EQ(r.leftEyeball()->getPosition(), Vec2(285, 560)) << "the rest point, not the first place";

    r.showMood(Mood::Happy);
    EXPECT_EQ(r.face()->describeFile(), "happy.png");
    EXPECT_EQ(r.lids()->getPosition(), Vec2(310, 560));
    EXPECT_EQ(r.rightEyeball()->getPosition(), Vec2(330, 570));
    // Straight above the new right rest by 100, so the eye rises by 3 before restEyes brings it
    // back to Happy's rest, not the look's.
    r.follow({330, 670});
    r.restEyes();
    EXPECT_EQ(r.rightEyeball()->getPosition(), Vec2(330, 570));

    r.showMood(Mood::Sad);  // no image for it: nothing changes
    EXPECT_EQ(r.face()->describeFile(), "happy.png");
    r.shutEyes();
    EXPECT_EQ(lidsFile(), "lid6.png");
    r.openEyes();
    EXPECT_EQ(lidsFile(), "lid1.png");
}

TEST_F(Kit, BreathesAndSwaysBetweenItsTwoValues) {
    kit::CharacterRig& r = build();
    r.breathe(host);
    r.sway(r.face());
    seconds(2);
    // Two seconds lead to the first value of each swing and two more to the second.
    EXPECT_NEAR(host->getScaleX(), 1.01f, 1e-3);
    EXPECT_NEAR(r.face()->getRotation(), -1, 1e-3);
    seconds(2);
    EXPECT_NEAR(host->getScaleX(), 0.99f, 1e-3);
    EXPECT_NEAR(r.face()->getRotation(), 1, 1e-3);
    look.breathing = {};  // none
    // A new rig is made from the changed look. It breathes on an eyeball that has no action yet,
    // so a count of 0 shows that nothing was started.
    auto still = std::make_unique<kit::CharacterRig>(look);
    still->breathe(r.leftEyeball());
    EXPECT_EQ(r.leftEyeball()->numberOfRunningActions(), 0u);
}

// The keeper: loops under the sound gate, a stop by id whatever the switch,
// the buttons' list on leaving and every loop still going at the exit.
TEST_F(Kit, TheSoundKeeperStopsEachLoopOnceByOnePath) {
    kit::SceneSounds sounds;
    kit::SceneSound water, hum, quack;
    sounds.track(water);
    sounds.track(hum);
    sounds.stopWhenLeaving(quack);
    // Water is on both lists, tracked and stopped on leaving, which is what the end of the test
    // turns on.
    sounds.stopWhenLeaving(water);

    EXPECT_TRUE(sounds.loop(water, "water.m4a"));
    EXPECT_FALSE(sounds.loop(water, "water.m4a")) << "already looping";
    tempsound = 0;
    EXPECT_FALSE(sounds.loop(hum, "hum.m4a")) << "sound off";
    sounds.play(quack, "quack.m4a");
    // An id of 0 means that nothing was started while the sound was off.
    EXPECT_EQ(quack.id, 0u);
    tempsound = 1;
    sounds.play(quack, "quack.m4a");
    sounds.loop(hum, "hum.m4a");
    tempsound = 0;
    sounds.stop(hum);
    EXPECT_EQ(hum.on, 0) << "stopped with the sound off too";

    // Drops the stop of hum from the trace, so only the stops of leaving and of the exit are
    // compared.
    stage::Trace::clearCaptured();
    sounds.stopOnLeave();
    // stopAll sets the id to 0, but the expected lines need the real one, so a copy is kept and
    // put back after the second stopAll.
    const kit::SceneSound waterBefore = water;
    sounds.stopAll();
    EXPECT_EQ(water.id, 0u) << "the exit forgets the ids";
    // A second exit must add no stop to the trace, since the ids are forgotten.
    sounds.stopAll();
    water = waterBefore;
    std::vector<std::string> stops;
    for (const std::string& line : stage::Trace::captured())
        if (line.find(R"("op":"stop")") != std::string::npos) stops.push_back(line.substr(line.find("\"id\"")));
    // The text kept from a trace line runs from its id to the end of the line, so the closing
    // brace belongs to the match and id 1 cannot pass for id 12.
    auto id = [](const kit::SceneSound& s) { return "\"id\":" + std::to_string(s.id) + "}"; };
    // The leave's two in its order, then the one loop still on, once.
    std::vector<std::string> want = {id(quack), id(water), id(water)};
    EXPECT_EQ(stops, want);
}

TEST_F(Kit, TheHintHandIsPlacedOncePerDragAndBobsAlongItsPointing) {
    kit::HintHand hand;
    hand.build(host, {250, 180, 90}, 6);
    EXPECT_EQ(hand.node()->getZOrder(), 6);
    seconds(0.2);
    // In 0.2 s the hand bobs 10 units from its place, here from x 250 to 260.
    EXPECT_NEAR(hand.node()->getPositionX(), 260, 0.5) << "a hand turned 90 bobs along x";
    hand.placeOnce({350, 500, 0});
    // Ignored, because the hand was already placed in this drag; clear() below is what lets it be
    // placed again.
    hand.placeOnce({350, 720, 0});
    EXPECT_EQ(hand.node()->getPosition(), Vec2(350, 500));
    seconds(0.2);
    EXPECT_NEAR(hand.node()->getPositionY(), 510, 0.5) << "one at 0 along y";
    hand.clear();
    hand.placeOnce({350, 720, 0});
    EXPECT_EQ(hand.node()->getPosition(), Vec2(350, 720));
    hand.park();
    EXPECT_EQ(hand.node()->getPositionX(), kit::HintHand::kParkX);
}

}  // namespace
