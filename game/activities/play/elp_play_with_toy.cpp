#include "game/activities/play/elp_play_with_toy.h"

#include "game/app/globals.h"
#include "game/screens/screen_kit.h"

namespace {

// What makes the Elephant's play its own: its pieces (legs, two shoe
// pieces, no eyelids), three moods with the eyes resting where each face
// has them, no breathing; the roller whirs like the helicopter; toy two
// hops on through its play, plays 8 s and the Elephant stays on the rug;
// toy one clicks only for itself.
PlayLook elephantLook() {
    using P = CharacterPiece;
    using kit::Mood;
    PlayLook look;
    kit::CharacterLook& c = look.character;
    c.faceAt = {365, 576};
    // Sad on arrival, happy at each toy's start, normal after; never sad again.
    c.moods[int(Mood::Sad)] = {"ElpPlayWithToySad.png", {}, kit::EyePair{{300, 640}, {390, 640}}};
    c.moods[int(Mood::Happy)] = {"ElpPlayWithToyHappy.png", {}, kit::EyePair{{310, 635}, {400, 635}}};
    c.moods[int(Mood::Normal)] = {"ElpPlayWithToyNormal.png", {}, kit::EyePair{{315, 650}, {400, 650}}};
    c.eyeball = "ElpPlayWithToyEye_Ball.png";
    c.eyesAt = c.eyeRest = *c.moods[int(Mood::Sad)].eyeRest;
    look.arrival = Mood::Sad;
    look.pieces = {
        {P::Image, "Elp_Back-Lag.png", {380, 320}},
        {P::Worn, "Elp_Back-Shoes_%d.png", {375, 245}, &elp_shoes, &elp_shoes_worn},
        {P::Image, "Elp_Front-Lag.png", {355, 290}},
        {P::Image, "Elp_phs4_Body.png", {375, 490}},
        {P::Worn, "Elp_Dress_%d.png", {356, 456}, &elp_dress, &elp_dress_worn},
        {P::Worn, "Elp_Clip-Arts_%d.png", {355, 485}, &elp_clip_art, &elp_clip_art_worn},
        {P::Face, nullptr, {}},
        {P::Eyeballs, nullptr, {}},
        {P::Worn, "Elp_Hat_%d.png", {350, 745}, &elp_hat, &elp_hat_worn},
        {P::Worn, "Elp_Goggles_%d.png", {350, 640}, &elp_goggle, &elp_goggle_worn},
        {P::Worn, "Elp_Front-Shoes_%d.png", {350, 215}, &elp_shoes, &elp_shoes_worn},
    };
    look.rollerSound = "Helicopter.m4a";
    look.toyTwoPlaySeconds = 8;
    look.toyTwoTouchStopsHop = false;
    look.toyOneClicksForAnyToy = false;
    return look;
}

}  // namespace

ElpPlayWithToy::ElpPlayWithToy() : PlayScene(2, elephantLook()) {}

stage::Scene* ElpPlayWithToy::scene() { return splishmoor::sceneWithLayer<ElpPlayWithToy>(); }

ElpPlayWithToy* ElpPlayWithToy::create() { return splishmoor::createLayer<ElpPlayWithToy>(); }
