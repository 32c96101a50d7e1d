// The toy journeys: where the train, the planes, the helicopter and the car
// are at the corners of their paths, how they are turned and mirrored on
// the way, and when they are free again; the same for both characters.
#include <cmath>
#include <limits>

#include "play_fixture.h"

using playtest::PlayTest;

namespace {

// NaN marks a rotation nobody looks at, because 0 is itself an angle some stops check. It equals
// nothing, itself included, so it has to be tested with std::isnan.
constexpr float kAny = std::numeric_limits<float>::quiet_NaN();

// Where the toy is a given time after its start.
struct Stop {
    // Seconds after the tap. Stops must stand in rising order, because the test only ever runs
    // forward by the difference to the stop before.
    double t;
    float x, y;
    // Independent of the position: plane one is free at 24.1 s at (5, 175) and reaches (50, 130)
    // only by 25 s.
    bool playing;
    float rotation = kAny;
    int mirrored = -1;  // flipY for the planes, flipX for the helicopter; -1 not looked at
};

struct JourneyCase {
    const char* name;
    Toy toy;
    std::vector<Stop> stops;
};

class Journeys : public PlayTest, public ::testing::WithParamInterface<std::tuple<JourneyCase, int>> {};

// One tap starts the toy, and a single run then passes through its stops in turn, so a wrong speed
// on an early leg also shows at later ones.
TEST_P(Journeys, PassTheCornersAndEndFreeOnTime) {
    const auto& [c, character] = GetParam();
    open(character);
    tapToy(c.toy);
    ASSERT_TRUE(play->isPlaying(c.toy));
    MoxImage* node = play->toyNode(c.toy);
    int frame = 0;  // frames since the start
    for (const Stop& s : c.stops) {
        // Each stop is turned into a frame count from the start and only the difference is run:
        // 9.9 s is frame 594 and 10.1 s frame 606, so 12 frames pass between them. Rounding each
        // stop from the start keeps errors from adding up, and lround avoids losing a frame where
        // the product falls just below a whole number.
        int to = static_cast<int>(std::lround(s.t * 60));
        frames(to - frame);
        frame = to;
        SCOPED_TRACE(testing::Message() << c.name << " at " << s.t << " s");
        // The 5 points leave room for about a frame of travel. The car goes from 575 to 983 in 2.4
        // s, 170 points a second or nearly 3 a frame.
        EXPECT_NEAR(node->getPositionX(), s.x, 5);
        EXPECT_NEAR(node->getPositionY(), s.y, 5);
        EXPECT_EQ(play->isPlaying(c.toy), s.playing);
        // EXPECT_NEAR against NaN would fail for every value, so unset rotations have to be
        // skipped.
        if (!std::isnan(s.rotation)) {
            EXPECT_NEAR(node->getRotation(), s.rotation, 0.5);
        }
        if (s.mirrored >= 0) {
            EXPECT_EQ(c.toy == Toy::Helicopter ? node->isFlipX() : node->isFlipY(), s.mirrored == 1);
        }
    }
}

// Stops come in pairs 0.1 s before and after a jump or an end. The train runs 113 points a second
// from home at 70, so it is at 1189 at 9.9 s and would reach 1200 at 10 s; at 10.1 s it is already
// coming in from the left at -285.
const JourneyCase kJourneys[] = {
    {"train: off to the right, in from the left twice, home at 25 s",
     Toy::Train,
     {{5, 635, 53, true},
      {9.9, 1189, 53, true},
      {10.1, -285, 53, true},
      {19.9, 1185, 53, true},
      {20.1, -293, 53, true},
      {24.9, 63, 53, true},
      {25.1, 70, 53, false}}},
    {"plane one: its loop, free at 24 s, landing 5 left of home",
     Toy::PlaneOne,
     {{3, 400, 130, true},
      {5.5, 650, 297, true, -20},
      {6, 700, 330, true},
      {9, 700, 730, true},
      {10, 700, 730, true},
      {11.5, 550, 830, true, -80, 1},
      {13, 400, 930, true},
      {16, 300, 930, true},
      {19, -100, 630, true},
      {20.5, -100, 455, true, -135, 1},
      {21.5, -100, 338, true, 0, 0},
      {22, -100, 280, true},
      {24.1, 5, 175, false},
      {25, 50, 130, false}}},
    {"plane two: the mirror image, its first leg at its own height",
     Toy::PlaneTwo,
     {{1.5, 490, 230, true},
      {3, 300, 230, true},
      {6, 100, 430, true},
      {9, 100, 830, true},
      {11.5, 250, 930, true, 80, 1},
      {13, 400, 1030, true},
      {16, 500, 1030, true},
      {19, 900, 730, true},
      {21.5, 900, 438, true, 0, 0},
      {22, 900, 380, true},
      {24.1, 746, 275, false},
      {25, 680, 230, false}}},
    {"helicopter: its tour, home at 36 s",
     Toy::Helicopter,
     {{3, 665, 800, true},
      {6, 165, 800, true},
      {9, 65, 400, true},
      {10.5, 215, 300, true, kAny, 1},
      {12, 365, 200, true},
      {15, 615, 500, true},
      {17.5, 615, 500, true, 60, 0},
      {18, 615, 500, true},
      {21, 465, 850, true},
      {24, 265, 850, true},
      {27, 15, 450, true},
      {29.5, 15, 450, true, 50, 1},
      {30, 15, 450, true},
      {33.5, 677, 398, true, 0, 0},
      {35.9, 665, 150, true},
      {36.1, 665, 140, false, 0, 0}}},
    {"car: off to the right, round twice from the left, home at 15 s",
     Toy::Car,
     {{2.5, 575, 300, true},
      {4.9, 983, 300, true},
      {5.1, -180, 300, true},
      {9.9, 780, 300, true},
      {10.1, -193, 300, true},
      {14.9, 143, 300, true},
      {15.1, 150, 300, false}}},
};

// Test names may hold only letters, digits and underscores, so the case's own description, with
// its spaces and colons, serves the failure messages instead.
std::string journeyName(const testing::TestParamInfo<std::tuple<JourneyCase, int>>& info) {
    const auto& [c, character] = info.param;
    return playtest::toyName(c.toy) + (character == 1 ? "Rhino" : "Elephant");
}

// Five journeys for two characters make ten tests. A toy listed twice would give two tests the
// same name.
INSTANTIATE_TEST_SUITE_P(Table, Journeys, ::testing::Combine(::testing::ValuesIn(kJourneys), ::testing::Values(1, 2)),
                         journeyName);

TEST_F(PlayTest, TheHelicopterParksWithItsRotorStillAndPulsesAgain) {
    open(1);
    tapToy(Toy::Helicopter);
    seconds(1);
    MoxImage* heli = play->toyNode(Toy::Helicopter);
    EXPECT_EQ(heli->numberOfRunningActions(), 3u) << "rotor, tour and idle pulse";
    // Together with the first second this is 36.1 s, just past the end of the tour at 36 s.
    seconds(35.1);
    EXPECT_FALSE(play->isPlaying(Toy::Helicopter));
    EXPECT_EQ(heli->numberOfRunningActions(), 1u) << "the idle pulse alone";
    // A copy of the image name, compared half a second later: a rotor still turning would have
    // changed it.
    std::string frame = heli->describeFile();
    seconds(0.5);
    EXPECT_EQ(heli->describeFile(), frame) << "the rotor stands still";
}

TEST_F(PlayTest, TheTrainsSecondLapTurnsTheFaceBackFiveSecondsBeforeItIsFree) {
    open(1);
    tapToy(Toy::Train);
    seconds(19.9);
    EXPECT_EQ(play->rig.face()->describeFile(), "SMILE_FACE_PLAY_TOY.png");
    // Now 20.1 s: the second lap has ended and the last leg home is under way. The lap count
    // already reads 0 while the toy still plays, so a lap of 0 does not mean the train is free.
    seconds(0.2);
    EXPECT_EQ(play->rig.face()->describeFile(), "Hippo-Face-.png");
    EXPECT_TRUE(play->isPlaying(Toy::Train));
    EXPECT_EQ(play->trainLap(), 0);
    seconds(5);
    EXPECT_FALSE(play->isPlaying(Toy::Train));
}

}  // namespace
