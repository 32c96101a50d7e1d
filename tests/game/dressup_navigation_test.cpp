// What the characters wear, through the real buttons: next to play and back
// keeps the outfit, home, menu and previous to care take it off (the item
// numbers stay), the back key keeps it, and each character's wardrobe is
// its own.
#include <string>
#include <vector>

#include "dressup_fixture.h"
#include "game/activities/play/play_scene.h"

using namespace dressuptest;
using stage::Vec2;

namespace {

std::vector<std::string> wornInPlay(PlayScene* play) {
    std::vector<std::string> out;
    for (MoxImage* item : play->wornItems) out.push_back(item->describeFile());
    return out;
}

TEST_F(DressUpTest, TheOutfitGoesToPlayAndComesBack) {
    for (int who : {1, 2}) {
        open(who);
        wear(Category::Hat, 3);
        wear(Category::Shoes, 2);
        seconds(0.7);
        press(kNext);
        PlayScene* play = layer<PlayScene>();
        ASSERT_NE(play, nullptr) << running();
        std::vector<std::string> expected = who == 1 ? std::vector<std::string>{"Hat_3.png", "Shoes_2.png"}
                                                     : std::vector<std::string>{"Elp_Back-Shoes_2.png",
                                                                                "Elp_Hat_3.png",
                                                                                "Elp_Front-Shoes_2.png"};
        EXPECT_EQ(wornInPlay(play), expected) << who;
        // Back from play: the dress-up shows them again, at once.
        press(kNext);  // play's previous button stands where next does
        adopt();
        EXPECT_EQ(wornFile(Category::Hat), who == 1 ? "Hat_3.png" : "Elp_Hat_3.png");
        EXPECT_TRUE(wornShown(Category::Hat));
        EXPECT_EQ(wornAt(Category::Hat), who == 1 ? Vec2(345, 830) : Vec2(385, 715));
        EXPECT_EQ(worn(who), (std::vector<int>{0, 0, 1, 1, 0}));
        // The Elephant's dressing left the Rhino's outfit as it was.
        std::vector<int> other = who == 1 ? std::vector<int>(5, 0) : std::vector<int>{0, 0, 1, 1, 0};
        EXPECT_EQ(worn(3 - who), other);
    }
}

struct DressUpLeaveCase {
    const char* name;
    bool fromPlay;
    Vec2 button;  // (0, 0): the back key
    bool viaDrawer;
    const char* lands[2];  // the Rhino's, the Elephant's
    bool keeps;
};
void PrintTo(const DressUpLeaveCase& c, std::ostream* os) { *os << c.name; }

class Leaving : public DressUpTest, public ::testing::WithParamInterface<std::tuple<int, DressUpLeaveCase>> {};

TEST_P(Leaving, KeepsOrTakesOffTheOutfit) {
    auto [who, c] = GetParam();
    // Both characters dressed in all five categories.
    for (int w : {1, 2})
        for (Category cat : splishmoor::kWardrobeCategories) splishmoor::wardrobeSlot(w, cat).putOn(4);
    open(who);
    if (c.fromPlay) {
        press(kNext);
        ASSERT_NE(layer<PlayScene>(), nullptr);
    }
    if (c.viaDrawer) openDrawer();
    if (c.button == Vec2())
        stage::Director::instance().queueInput({stage::InputEvent::BackKey, 0, {}});  // delivered next frame
    else
        tap(c.button.x, c.button.y);
    seconds(0.7);
    EXPECT_EQ(running(), c.lands[who - 1]);
    EXPECT_EQ(worn(who), std::vector<int>(5, c.keeps ? 1 : 0));
    EXPECT_EQ(items(who), std::vector<int>(5, 4)) << "the numbers stay";
    EXPECT_EQ(worn(3 - who), std::vector<int>(5, 1)) << "the other character keeps its outfit";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Leaving,
    ::testing::Combine(
        ::testing::Values(1, 2),
        ::testing::Values(
            DressUpLeaveCase{"DressUpNext", false, kNext, false, {"RhinoPlayWithToy", "ElpPlayWithToy"}, true},
            DressUpLeaveCase{"DressUpHome", false, kHome, true, {"MainScreen", "MainScreen"}, false},
            DressUpLeaveCase{"DressUpMenu", false, kMenu, true, {"SelectCharacter", "SelectCharacter"}, false},
            DressUpLeaveCase{"DressUpPrevious", false, kPrevious, false, {"CareView", "ElpCareView"}, false},
            DressUpLeaveCase{"DressUpBackKey", false, Vec2(), false, {"MainScreen", "MainScreen"}, true},
            // The play scenes' previous button stands where next does elsewhere.
            DressUpLeaveCase{"PlayPrevious", true, kNext, false, {"HelloWorld", "ElpDressUp"}, true},
            DressUpLeaveCase{"PlayHome", true, kHome, true, {"MainScreen", "MainScreen"}, false},
            DressUpLeaveCase{"PlayMenu", true, kMenu, true, {"SelectCharacter", "SelectCharacter"}, false})),
    [](const auto& info) {
        return std::string(std::get<0>(info.param) == 1 ? "Rhino" : "Elephant") + std::get<1>(info.param).name;
    });

}  // namespace
