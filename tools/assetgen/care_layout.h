#pragma once
// Where the care scenes put their pieces (design units, origin bottom left,
// y up, each image by its centre unless noted) and the sizes the pieces are
// drawn at, shared by the care images and their previews. The scene's own
// numbers (zooms, regions, nail tables) decide these; the drawing follows.

#include "bath_layout.h"

namespace assetgen::care {

using bath::Frame;
using bath::Point;
using bath::kCanvasH;
using bath::kCanvasW;

// --- both characters ---------------------------------------------------------
constexpr Frame kPanel{384, 30, 768, 140};
constexpr Frame kBrushIcon{105, 80, 130, 120};
constexpr Frame kCutterIcon{270, 75, 120, 120};
constexpr Frame kInjectionIcon{450, 80, 140, 120};
constexpr Frame kFoodIcon{640, 80, 130, 120};
// The toothbrush lies on the scene (it does not zoom) and is drawn at the
// size it has over the zoomed mouth. The paste sits on the bristles at
// (90, 200) of the brush, counted from its lower left, anchored at its
// bottom middle: 210 left of and 100 above the brush's centre, which is
// where the brushing regions put the bristles over the two foam bubbles.
constexpr int kBrushW = 600, kBrushH = 200;
constexpr Point kPasteOnBrush{90, 200};
constexpr int kPasteW = 76, kPasteH = 44;
constexpr int kFoamW = 120, kFoamH = 100;  // shown at half size
// The nail cutter: held at its centre, it cuts 190 above it (the nail
// regions lie that far below the nails on the zoomed feet).
constexpr int kCutterW = 170, kCutterH = 440;
constexpr double kCutterReach = 190;
// The syringe's layer (287 x 80) and its parts, drawn upright (they are
// turned 90 degrees into the layer, which lies turned 15 on the arm).
// Layer x runs along the syringe from the thumb rest (left) to the needle
// (right); the plunger's stopper starts at layer x 159, the liquid fills
// 161 to 240 and the stopper meets 240 as the liquid runs out.
constexpr double kSyringeLayerW = 287, kSyringeLayerH = 80;
constexpr int kBarrelW = 64, kBarrelH = 300;     // at (180, 40): layer x 30 .. 330
constexpr int kLiquidW = 44, kLiquidH = 103;     // at (240, 40), anchor (0.5, 0.77)
constexpr int kPlungerW = 80, kPlungerH = 160;   // anchor (1, 1) at (210, 0)
constexpr double kPlungerStopperDepth = 51;      // from the plunger image's top
constexpr int kGrayHintW = 80, kGrayHintH = 380; // at the layer's centre, turned 105
constexpr Point kGrayHint{185, 465};
constexpr Point kSyringeOnArm{41, 426};          // the layer's corner when placed
constexpr Frame kPlayArea{320, 430, 330, 190};
constexpr Frame kBowl{640, 80, 210, 96};
constexpr int kFruit = 64;  // anchored at its top middle
constexpr Point kFruitHome[6] = {{630, 135}, {580, 140}, {680, 130}, {660, 160}, {705, 150}, {620, 160}};

// --- the Rhino ------------------------------------------------------------------
// Its head at scale 1 with the eyes where the blink sprite (the selection
// screen's eye pair, 96 apart) lays them; the long snout reaches down to
// the mouth sprite.
constexpr Point kRhinoEyes{386, 710};
constexpr double kRhinoSnout = 113;
constexpr Frame kRhinoFace{380, 660, 270, 400};
constexpr Frame kRhinoMouth{395, 495, 150, 80};
// The yellow teeth hang from their top right corner.
constexpr Point kRhinoTeethCorner{445, 516};
constexpr int kRhinoTeethW = 100, kRhinoTeethH = 22;
constexpr Frame kRhinoBody{400, 365, 400, 480};
constexpr Frame kRhinoLeftHand{218, 455, 250, 150};
constexpr Frame kRhinoRightHand{570, 470, 220, 150};
// Nails, scaled 0.26 in the scene: long ones at y 175 (177), cut ones at 180.
constexpr double kRhinoNailScale = 0.26;
constexpr Point kRhinoNail[6] = {{330, 175}, {355, 177}, {385, 177}, {417, 177}, {445, 175}, {472, 175}};
constexpr double kRhinoCutNailY = 180;
constexpr int kRhinoNailW = 92, kRhinoFullNailH = 116, kRhinoCutNailH = 78;

// --- the Elephant ---------------------------------------------------------------
// Its body, legs, faces and teeth: elephant_layout.h.
// The feeding point, where a fruit hangs from the trunk's tip.
constexpr Point kElpMouthPoint{430, 435};
// The twelve nails: position and scale of the long and of the cut one.
struct ElpNail {
    Point full;
    double fullScale;
    Point cut;
    double cutScale;
};
constexpr ElpNail kElpNails[12] = {
    {{293, 173}, 0.3, {293, 173}, 0.3},  {{315, 168}, 0.3, {315, 170}, 0.3},
    {{335, 168}, 0.3, {335, 172}, 0.3},  {{352, 177}, 0.3, {353, 182}, 0.3},
    {{363, 195}, 0.25, {363, 195}, 0.7}, {{382, 206}, 0.25, {382, 206}, 0.25},
    {{400, 170}, 0.3, {400, 170}, 0.3},  {{422, 160}, 0.3, {422, 165}, 0.3},
    {{441, 160}, 0.3, {441, 165}, 0.3},  {{465, 170}, 0.3, {463, 175}, 0.3},
    {{473, 195}, 0.3, {473, 200}, 1.0},  {{491, 205}, 0.3, {491, 207}, 0.3},
};
// On screen a long nail is this big, a cut one this high; each image is drawn
// so that its scale in the scene gives that size.
constexpr double kElpNailW = 19, kElpFullNailH = 17, kElpCutNailH = 10;

}  // namespace assetgen::care
