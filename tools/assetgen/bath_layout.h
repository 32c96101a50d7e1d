#pragma once
// Where the bath scene puts its pieces (design units, origin bottom left,
// y up, each image by its centre) and the sizes the pieces are drawn at,
// shared by the bath's images and its composed previews.

namespace assetgen::bath {

struct Point {
    double x, y;
};
// An image's place: its centre in the scene and its size.
struct Frame {
    double x, y;
    int w, h;
};

constexpr int kCanvasW = 768, kCanvasH = 1024;

// Scene nodes.
constexpr Frame kBackground{384, 512, kCanvasW, kCanvasH};
constexpr Frame kShelf{384, 35, 768, 70};
constexpr Frame kMat{373, 145, 600, 70};                 // "SHELF_DUMMY.png"
constexpr Frame kTub{410, 260, 500, 320};                // both halves
constexpr Frame kTapStream{230, 360, 56, 110};           // "water_anim%d.png"
constexpr Frame kTapSplash{240, 340, 120, 64};           // "water_punching%d.png"
constexpr Frame kBody{390, 295, 320, 540};               // in the limb layer
constexpr Frame kFace{375, 540, 200, 240};               // in the head layer
constexpr Frame kDirt{390, 405, 280, 240};
constexpr Frame kTubWater{390, 325, 480, 80};            // "water%d.png"
constexpr Frame kEyeLids{376, 586, 132, 72};             // "EYE%d.png"
constexpr Frame kShower{515, 1215, 340, 760};
constexpr Point kShowerSpray{380, 840};
constexpr Point kTapButton{157, 212};
constexpr Point kLeftEye{340, 580}, kRightEye{405, 590};  // eyeball rest points
constexpr Point kDrops{340, 640};                          // created here, anchored at (0, 0)
constexpr Point kDropsOnHead{350, 615};                    // where a pour lays them
constexpr double kDropsScale = 1.1;
// The hair layer: 100 x 30 at (305, 628), turned -10 degrees about its middle;
// hair k at (10 + 15 (k - 1), 20) inside it.
constexpr Point kHairLayer{305, 628};
constexpr double kHairLayerW = 100, kHairLayerH = 30, kHairLayerRotation = -10;
// The tub's particle systems, the falling ones beside a pouring tool.
constexpr Point kTubParticles{400, 310};
constexpr Point kPourLeft{250, 430}, kPourRight{500, 430};
constexpr Point kShampooPour{450, 640};
// Shelf places of the tools (page coordinates; screen coordinates at rest).
constexpr Point kSoapAt{150, 60}, kShampooAt{410, 90}, kDryerAt{640, 90};
constexpr Point kCombAt{150, 40}, kTrimmerAt{410, 40}, kBubbleBottleAt{640, 90};
constexpr Point kBowlAt{150, 60}, kToyAt{410, 80};
// Chrome.
constexpr Point kNextButton{700, 850}, kPrevButton{700, 720}, kSettingsButton{100, 850};

// The Rhino: its head is drawn at this scale around the eyeballs' rest
// points; its body's middle stands at this x.
constexpr double kHeadScale = 0.8;
constexpr double kBodyMiddleX = 395;
// The middle of the shower's rose (the spray leaves its face, below).
constexpr double kShowerRoseY = 880;

// Sizes of the sprites that are not placed by a frame.
constexpr int kEyeball = 24;
constexpr int kLatherW = 64, kLatherH = 56;
constexpr int kDropsW = 64, kDropsH = 40;
constexpr int kHairW = 26, kHairH = 52;
constexpr int kTapHandle = 80;
constexpr int kSoapW = 130, kSoapH = 84;
constexpr int kShampooW = 90, kShampooH = 150;
constexpr int kDryerW = 180, kDryerH = 150;
constexpr int kCombW = 190, kCombH = 64;
constexpr int kTrimmerW = 190, kTrimmerH = 64;
constexpr int kBubbleBottleW = 110, kBubbleBottleH = 150;
constexpr int kBowlW = 170, kBowlH = 100;
constexpr int kToyW = 120, kToyH = 110;
constexpr int kHandW = 80, kHandH = 100;
constexpr int kParticleSprite = 64;

// Blink: how far the lids are closed in "EYE1.png" (open) to "EYE5.png" (shut).
constexpr int kLidFrames = 5;
constexpr double kLids[kLidFrames] = {0, 0.3, 0.6, 0.85, 1};

}  // namespace assetgen::bath
