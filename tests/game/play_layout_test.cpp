// The playroom as both characters find it: what is drawn over what, where
// each toy stands, and the idle motions each toy keeps on its own clock.
#include <algorithm>

#include "play_fixture.h"

using playtest::PlayTest;
using stage::Vec2;

namespace {

struct LaidOut {
    std::string file;
    Vec2 at;
    bool operator==(const LaidOut&) const = default;
};

std::ostream& operator<<(std::ostream& os, const LaidOut& p) {
    return os << p.file << " at (" << p.at.x << ", " << p.at.y << ")";
}

TEST_F(PlayTest, ThePlayroomIsDrawnInTheOrderOfItsLayoutTheChromeOnTop) {
    for (int character : {1, 2}) {
        SCOPED_TRACE(character);
        open(character);
        const auto& children = play->getChildren();
        ASSERT_GE(children.size(), 13u);
        std::vector<LaidOut> drawn;
        for (size_t i = 0; i < 13; ++i) drawn.push_back({children[i]->describeFile(), children[i]->getPosition()});
        // The character layer, third, is the one nameless node.
        EXPECT_EQ(children[2], play->characterLayer);
        EXPECT_EQ(play->characterLayer->getContentSize(), stage::Size(768, 1024));
        EXPECT_EQ(play->characterLayer->getPosition(), Vec2(0, 0));
        EXPECT_EQ(drawn, (std::vector<LaidOut>{{"PlayWithToyBG.png", {384, 512}},
                                              {"CAR.png", {150, 300}},
                                              {"", {0, 0}},
                                              {"BALL.png", {520, 300}},
                                              {"TOY-1.png", {410, 180}},
                                              {"TOY-2.png", {320, 145}},
                                              {"PLANE1.png", {55, 130}},
                                              {"PLANE2.png", {680, 230}},
                                              {"Roller1.png", {185, 190}},
                                              {"ROCKET.png", {500, 240}},
                                              {"helicopter1.png", {665, 140}},
                                              {"RAILWAY_LINE.png", {384, 20}},
                                              {"TRIAN.png", {70, 53}}}));
        EXPECT_EQ(play->toyNode(Toy::Rocket)->getAnchorPoint(), Vec2(0.5f, 1)) << "it hangs from its nose";
        // Everything the chrome makes lies over the toys.
        auto index = [&](stage::Node* n) { return std::find(children.begin(), children.end(), n) - children.begin(); };
        EXPECT_GT(index(play->prevMenu), index(play->toyNode(Toy::Train)));
        EXPECT_EQ(index(play->settingsMenu), static_cast<long>(children.size()) - 1);
    }
}

// One look at a toy at a given time after arrival: its scale, its height or
// its image (unset ones are not looked at).
struct IdleLook {
    double t;
    Toy toy;
    float scale = 0;
    float y = 0;
    const char* file = nullptr;
};

TEST_F(PlayTest, EachToyIdlesOnItsOwnClockForBothCharacters) {
    const Vec2 toyTwo = playtest::homeOf(Toy::ToyTwo);
    // Looks in time order; the pulses peak 0.2 s after their waits of 3,
    // 3.5, 4 and 4.5 s, the ball breathes 2 s each way, toy two hops 100
    // high at 5 s, the roller rolls its frames at 0.1 s each from 5 s.
    const IdleLook looks[] = {
        {1.0, Toy::PlaneOne, 1},
        {2.0, Toy::Ball, 0.9f},
        {2.9, Toy::PlaneOne, 1},
        {3.2, Toy::PlaneOne, 1.1f},
        {3.2, Toy::PlaneTwo, 1},
        {3.7, Toy::PlaneTwo, 1.1f},
        {3.7, Toy::Rocket, 1},
        {4.0, Toy::Ball, 1.1f},
        {4.2, Toy::Rocket, 1.1f},
        {4.2, Toy::Helicopter, 1},
        {4.7, Toy::Helicopter, 1.1f},
        {4.9, Toy::ToyTwo, 0, toyTwo.y},
        {4.9, Toy::Roller, 0, 0, "Roller1.png"},
        {5.25, Toy::ToyTwo, 0, toyTwo.y + 100},
        {5.25, Toy::Roller, 0, 0, "Roller3.png"},
        {5.65, Toy::Roller, 0, 0, "Roller1.png"},
    };
    for (int character : {1, 2}) {
        open(character);
        int frame = 0;
        for (const IdleLook& l : looks) {
            int to = static_cast<int>(std::lround(l.t * 60));
            frames(to - frame);
            frame = to;
            SCOPED_TRACE(testing::Message() << playtest::toyName(l.toy) << " at " << l.t << " s, character "
                                            << character);
            MoxImage* node = play->toyNode(l.toy);
            if (l.scale) {
                EXPECT_NEAR(node->getScaleX(), l.scale, 0.02);
            }
            if (l.y) {
                EXPECT_NEAR(node->getPositionY(), l.y, 3);
            }
            if (l.file) {
                EXPECT_EQ(node->describeFile(), l.file);
            }
        }
    }
}

}  // namespace
