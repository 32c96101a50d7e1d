// The dress-up's node tree for both characters, in the order that makes
// what lies over what: the room, the stand, the character (body layer, then
// head layer), the shelf and its strip, then the worn images that lie over
// the face, the lists, Close and the chrome.
#include <string>
#include <vector>

#include "dressup_fixture.h"

using namespace dressuptest;
using stage::Vec2;

namespace {

// A child as the dumps show it: its file (or its kind when it shows none)
// and where it stands in its parent.
struct Piece {
    std::string what;
    Vec2 at;
    bool operator==(const Piece&) const = default;
};
void PrintTo(const Piece& p, std::ostream* os) { *os << p.what << " (" << p.at.x << ", " << p.at.y << ")"; }

std::vector<Piece> piecesOf(stage::Node* parent) {
    std::vector<Piece> out;
    for (const stage::Node* n : parent->getChildren()) {
        std::string f = n->describeFile();
        out.push_back({f.empty() ? n->kind() : f, n->getPosition()});
    }
    return out;
}

std::vector<std::string> kindsOf(stage::Node* parent) {
    std::vector<std::string> out;
    for (const Piece& p : piecesOf(parent)) out.push_back(p.what);
    return out;
}

const Vec2 P = dressup::kParked;

TEST_F(DressUpTest, TheRhinosTreeFollowsItsLayout) {
    open(1, false);
    EXPECT_EQ(piecesOf(scene->bodyLayer),
              (std::vector<Piece>{{"Laft-Hand.png", {305, 545}},
                                  {"Right-Hand.png", {525, 585}},
                                  {"Body.png", {395, 390}},
                                  {"Shoes_1.png", P},
                                  {"Shoes_1.png", P},
                                  {"Dress-1.png", P},
                                  {"Dress-1.png", P}}));
    EXPECT_EQ(piecesOf(scene->headLayer),
              (std::vector<Piece>{{"Clip-Arts_15.png", P},
                                  {"Clip-Arts_15.png", P},
                                  {"Hippo-Face-.png", {365, 660}},
                                  {"Rhinoeyeball.png", {325, 710}},
                                  {"Rhinoeyeball.png", {400, 725}},
                                  {"rhn_eye-1_dress_up.png", {364, 713}},
                                  {"Goggles_1.png", P},
                                  {"Goggles_1.png", P},
                                  {"Hat_1.png", P},
                                  {"Hat_1.png", P}}));
    // The arms hang from their shoulders; the glasses sit turned.
    EXPECT_EQ(scene->bodyLayer->getChildren()[0]->getAnchorPoint(), Vec2(1, 0.9f));
    EXPECT_EQ(scene->bodyLayer->getChildren()[1]->getAnchorPoint(), Vec2(0.3f, 1));
    EXPECT_EQ(scene->of(Category::Goggles).worn[0]->getRotation(), -5);
    EXPECT_EQ(scene->of(Category::Goggles).flyers[0]->getRotation(), -5);
}

TEST_F(DressUpTest, TheElephantsTreeFollowsItsLayout) {
    open(2, false);
    EXPECT_EQ(piecesOf(scene->bodyLayer),
              (std::vector<Piece>{{"Elp_Back-Lag.png", {405, 300}},
                                  {"Elp_Back-Shoes_1.png", P},
                                  {"Elp_Back-Shoes_1.png", P},
                                  {"Elp_Front-Lag.png", {380, 270}},
                                  {"Elp_Front-Shoes_1.png", P},
                                  {"Elp_Front-Shoes_1.png", P},
                                  {"Body_dressup.png", {400, 470}},
                                  {"Elp_Dress_1.png", P},
                                  {"Elp_Dress_1.png", P}}));
    EXPECT_EQ(piecesOf(scene->headLayer),
              (std::vector<Piece>{{"Elp_Clip-Arts_15.png", P},
                                  {"Elp_Clip-Arts_15.png", P},
                                  {"Elp_Normal_dressup.png", {390, 550}},
                                  {"elp_Eye_Ball.png", {350, 625}},
                                  {"elp_Eye_Ball.png", {430, 625}},
                                  {"elp_eye-1_select_screen.png", {388, 620}},
                                  {"Elp_Goggles_1.png", P},
                                  {"Elp_Goggles_1.png", P},
                                  {"Elp_Hat_1.png", P},
                                  {"Elp_Hat_1.png", P}}));
    EXPECT_EQ(scene->of(Category::Goggles).worn[0]->getRotation(), 0);
}

TEST_F(DressUpTest, TheSceneLayersTheRoomTheCharacterTheShelfTheListsAndTheChrome) {
    for (int who : {1, 2}) {
        open(who, false);
        std::vector<std::string> kinds = kindsOf(scene);
        // The room, the stand, the character, the shelf and its strip, five
        // lists, Close and the chrome's six one-button menus.
        std::vector<std::string> expected{"BackGround.png", "main_bg_partical.plist", "Hippo-Stend.png", "LayerColor",
                                          "Self.png",       "LayerColor"};
        expected.insert(expected.end(), 5, "Layer");
        expected.insert(expected.end(), 7, "Menu");
        EXPECT_EQ(kinds, expected) << who;
        std::vector<Piece> scenery = piecesOf(scene);
        EXPECT_EQ(scenery[0].at, Vec2(384, 512));
        EXPECT_EQ(scenery[1].at, Vec2(384, 10));
        EXPECT_EQ(scenery[2].at, Vec2(410, 125));
        EXPECT_EQ(scenery[3].at, Vec2(0, 0));
        EXPECT_EQ(scenery[4].at, Vec2(384, 38));
        EXPECT_EQ(scene->characterLayer->getChildren(),
                  (std::vector<stage::Node*>{scene->bodyLayer, scene->headLayer}));
        EXPECT_EQ(scene->bodyLayer->getPosition(), Vec2(0, 10));
        EXPECT_EQ(scene->headLayer->getPosition(), Vec2(0, 10));
        // The strip: page one with three icons, page two at 768 with two.
        EXPECT_EQ(piecesOf(scene->shelfStrip), (std::vector<Piece>{{"LayerColor", {0, 0}}, {"LayerColor", {768, 0}}}));
        EXPECT_EQ(piecesOf(scene->pageOne), (std::vector<Piece>{{"Clip-Arts_Thumb(15).png", {105, 65}},
                                                                {"Goggles_Thumb (1).png", {375, 60}},
                                                                {"Hat_Thumb (1).png", {650, 65}}}));
        EXPECT_EQ(piecesOf(scene->pageTwo), (std::vector<Piece>{{"Shoes_Thumb (1).png", {250, 40}},
                                                                {"DressThambh (1).png", {550, 75}}}));
        for (auto [c, scale] : {std::pair{Category::ClipArt, 1.8f}, {Category::Goggles, 1.5f}, {Category::Hat, 1.3f},
                                {Category::Shoes, 1.5f}, {Category::Dress, 1.5f}})
            EXPECT_FLOAT_EQ(scene->icon(c)->getScaleX(), scale) << categoryName(c);
        // The lists in the order clip-art, goggles, hat, shoes, dress.
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(scene->getChildren()[size_t(6 + k)], scene->lists[size_t(k)]) << k;
        EXPECT_EQ(scene->getChildren()[11], scene->closeMenu);
    }
}

}  // namespace
