// What the Elephant's bath does besides the Rhino's (its named steps): its
// eyes close under the shower and its blink waits until the shower is put
// back, and its eyelids answer a touch by the lather on its body.
#include "bath_fixture.h"

using bathtest::BathTest;
using bathtest::kElephant;
using bathtest::Who;

namespace {

class ElpBath : public BathTest {
protected:
    const Who& who() const override { return kElephant; }
    void SetUp() override {
        BathTest::SetUp();
        settle();
    }
    std::string lids() const { return bath->eyeBlink()->describeFile(); }
    bool blinking() const { return bath->isScheduled(schedule_selector(BathScene::eye_Animation)); }
};

TEST_F(ElpBath, UnderTheShowerItsEyesCloseAndItsBlinkWaitsUntilTheShowerIsPutBack) {
    down(430, 1000);
    move(400, 440);  // held below y 450: nothing changes yet
    EXPECT_EQ(lids(), kElephant.lidsOpen);
    EXPECT_TRUE(blinking());
    move(400, 480);
    EXPECT_EQ(lids(), kElephant.lidsShut);
    EXPECT_EQ(bath->eyeBlink()->getPosition(), stage::Vec2(387, 579)) << "the head tips back";
    EXPECT_EQ(bath->hairLayer->getPosition(), stage::Vec2(330, 630));
    EXPECT_EQ(bath->face()->describeFile(), kElephant.faceShowering);
    EXPECT_FALSE(blinking());
    seconds(6);
    EXPECT_EQ(lids(), kElephant.lidsShut) << "no blink opens them meanwhile";
    up(400, 480);
    EXPECT_EQ(lids(), kElephant.lidsOpen);
    EXPECT_EQ(bath->eyeBlink()->getPosition(), stage::Vec2(388, 589));
    EXPECT_EQ(bath->hairLayer->getPosition(), stage::Vec2(330, 640));
    EXPECT_EQ(bath->face()->describeFile(), kElephant.faceRinsed);
    EXPECT_TRUE(blinking());
}

// A touch on the eyes walks the 70 lather sprites in order: each hidden one
// shuts the eyes (and, as the touch begins, holds the scene), the first one
// showing opens them again and ends the walk.
TEST_F(ElpBath, ItsEyesShutAtATouchOnlyWithNoLatherBeforeTheFirstThatShows) {
    tap(157, 212);  // the tap's timers show whether the scene is held
    down(380, 580);
    EXPECT_EQ(lids(), kElephant.lidsShut) << "no lather: shut";
    seconds(3.5);
    EXPECT_EQ(bath->tubFilled, 0) << "and the scene held";
    up(380, 580);
    EXPECT_EQ(lids(), kElephant.lidsOpen);

    soapBody();
    ASSERT_FALSE(bath->bodyLather(1)->isVisible()) << "the first row lies above the rub";
    ASSERT_TRUE(bath->bodyLather(21)->isVisible());
    down(380, 580);
    EXPECT_EQ(lids(), kElephant.lidsOpen) << "a sprite showing ends the walk open";
    up(380, 580);
}

// Moving, the eyelids open outside the Rhino's eye area (x up to 435) and
// then, up to x 465, follow the lather walk in the same event.
TEST_F(ElpBath, MovingOverTheRightOfItsEyesOpensThenWalksTheLather) {
    down(200, 800);
    move(450, 580);
    EXPECT_EQ(lids(), kElephant.lidsShut) << "opened, then shut by the walk over no lather";
    move(470, 580);
    EXPECT_EQ(lids(), kElephant.lidsOpen);
    up(470, 580);
}

}  // namespace
