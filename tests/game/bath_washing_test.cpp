// The bath's washing and grooming, for both characters: soap and shower, the
// shampoo's head wash, dryer, comb and trimmer with their stars, and the
// looping sounds.
#include <functional>

#include "bath_fixture.h"

using bathtest::Who;
using Strings = std::vector<std::string>;

namespace {

class BathWashing : public bathtest::BathBoth {};
BATH_FOR_BOTH(BathWashing);

TEST_P(BathWashing, SoapingThenRinsingFadesTheLatherAndTheDirtOnce) {
    soapBody();
    int lathered = visibleLather();
    EXPECT_GE(lathered, 8);
    EXPECT_EQ(bath->hint.node()->getPositionY(), 850) << "the hand points at the shower";
    EXPECT_EQ(bath->face()->describeFile(), who().faceSoapedDry) << "lather 1 to 10 lie above the rub";
    EXPECT_EQ(plays("Soap.m4a"), 1) << "one loop for the whole rub";
    EXPECT_TRUE(loopsPlaying().empty()) << "the release stops the soap loop";
    EXPECT_EQ(bath->soap->getPosition(), stage::Vec2(150, 60));

    showerOverBody(1.1);
    EXPECT_EQ(bath->dirtFading, who().hasDirt ? 1 : 0);
    ASSERT_EQ(bath->dirtMask != nullptr, who().hasDirt);
    // The dirt, where there is any, fades once.
    int dirtOpacity = bath->dirtMask ? bath->dirtMask->getOpacity() : 0;
    EXPECT_TRUE(!who().hasDirt || dirtOpacity < 255);
    EXPECT_EQ(visibleLather(), lathered) << "fading, not yet hidden";
    EXPECT_EQ(stars(), 1) << "the rinse found lather";
    EXPECT_EQ(bath->face()->describeFile(), who().faceRinsed);
    seconds(2);
    EXPECT_EQ(visibleLather(), 0);
    EXPECT_EQ(bath->dirtMask ? bath->dirtMask->getOpacity() : 0, 0);
    for (MoxImage* l : bath->lather) EXPECT_EQ(l->getOpacity(), 255) << "ready for the next soaping";

    // A second soaping and rinse: another star, and the dirt mask is not
    // faded again.
    soapBody();
    showerOverBody(1.1);
    EXPECT_EQ(stars(), 2);
    EXPECT_EQ(bath->dirtMask ? bath->dirtMask->numberOfRunningActions() : 0u, 0u);

    // A rinse that finds no lather gives no star.
    seconds(2);
    showerOverBody(1.1);
    EXPECT_EQ(stars(), 2);
}

TEST_P(BathWashing, TheFaceWhileTheSoapIsOnTheBody) {
    down(150, 60);
    move(150, 200);
    move(who().latherLeftX, who().latherRowY1);
    move(who().latherLeftX, who().latherRowY1);  // the soap is up now
    EXPECT_EQ(bath->face()->describeFile(), who().faceSoaping);
    up(who().latherLeftX, who().latherRowY1);
}

TEST_P(BathWashing, TheShowerHeldLessThanASecondRinsesNothing) {
    soapBody();
    int lathered = visibleLather();
    showerOverBody(0.8);
    seconds(2);
    EXPECT_EQ(visibleLather(), lathered);
    EXPECT_EQ(bath->dirtFading, 0);
    EXPECT_EQ(stars(), 0);
    EXPECT_EQ(bath->showerHead->getPosition(), stage::Vec2(515, 1215)) << "home again";
    EXPECT_EQ(bath->showerHead->numberOfRunningActions(), 1u) << "bobbing again";
}

TEST_P(BathWashing, TheShowerStaysAboveY450AndFollowsTheFingerAbove) {
    down(430, 1000);
    move(400, 440);
    EXPECT_EQ(bath->showerHead->getPosition(), stage::Vec2(515, 1215));
    EXPECT_FALSE(bath->showerSpray->isVisible());
    EXPECT_EQ(bath->face()->describeFile(), who().faceShowering) << "the face smiles either way";
    move(400, 700);
    EXPECT_EQ(bath->showerHead->getPosition(), stage::Vec2(500, 1215 - 1000 + 700));
    EXPECT_EQ(bath->showerSpray->getPosition(), stage::Vec2(375, 700 - (1000 - 840) - 5));
    EXPECT_TRUE(bath->showerSpray->isVisible());
    up(400, 700);
    EXPECT_EQ(bath->selectedTool, bath::Tool::None);
    EXPECT_EQ(bath->showerHead->getPosition(), stage::Vec2(515, 1215));
}

TEST_P(BathWashing, ShampooRunsThroughTheHeadWashStates) {
    pourShampoo();
    EXPECT_EQ(bath->shampooBottle->getPosition(), who().shampooPose);
    EXPECT_EQ(bath->toolHeld, false) << "the bottle stays in the pose";
    EXPECT_EQ(bath->headWashState, bath::HeadWash(0));
    seconds(1.05);
    EXPECT_EQ(bath->headWashState, bath::HeadWash(1));
    EXPECT_EQ(plays("Shampoo Pouring .m4a"), 1);
    EXPECT_TRUE(bath->shampooDrops->isVisible());
    EXPECT_EQ(bath->shampooDrops->getPosition(), who().dropsAt);
    seconds(1.5);
    EXPECT_EQ(bath->shampooBottle->getPosition(), stage::Vec2(410, 90)) << "back on the shelf";
    EXPECT_EQ(bath->selectedTool, bath::Tool::None);

    // Rubbing the drops makes head lather; rubbing on starts the soap loop.
    const Who& w = who();
    down(w.rub1.x, w.rub1.y);
    move(w.rub1.x, w.rub1.y);
    EXPECT_EQ(bath->headWashState, bath::HeadWash(2));
    EXPECT_TRUE(bath->headLather(w.rub1Lather)->isVisible()) << "the one under the finger";
    EXPECT_EQ(bath->hint.node()->getPosition().y, 850) << "the rinse hint";
    move(w.rub2.x, w.rub2.y);
    EXPECT_TRUE(bath->headLather(w.rub2Lather)->isVisible());
    EXPECT_EQ(loopsPlaying(), Strings{"Soap.m4a"});
    up(w.rub2.x, w.rub2.y);
    EXPECT_TRUE(loopsPlaying().empty());
    EXPECT_EQ(bath->loopSoundOn(), 0);

    // The shower rinses the head lather: state 3 and a star.
    showerOverBody(1.1);
    EXPECT_EQ(bath->headWashState, bath::HeadWash(3));
    EXPECT_EQ(stars(), 1);
}

TEST_P(BathWashing, ATouchOnTheShelfEndsTheRubbedHeadWash) {
    pourShampoo();
    seconds(2.6);
    rubDrops();
    ASSERT_EQ(bath->headWashState, bath::HeadWash(2));
    tap(520, 150);
    EXPECT_EQ(bath->headWashState, bath::HeadWash(3));
}

// The shower and the head wash's soap loop share one flag: while the shower
// runs, rubbing the head starts no soap loop.
TEST_P(BathWashing, TheShowerLoopKeepsTheSoapLoopFromStarting) {
    pourShampoo();
    seconds(2.6);
    rubDrops();
    size_t from = mark();
    down(430, 1000);
    move(380, 640);
    move(330, 650);
    EXPECT_EQ(plays("Shower.mp3", from), 1);
    EXPECT_EQ(plays("Soap.m4a", from), 0);
    EXPECT_EQ(bath->loopSoundOn(), 1);
    up(330, 650);
    EXPECT_EQ(bath->loopSoundOn(), 0);
}

// A rub that starts the soap loop ends it with its touch, even when the
// bottle's return puts the head wash back to the drops before the finger
// lifts; and the shower, which shares the loop's gate, plays its own again.
TEST_P(BathWashing, TheRubsSoapLoopEndsWithItsTouchThoughTheBottleReturnedMeanwhile) {
    pourShampoo();
    seconds(1.05);  // the drops fall; the bottle returns 1.5 s later
    rubOn();
    ASSERT_EQ(loopsPlaying(), Strings{"Soap.m4a"});
    seconds(1.6);
    ASSERT_EQ(bath->headWashState, bath::HeadWash::Drops) << "the bottle's return";
    up(who().rub2.x, who().rub2.y);
    EXPECT_TRUE(loopsPlaying().empty());
    size_t from = mark();
    down(430, 1000);
    move(400, 480);
    EXPECT_EQ(plays("Shower.mp3", from), 1);
    up(400, 480);
    EXPECT_TRUE(loopsPlaying().empty());
}

// Dryer, comb and trimmer: each works on the hair and gives its star on
// release; the sixth cut alone gives none.
// The path's points marked kBlow stand for where the character's hair is
// blown (Who::blowAt), a little apart each time.
constexpr stage::Vec2 kBlow{-1, -1};

struct GroomCase {
    const char* name;
    int page;
    stage::Vec2 pick;
    std::vector<stage::Vec2> path;
    int stars;
    std::function<void(BathScene*)> check;
};

void PrintTo(const GroomCase& c, std::ostream* os) { *os << c.name; }

class BathGrooming : public bathtest::BathCases<GroomCase> {};

TEST_P(BathGrooming, WorksTheHairAndRewardsOnRelease) {
    const GroomCase& c = kase();
    toPage(c.page);
    down(c.pick.x, c.pick.y);
    stage::Vec2 last;
    for (stage::Vec2 p : c.path) {
        if (p == kBlow) p = who().blowAt + stage::Vec2(0, 10.f * (last == who().blowAt));
        move(p.x, p.y);
        last = p;
    }
    up(last.x, last.y);
    EXPECT_EQ(stars(), c.stars);
    EXPECT_EQ(bath->selectedTool, bath::Tool::None);
    EXPECT_TRUE(loopsPlaying().empty());
    c.check(bath);
}

std::vector<stage::Vec2> cuts(int n) {
    std::vector<stage::Vec2> path{{410, 200}};
    for (int i = 0; i < n; ++i) path.push_back({340.f + i % 3, 565});
    return path;
}

BATH_CASES_FOR_BOTH(
    BathGrooming,
        GroomCase{"DryerBlowing", 1, {640, 90}, {{640, 200}, kBlow, kBlow}, 1,
                  [](BathScene* b) {
                      EXPECT_EQ(b->hairBlowing, bath::Star(2));
                      EXPECT_EQ(b->dryer->getPosition(), stage::Vec2(640, 90));
                      EXPECT_EQ(b->dryer->getRotation(), 0);
                  }},
        GroomCase{"DryerBelowTheHair", 1, {640, 90}, {{640, 200}, {400, 500}, {400, 520}}, 0,
                  [](BathScene* b) { EXPECT_EQ(b->hairBlowing, bath::Star(0)); }},
        GroomCase{"Comb", 2, {150, 40}, {{150, 200}, {370, 700}}, 1,
                  [](BathScene* b) {
                      EXPECT_EQ(b->combDone, bath::Star(2));
                      EXPECT_EQ(b->comb->getPosition(), stage::Vec2(150, 40));
                  }},
        GroomCase{"SixCuts", 2, {410, 40}, cuts(6), 0,
                  [](BathScene* b) {
                      EXPECT_EQ(b->hairsCut, 6);
                      EXPECT_EQ(b->hairCutStar, bath::Star(0));
                  }},
        GroomCase{"SevenCuts", 2, {410, 40}, cuts(7), 1,
                  [](BathScene* b) {
                      EXPECT_EQ(b->hairsCut, 6);
                      EXPECT_EQ(b->hairCutStar, bath::Star(2));
                      EXPECT_EQ(b->trimmer->getPosition(), stage::Vec2(410, 40));
                  }});

TEST_P(BathWashing, CutHairsHopFallAndLeaveThePicture) {
    toPage(2);
    down(410, 40);
    for (stage::Vec2 p : cuts(2)) move(p.x, p.y);
    up(340, 565);
    seconds(3);
    EXPECT_LT(bath->hair[0]->getPositionY(), -50000);
    EXPECT_LT(bath->hair[1]->getPositionY(), -50000);
    EXPECT_EQ(bath->hair[2]->getPositionY(), 20);
}

// Releasing a tool stops its loop whatever the sound switch says: a child
// who turned sound off meanwhile must not hear the loop again later.
struct LoopCase {
    const char* name;
    const char* file;  // null: the character's tap loop
    bathtest::Steps start, finish;
};

void PrintTo(const LoopCase& c, std::ostream* os) { *os << c.name; }

class BathLoops : public bathtest::BathCases<LoopCase> {};

TEST_P(BathLoops, StopWhenReleasedWithTheSoundSwitchedOff) {
    const LoopCase& c = kase();
    run(c.start);
    ASSERT_EQ(loopsPlaying(), Strings{c.file ? c.file : who().tapLoop});
    tempsound = 0;
    run(c.finish);
    EXPECT_TRUE(loopsPlaying().empty());
    EXPECT_EQ(bath->loopSoundOn() + bath->dryerSound.on + bath->trimmerSound.on, 0);
}

BATH_CASES_FOR_BOTH(
    BathLoops,
        LoopCase{"Shower", "Shower.mp3", {{'d', 430, 1000}, {'m', 400, 480}}, {{'u', 400, 480}}},
        LoopCase{"Soap", "Soap.m4a", {{'d', 150, 60}, {'m', 150, 200}, {'m', 300, 420}, {'m', 300, 420}},
                 {{'u', 300, 420}}},
        LoopCase{"SoapLeavingTheBody", "Soap.m4a",
                 {{'d', 150, 60}, {'m', 150, 200}, {'m', 300, 420}, {'m', 300, 420}}, {{'m', 600, 420}}},
        LoopCase{"HeadWashRub", "Soap.m4a",
                 {{'d', 410, 90}, {'m', 410, 200}, {'m', 400, 600}, {'u', 400, 600}, {'w', 2.6f}, {'r'}},
                 {{'u', 330, 650}}},
        LoopCase{"Dryer", "Hair Dryer.m4a", {{'d', 640, 90}, {'m', 640, 200}}, {{'u', 640, 200}}},
        LoopCase{"Trimmer", "Trimmer.mp3", {{'p', 2}, {'d', 410, 40}, {'m', 410, 200}}, {{'u', 410, 200}}},
        LoopCase{"TapClosed", nullptr, {{'t', 157, 212}}, {{'t', 157, 212}}},
        LoopCase{"TapShutOff", nullptr, {{'t', 157, 212}}, {{'w', 10.1f}}});

}  // namespace
