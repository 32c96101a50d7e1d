// A walk through both play scenes on the asset pack, the characters in a
// full outfit: every toy played to its end, the ball dragged, and no file
// the scenes name is missing from the pack.
#include "play_fixture.h"

using playtest::PlayTest;

namespace {

const Toy kEveryToy[] = {Toy::Train,  Toy::PlaneOne, Toy::PlaneTwo,   Toy::Roller, Toy::ToyOne,
                         Toy::ToyTwo, Toy::Rocket,   Toy::Helicopter, Toy::Ball,   Toy::Car};

TEST_F(PlayTest, AWalkThroughBothPlayScenesFindsEveryFileInThePack) {
    dress = hat = goggle = shoes = clip_art = 15;
    dress_worn = hat_worn = goggle_worn = shoes_worn = clip_art_worn = 1;
    elp_dress = elp_hat = elp_goggle = elp_shoes = elp_clip_art = 1;
    elp_dress_worn = elp_hat_worn = elp_goggle_worn = elp_shoes_worn = elp_clip_art_worn = 1;
    for (int character : {1, 2}) {
        open(character);
        for (Toy t : kEveryToy) tapToy(t);
        seconds(37);
        for (Toy t : kEveryToy) EXPECT_FALSE(play->isPlaying(t)) << character;
        stage::Vec2 ball = playtest::homeOf(Toy::Ball);
        down(ball.x, ball.y);
        move(300, 600);
        up(300, 600);
        seconds(5.1);
    }
    std::vector<std::string> missing;
    for (const screenstest::Event& e : events("asset-missing")) missing.push_back(e.field("file"));
    EXPECT_EQ(missing, std::vector<std::string>{});
}

}  // namespace
