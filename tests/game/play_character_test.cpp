// The character in the playroom: its clothes from the wardrobe globals at
// the play scene's places, its faces and eyes, and what makes the
// Elephant's play its own (three moods with moving eye rests, no breathing
// or blinking, toy two hopping on through its play).
#include <array>

#include "play_fixture.h"

using playtest::PlayTest;
using stage::Vec2;

namespace {

// One piece of clothing as the scene shows it: image, place and turn. Gathering these into one
// value lets a test compare the whole outfit as a list, where a missing, extra or reordered piece
// fails as well as a misplaced one. A row without a third value expects no turn.
struct Worn {
    std::string file;
    Vec2 at;
    float rotation = 0;
    bool operator==(const Worn&) const = default;
};

// Lets a failed comparison print the piece in words. It must stay in the namespace of Worn, where
// the test library's lookup finds it.
std::ostream& operator<<(std::ostream& os, const Worn& w) {
    return os << w.file << " at (" << w.at.x << ", " << w.at.y << ") turned " << w.rotation;
}

// A copy of both characters' wardrobe globals, five item numbers and five worn flags each, to
// compare before and after. An item added to the game must be added here too, or a change to it
// goes unseen.
std::array<int, 20> wardrobe() {
    return {dress, hat, goggle, shoes, clip_art, dress_worn, hat_worn, goggle_worn, shoes_worn, clip_art_worn,
            elp_dress, elp_hat, elp_goggle, elp_shoes, elp_clip_art, elp_dress_worn, elp_hat_worn,
            elp_goggle_worn, elp_shoes_worn, elp_clip_art_worn};
}

// Reads the scene's own lists through play, which open() sets, so a test must open a character
// before it calls either helper.
class PlayCharacter : public PlayTest {
protected:
    std::vector<Worn> wornItems() const {
        std::vector<Worn> out;
        for (MoxImage* i : play->wornItems) out.push_back({i->describeFile(), i->getPosition(), i->getRotation()});
        return out;
    }
    // The files of the character layer's pieces, in drawing order.
    std::vector<std::string> pieces() const {
        std::vector<std::string> out;
        for (stage::Node* n : play->characterLayer->getChildren()) out.push_back(n->describeFile());
        return out;
    }
};

TEST_F(PlayCharacter, TheRhinoWearsWhatItWasDressedInAtThePlayScenesPlaces) {
    // Every number differs, so an item drawn with another item's number shows in its file name.
    dress = 2, clip_art = 5, hat = 3, goggle = 4, shoes = 6;
    dress_worn = clip_art_worn = hat_worn = goggle_worn = shoes_worn = 1;
    elp_hat = 9, elp_hat_worn = 1;  // the Elephant's wardrobe is not the Rhino's
    // Taken before the scene opens, so a write made while opening counts too.
    auto before = wardrobe();
    open(1);
    EXPECT_EQ(wornItems(), (std::vector<Worn>{{"Dress-2.png", {367, 395}},
                                               {"Clip-Arts_5.png", {385, 425}},
                                               {"Hat_3.png", {320, 815}},
                                               {"Goggles_4.png", {342, 695}, -5},
                                               {"Shoes_6.png", {370, 190}}}));
    EXPECT_EQ(pieces(), (std::vector<std::string>{"Laft-Hand.png", "Right-Hand.png", "Body.png", "Dress-2.png",
                                                  "Clip-Arts_5.png", "Hippo-Face-.png", "Rhinoeyeball.png",
                                                  "Rhinoeyeball.png", "rhn_eye-1_dress_up.png", "Hat_3.png",
                                                  "Goggles_4.png", "Shoes_6.png"}));
    // Playing and leaving for dress-up write nothing.
    tapToy(Toy::ToyTwo);
    seconds(10);
    // Calls the handler directly instead of tapping a button; the wait after it lets the leaving
    // run before the globals are compared.
    play->prev_screen_Play_With_Toy(nullptr);
    seconds(1);
    EXPECT_EQ(wardrobe(), before);
}

TEST_F(PlayCharacter, TheElephantWearsBothShoePiecesAroundItsFrontLeg) {
    // Five items give six worn pieces, because the one shoe number, 5, makes both a back and a
    // front image.
    elp_dress = 7, elp_clip_art = 1, elp_hat = 4, elp_goggle = 15, elp_shoes = 5;
    elp_dress_worn = elp_clip_art_worn = elp_hat_worn = elp_goggle_worn = elp_shoes_worn = 1;
    open(2);
    // The order matters: the back shoes come after the back leg but before the front leg, so the
    // front leg covers them, and the front shoes come last.
    EXPECT_EQ(pieces(), (std::vector<std::string>{"Elp_Back-Lag.png", "Elp_Back-Shoes_5.png", "Elp_Front-Lag.png",
                                                  "Elp_phs4_Body.png", "Elp_Dress_7.png", "Elp_Clip-Arts_1.png",
                                                  "ElpPlayWithToySad.png", "ElpPlayWithToyEye_Ball.png",
                                                  "ElpPlayWithToyEye_Ball.png", "Elp_Hat_4.png",
                                                  "Elp_Goggles_15.png", "Elp_Front-Shoes_5.png"}));
    EXPECT_EQ(wornItems(), (std::vector<Worn>{{"Elp_Back-Shoes_5.png", {375, 245}},
                                               {"Elp_Dress_7.png", {356, 456}},
                                               {"Elp_Clip-Arts_1.png", {355, 485}},
                                               {"Elp_Hat_4.png", {350, 745}},
                                               {"Elp_Goggles_15.png", {350, 640}},
                                               {"Elp_Front-Shoes_5.png", {350, 215}}}));
}

TEST_F(PlayCharacter, ItemsWhoseWornFlagIsClearedAreNotDrawn) {
    // After home or menu the item numbers stay, the flags are 0.
    hat = 3, dress = 2, elp_hat = 4, elp_shoes = 5;
    // Each open() replaces the scene and sets play anew, so the second round reads the Elephant's
    // pieces.
    for (int character : {1, 2}) {
        open(character);
        EXPECT_TRUE(play->wornItems.empty()) << character;
    }
}

TEST_F(PlayCharacter, TheRhinoBreathesBlinksAndItsEyesFollowAroundFixedRests) {
    open(1);
    EXPECT_EQ(play->characterLayer->numberOfRunningActions(), 1u) << "breathing";
    EXPECT_EQ(play->rig.lids()->numberOfRunningActions(), 1u) << "blinking";
    EXPECT_EQ(play->rig.leftEyeball()->getPosition(), Vec2(300, 700));
    EXPECT_EQ(play->rig.rightEyeball()->getPosition(), Vec2(380, 710));
    seconds(3.11);
    EXPECT_EQ(play->rig.lids()->describeFile(), "rhn_eye-3_dress_up.png") << "mid-blink";
    tapToy(Toy::ToyOne);
    EXPECT_EQ(play->rig.leftEyeball()->getPosition(), Vec2(300, 700)) << "a start leaves the eyes";
    // The finger starts on empty floor, so the drag moves the eyes and no toy.
    down(600, 500);
    move(700, 200);
    // The finger is 400 right of and 500 below the left rest; 3% of that is 12 and 15, so the eye
    // stands at (312, 685).
    EXPECT_EQ(play->rig.leftEyeball()->getPosition(), Vec2(300, 700) + (Vec2(700, 200) - Vec2(300, 700)) * 0.03f);
    up(700, 200);
    EXPECT_EQ(play->rig.leftEyeball()->getPosition(), Vec2(300, 700));
}

TEST_F(PlayCharacter, TheElephantTurnsFromSadToHappyToNormalWithItsEyesRestingWhereEachFaceHasThem) {
    open(2);
    // Reads the eyeballs anew at each call, so one helper serves every mood below.
    auto eyes = [this] { return std::vector<Vec2>{play->rig.leftEyeball()->getPosition(), play->rig.rightEyeball()->getPosition()}; };
    EXPECT_EQ(play->rig.face()->describeFile(), "ElpPlayWithToySad.png");
    EXPECT_EQ(eyes(), (std::vector<Vec2>{{300, 640}, {390, 640}}));
    EXPECT_EQ(play->characterLayer->numberOfRunningActions(), 0u) << "no breathing";
    EXPECT_EQ(play->rig.lids(), nullptr) << "no blinking";

    tapToy(Toy::ToyOne);
    EXPECT_EQ(play->rig.face()->describeFile(), "ElpPlayWithToyHappy.png");
    EXPECT_EQ(eyes(), (std::vector<Vec2>{{310, 635}, {400, 635}}));
    // A finger moving now pulls the eyes from the new rests.
    down(600, 500);
    // From the right rest at (400, 635) the finger is 300 right and 435 down, so the eye goes to
    // (409, 621.95). Pulled from the sad rest, 390, it would stand at x 399.3.
    move(700, 200);
    EXPECT_EQ(play->rig.rightEyeball()->getPosition(), Vec2(400, 635) + (Vec2(700, 200) - Vec2(400, 635)) * 0.03f);
    up(700, 200);
    EXPECT_EQ(eyes(), (std::vector<Vec2>{{310, 635}, {400, 635}}));

    // The happy face lasts about a second after a start. The normal face then brings a third pair
    // of rests: the left eye moves on from 310 to 315, while the right keeps its x of 400 and only
    // rises.
    seconds(1.05);
    EXPECT_EQ(play->rig.face()->describeFile(), "ElpPlayWithToyNormal.png");
    EXPECT_EQ(eyes(), (std::vector<Vec2>{{315, 650}, {400, 650}}));
    // Started from the normal face this time, so the happy face does not depend on having been
    // sad.
    tapToy(Toy::Car);
    EXPECT_EQ(play->rig.face()->describeFile(), "ElpPlayWithToyHappy.png");
    seconds(15.1);
    EXPECT_EQ(play->rig.face()->describeFile(), "ElpPlayWithToyNormal.png") << "never sad again";
}

TEST_F(PlayCharacter, TheElephantsToyTwoHopsOnThroughItsShorterPlayAndTheElephantStaysPut) {
    open(2);
    MoxImage* toyTwo = play->toyNode(Toy::ToyTwo);
    Vec2 home = playtest::homeOf(Toy::ToyTwo);
    // Started so that its three hops begin in the middle of an idle hop
    // (those peak every 5.5 s from 5.25 s on): they are hops where it
    // stands, so it comes down at home all the same.
    seconds(4.25);
    tapToy(Toy::ToyTwo);
    EXPECT_EQ(toyTwo->numberOfRunningActions(), 3u) << "idle hop, rock, hops";
    // 4.25 s and 6.5 s make 10.75 s, the second peak of the idle hop (5.25 + 5.5), so the height
    // of the idle hop adds to that of the play's hop.
    seconds(6.5);
    EXPECT_GT(toyTwo->getPositionY(), home.y + 80) << "both hops at once";
    EXPECT_EQ(play->characterLayer->getPosition(), Vec2(0, 0));
    // Together with the 6.5 s this is 8.05 s after the tap, when the play must be over: the rock
    // and the hops are gone and only the idle hop is left.
    seconds(1.55);  // 8.05 s
    EXPECT_FALSE(play->isPlaying(Toy::ToyTwo));
    EXPECT_EQ(toyTwo->getRotation(), 0);
    EXPECT_EQ(toyTwo->numberOfRunningActions(), 1u) << "the idle hop, never stopped";
    seconds(0.5);
    // The hops add to wherever the toy stands, so small rounding may remain and the place is
    // compared with a tolerance, while the turn above must be exactly 0.
    EXPECT_NEAR(toyTwo->getPositionX(), home.x, 0.01);
    EXPECT_NEAR(toyTwo->getPositionY(), home.y, 0.01);
}

}  // namespace
