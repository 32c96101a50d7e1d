/*
 * Fills in the table that turns the shared dress-up scene into the Elephant's; no behaviour is
 * written here. The constructor passes the finished table to DressUpScene, which sets up the rig
 * from its character part and keeps the table for the flights, shows and icon taps. Category
 * entries are stored by index, so their order is free, but the body list is in creation order.
 */
#include "game/activities/dressup/elp_dress_up.h"

#include "game/screens/screen_kit.h"

using dressup::Category;
using kit::Mood;

stage::Scene* ElpDressUp::scene() { return splishmoor::sceneWithLayer<ElpDressUp>(); }

ElpDressUp* ElpDressUp::create() { return splishmoor::createLayer<ElpDressUp>(); }

ElpDressUp::ElpDressUp() : DressUpScene(2, elephantLook()) {}

dressup::DressUpLook ElpDressUp::elephantLook() {
    dressup::DressUpLook lk;
    kit::CharacterLook& c = lk.character;
    c.faceAt = {390, 550};
    c.moods[int(Mood::Normal)].face = "Elp_Normal_dressup.png";
    c.eyeball = "elp_Eye_Ball.png";
    c.eyesAt = c.eyeRest = {{350, 625}, {430, 625}};
    c.lidsOpen = c.lidsShut = "elp_eye-1_select_screen.png";
    c.lidsAt = {388, 620};
    // eye_animation every 5 s from 5 s on: 6 down to 1, once.
    c.blink = {"elp_eye-%d_select_screen.png", {6, 5, 4, 3, 2, 1}, 0.01f, kit::BlinkBy::Timer, 5, 5};
    c.breathing = {1.01f, 0.99f, 1};
    c.sway = {0.5f, -0.5f, 1};
    // The shoes go on under the body: each piece after its leg.
    lk.body = {{"Elp_Back-Lag.png", {405, 300}},
               dressup::BodyPiece::shoe(0),
               {"Elp_Front-Lag.png", {380, 270}},
               dressup::BodyPiece::shoe(1),
               {"Body_dressup.png", {400, 470}}};
    auto& cat = lk.categories;
    cat[dressup::index(Category::ClipArt)] = {
        {{"Elp_Clip-Arts_%d.png", "Elp_Clip-Arts_15.png", {380, 450}, {380, 450}, 405, "Clip_Art.plist", {370, 490}}},
        true};
    cat[dressup::index(Category::Goggles)] = {
        {{"Elp_Goggles_%d.png", "Elp_Goggles_1.png", {385, 620}, {385, 620}, 405, "Goggle_wear.plist", {385, 630}}},
        true};
    cat[dressup::index(Category::Hat)] = {
        {{"Elp_Hat_%d.png", "Elp_Hat_1.png", {385, 715}, {385, 715}, 405, "Hat_wear.plist", {388, 750}}}, true};
    // Entry 0 belongs to shoe(0) in the body list and entry 1 to shoe(1), so the two orders must
    // change together. Only the back piece names a sparkle, so each show adds one, not two.
    cat[dressup::index(Category::Shoes)] = {
        {{"Elp_Back-Shoes_%d.png", "Elp_Back-Shoes_1.png", {400, 230}, {400, 230}, 400, "Shoes_wear.plist", {400, 220}},
         {"Elp_Front-Shoes_%d.png", "Elp_Front-Shoes_1.png", {378, 200}, {378, 200}, 385, nullptr, {}}},
        false};
    cat[dressup::index(Category::Dress)] = {
        {{"Elp_Dress_%d.png", "Elp_Dress_1.png", {383, 435}, {383, 435}, 380, "Dress_wear.plist", {430, 445}}}, false};
    // A strip dragged to x = -3 opens nothing on release; it just snaps back to 0.
    lk.iconTapsOnlyAtRest = true;
    return lk;
}
