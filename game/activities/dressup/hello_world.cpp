/*
 * Describes the Rhino as data for the shared dress-up scene, which does all the building, flying
 * and touch handling. The table is built once per scene, in the constructor, and handed over
 * whole. Unlike a two-piece pair, the shoes here are one worn piece, so the body list holds no
 * shoe place.
 */
#include "game/activities/dressup/hello_world.h"

#include "game/screens/screen_kit.h"

using dressup::Category;
using kit::Mood;

stage::Scene* HelloWorld::scene() { return splishmoor::sceneWithLayer<HelloWorld>(); }

HelloWorld* HelloWorld::create() { return splishmoor::createLayer<HelloWorld>(); }

HelloWorld::HelloWorld() : DressUpScene(1, rhinoLook()) {}

dressup::DressUpLook HelloWorld::rhinoLook() {
    dressup::DressUpLook lk;
    kit::CharacterLook& c = lk.character;
    c.faceAt = {365, 660};
    c.moods[int(Mood::Normal)].face = "Hippo-Face-.png";
    c.eyeball = "Rhinoeyeball.png";
    c.eyesAt = c.eyeRest = {{325, 710}, {400, 725}};
    // The blink's frame list also ends on this image, so the lids finish as they began.
    c.lidsOpen = c.lidsShut = "rhn_eye-1_dress_up.png";
    c.lidsAt = {364, 713};
    // The lids run their own blink: a wait of 3 s, then 1 to 5 and back to 1.
    c.blink = {"rhn_eye-%d_dress_up.png", {1, 2, 3, 4, 5, 1}, 0.04f, kit::BlinkBy::Action, 3, 0};
    c.breathing = {1.01f, 0.99f, 1};
    c.sway = {0.5f, -0.5f, 1};
    // The arms hang from their shoulder ends.
    lk.body = {{"Laft-Hand.png", {305, 545}, {1, 0.9f}},
               {"Right-Hand.png", {525, 585}, {0.3f, 1}},
               {"Body.png", {395, 390}}};
    auto& cat = lk.categories;
    cat[dressup::index(Category::ClipArt)] = {
        {{"Clip-Arts_%d.png", "Clip-Arts_15.png", {405, 445}, {405, 445}, 405, "Clip_Art.plist", {400, 490}}}, true};
    // The show puts the goggles at x 368, but a later visit restores them at 363. The closing -5
    // tilts the worn image and its flyer alike, in degrees.
    cat[dressup::index(Category::Goggles)] = {
        {{"Goggles_%d.png", "Goggles_1.png", {368, 715}, {363, 715}, 405, "Goggle_wear.plist", {370, 720}}}, true, -5};
    cat[dressup::index(Category::Hat)] = {
        {{"Hat_%d.png", "Hat_1.png", {345, 825}, {345, 830}, 405, "Hat_wear.plist", {350, 840}}}, true};
    cat[dressup::index(Category::Shoes)] = {
        {{"Shoes_%d.png", "Shoes_1.png", {398, 210}, {398, 210}, 398, "Shoes_wear.plist", {400, 220}}}, false};
    cat[dressup::index(Category::Dress)] = {
        {{"Dress-%d.png", "Dress-1.png", {394, 410}, {392, 405}, 392, "Dress_wear.plist", {400, 420}}}, false};
    return lk;
}
