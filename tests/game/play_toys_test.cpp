// The playroom's touches and the toys with a single act: arming and the
// toy order, several toys at once and the face, the roller, toy one, toy two
// (and its hop that used to leave it in the air), the rocket and the ball.
#include "play_fixture.h"

using playtest::kFloor;
using playtest::PlayTest;
using stage::Vec2;

namespace {

class PlayToys : public PlayTest {
protected:
    void SetUp() override {
        PlayTest::SetUp();
        open(1);
    }
    std::string faceFile() const { return play->rig.face()->describeFile(); }
};

TEST_F(PlayToys, ATouchEndingElsewhereLeavesTheToyArmedForALaterTouchEndingOnIt) {
    Vec2 roller = playtest::touchOf(Toy::Roller);
    down(roller.x, roller.y);
    up(kFloor.x, kFloor.y);
    EXPECT_FALSE(play->isPlaying(Toy::Roller));
    EXPECT_TRUE(play->toyTouchArmed);
    EXPECT_EQ(play->touchedToy, Toy::Roller);

    // A touch on empty floor changes nothing; ending on the roller starts it.
    down(kFloor.x, kFloor.y);
    EXPECT_EQ(play->touchedToy, Toy::Roller);
    up(roller.x, roller.y);
    EXPECT_TRUE(play->isPlaying(Toy::Roller));
    EXPECT_FALSE(play->toyTouchArmed);

    // A playing toy cannot be armed: touching it again starts nothing.
    down(roller.x, roller.y);
    EXPECT_FALSE(play->toyTouchArmed);
    up(roller.x, roller.y);
    seconds(15.1);
    EXPECT_FALSE(play->isPlaying(Toy::Roller)) << "free after 15 s, not restarted";
}

TEST_F(PlayToys, WhereBoxesOverlapTheLastToyInTheOrderIsArmed) {
    // Plane two stands over the helicopter's rotor; the helicopter comes
    // later in the order.
    down(680, 192);
    EXPECT_EQ(play->touchedToy, Toy::Helicopter);
    up(680, 192);
    EXPECT_TRUE(play->isPlaying(Toy::Helicopter));
    EXPECT_FALSE(play->isPlaying(Toy::PlaneTwo));
}

TEST_F(PlayToys, SeveralToysPlayAtOnceAndAnyEndTurnsTheFaceBack) {
    EXPECT_EQ(faceFile(), "Hippo-Face-.png");
    tapToy(Toy::Roller);
    EXPECT_EQ(faceFile(), "SMILE_FACE_PLAY_TOY.png");
    tapToy(Toy::ToyOne);
    tapToy(Toy::Rocket);
    EXPECT_TRUE(play->isPlaying(Toy::Roller));
    EXPECT_TRUE(play->isPlaying(Toy::ToyOne));
    EXPECT_TRUE(play->isPlaying(Toy::Rocket));
    seconds(1.05);
    // Toy one is done after its 1 s grow: the face is normal although the
    // roller and the rocket play on.
    EXPECT_FALSE(play->isPlaying(Toy::ToyOne));
    EXPECT_EQ(faceFile(), "Hippo-Face-.png");
    EXPECT_TRUE(play->isPlaying(Toy::Roller));
    tapToy(Toy::ToyOne);
    EXPECT_EQ(faceFile(), "SMILE_FACE_PLAY_TOY.png") << "a new start smiles again";
    seconds(1.05);
    EXPECT_EQ(faceFile(), "Hippo-Face-.png");
}

TEST_F(PlayToys, EachStartBurstsStarsAtTheToy) {
    tapToy(Toy::Roller);
    tapToy(Toy::Car);
    for (Toy t : {Toy::Roller, Toy::Car}) {
        const MoxParticle* burst = play->toy(t).burst;
        ASSERT_NE(burst, nullptr);
        EXPECT_EQ(burst->describeFile(), "ToyParticle.plist");
        EXPECT_EQ(burst->getPosition(), playtest::homeOf(t));
        EXPECT_EQ(burst->getParent(), play);
    }
}

TEST_F(PlayToys, TheRollerRollsToyOneGrowsAndTheRocketFliesOffAndComesBack) {
    tapToy(Toy::Roller);
    tapToy(Toy::ToyOne);
    tapToy(Toy::Rocket);
    seconds(0.5);
    EXPECT_NEAR(play->toyNode(Toy::ToyOne)->getScaleX(), 1.2, 0.03);
    seconds(2.5);  // 3 s
    MoxImage* rocket = play->toyNode(Toy::Rocket);
    EXPECT_EQ(rocket->getPositionX(), 500);
    EXPECT_NEAR(rocket->getPositionY(), 240 + (950 - 240) * 0.6, 4);
    EXPECT_NEAR(rocket->getScaleX(), 0.5, 0.02);
    EXPECT_EQ(play->toyNode(Toy::Roller)->numberOfRunningActions(), 2u) << "its roll beside its idle roll";
    seconds(3.05);  // 6 s: the rocket is home again
    EXPECT_FALSE(play->isPlaying(Toy::Rocket));
    EXPECT_EQ(rocket->getPosition(), Vec2(500, 240));
    EXPECT_EQ(rocket->getScaleX(), 1);
    EXPECT_TRUE(play->isPlaying(Toy::Roller));
    seconds(9);  // 15 s
    EXPECT_FALSE(play->isPlaying(Toy::Roller));
}

TEST_F(PlayToys, TheBallFollowsTheFingerAndBouncesHomeFromWhereItWasLetGo) {
    Vec2 ball = playtest::homeOf(Toy::Ball);
    down(ball.x, ball.y);
    move(400, 450);
    EXPECT_EQ(at(Toy::Ball), Vec2(400, 450)) << "from the first move";
    move(300, 500);
    up(300, 500);
    ASSERT_TRUE(play->isPlaying(Toy::Ball));
    EXPECT_EQ(play->toy(Toy::Ball).burst->getPosition(), Vec2(300, 500));
    // Four hops of 1.25 s on the way home: high in the middle of a hop,
    // down between hops.
    seconds(0.625 - 1 / 60.0);
    EXPECT_GT(at(Toy::Ball).y, 500 - 200 * 0.125 + 100);
    seconds(0.625);
    EXPECT_NEAR(at(Toy::Ball).y, 500 - 200 * 0.25, 12);
    // Taps and drags meanwhile do nothing to it.
    down(at(Toy::Ball).x, at(Toy::Ball).y);
    EXPECT_FALSE(play->toyTouchArmed);
    move(100, 800);
    up(100, 800);
    seconds(3.8);
    EXPECT_FALSE(play->isPlaying(Toy::Ball));
    EXPECT_EQ(at(Toy::Ball), ball);
}

TEST_F(PlayToys, TheRhinoJumpsWithToyTwoAndItsHopComesBackOnlyAfterItPlayed) {
    MoxImage* toyTwo = play->toyNode(Toy::ToyTwo);
    Vec2 home = playtest::homeOf(Toy::ToyTwo);
    // Touching toy two and sliding off stops its idle hop without starting it.
    down(home.x, home.y);
    up(kFloor.x, kFloor.y);
    EXPECT_EQ(toyTwo->numberOfRunningActions(), 0u);
    seconds(6);
    EXPECT_EQ(toyTwo->getPosition(), home) << "no hop";

    tapToy(Toy::ToyTwo);
    seconds(1.25);
    EXPECT_NE(toyTwo->getRotation(), 0) << "it rocks";
    seconds(5.75);  // 7 s: the second of three hops, the Rhino with it
    EXPECT_GT(toyTwo->getPositionY(), home.y + 100);
    EXPECT_GT(play->characterLayer->getPositionY(), 100);
    seconds(2.55);  // 9.55 s
    EXPECT_FALSE(play->isPlaying(Toy::ToyTwo));
    EXPECT_EQ(toyTwo->getRotation(), 0);
    EXPECT_EQ(toyTwo->getPosition(), home);
    EXPECT_EQ(play->characterLayer->getPosition(), Vec2(0, 0));
    seconds(5.25);  // its hop again, 5 s after the end
    EXPECT_GT(toyTwo->getPositionY(), home.y + 90);
}

// Stopping toy two in the middle of its idle hop used to leave it in the
// air, and each start then hopped it from there and higher.
TEST_F(PlayToys, ToyTwoTouchedMidHopIsPutBackHomeAndLandsThereAfterEachPlay) {
    MoxImage* toyTwo = play->toyNode(Toy::ToyTwo);
    Vec2 home = playtest::homeOf(Toy::ToyTwo);
    for (int round = 0; round < 2; ++round) {
        // The idle hop peaks 5.25 s into its cycle (and 5 s after the end of a play).
        seconds(5.25);
        ASSERT_GT(toyTwo->getPositionY(), home.y + 90) << "round " << round;
        Vec2 p = toyTwo->getPosition();
        down(p.x, p.y);
        EXPECT_EQ(toyTwo->getPosition(), home);
        EXPECT_EQ(toyTwo->getRotation(), 0);
        up(p.x, p.y - 50);  // slid off; a tap on it at home starts it
        tapToy(Toy::ToyTwo);
        ASSERT_TRUE(play->isPlaying(Toy::ToyTwo));
        seconds(9.55);
        EXPECT_EQ(toyTwo->getPosition(), home) << "round " << round;
    }
}

}  // namespace
