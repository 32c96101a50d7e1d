/*
 * Describes the Rhino as a table of images, positions and wardrobe globals and hands it to
 * PlayScene as character 1. The scene object builds this look in its constructor; the playroom
 * itself is built later, when init() calls buildPlayroom().
 */
#include "game/activities/play/rhino_play_with_toy.h"

#include "game/app/globals.h"
#include "game/screens/screen_kit.h"

namespace {

// The Rhino in the playroom: its dress-up body and face, standing on the
// rug, in what it wears (the play scene's own places for the clothes).
PlayLook rhinoLook() {
    using P = CharacterPiece;
    using kit::Mood;
    PlayLook look;
    kit::CharacterLook& c = look.character;
    c.faceAt = {340, 645};
    c.moods[int(Mood::Normal)].face = "Hippo-Face-.png";
    c.moods[int(Mood::Happy)].face = "SMILE_FACE_PLAY_TOY.png";
    c.eyeball = "Rhinoeyeball.png";
    // Both eyes start at their rest positions, so the two lists must stay equal when the face is
    // moved.
    c.eyesAt = c.eyeRest = {{300, 700}, {380, 710}};
    c.lidsOpen = "rhn_eye-1_dress_up.png";
    c.lidsAt = {339, 697};
    // The frame list ends on 1 again, the same file as lidsOpen, so a blink finishes with the eyes
    // open.
    c.blink = {"rhn_eye-%d_dress_up.png", {1, 2, 3, 4, 5, 1}, 0.05f, kit::BlinkBy::Action, 3};
    c.breathing = {0.99f, 1, 1, 0.5f};
    look.arrival = Mood::Normal;
    // Worn pieces carry the addresses of the item number and the worn flag, not their values at
    // this moment.
    look.pieces = {
        {P::Image, "Laft-Hand.png", {195, 470}},
        {P::Image, "Right-Hand.png", {540, 475}},
        {P::Image, "Body.png", {370, 385}},
        {P::Worn, "Dress-%d.png", {367, 395}, &dress, &dress_worn},
        {P::Worn, "Clip-Arts_%d.png", {385, 425}, &clip_art, &clip_art_worn},
        {P::Face, nullptr, {}},
        {P::Eyeballs, nullptr, {}},
        {P::Eyelids, nullptr, {}},
        {P::Worn, "Hat_%d.png", {320, 815}, &hat, &hat_worn},
        {P::Worn, "Goggles_%d.png", {342, 695}, &goggle, &goggle_worn, -5},
        {P::Worn, "Shoes_%d.png", {370, 190}, &shoes, &shoes_worn},
    };
    return look;
}

}  // namespace

RhinoPlayWithToy::RhinoPlayWithToy() : PlayScene(1, rhinoLook()) {}

stage::Scene* RhinoPlayWithToy::scene() { return splishmoor::sceneWithLayer<RhinoPlayWithToy>(); }

RhinoPlayWithToy* RhinoPlayWithToy::create() { return splishmoor::createLayer<RhinoPlayWithToy>(); }
