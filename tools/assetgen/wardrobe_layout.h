#pragma once
// Where the dress-up scenes put the characters and what they wear, and the
// sizes those images are drawn at; shared by the dress-up images and the
// pack test that checks how the pieces fit (design units, origin bottom
// left, y up, each image by its centre).
//
// Every point here is in the dress-up scene's body and head layers, which
// stand 10 units above the scene. The play scenes draw the same worn
// images at their own points: kRhinoPlay and kElephantPlay say where, so a
// play body can be drawn to wear them.
//
// The Rhino: its face, eyes and every worn item keep one place relative to
// each other in both scenes; only the body (with the arms) sits 10 units
// higher under the head in the play scene than in the dress-up. The images
// are drawn for the middle of what the scenes ask, and each item is drawn
// with room to spare for the few units either way.

namespace assetgen::wardrobe {

struct Point {
    double x, y;
};
struct Frame {
    double x, y;
    int w, h;
};

constexpr int kItems = 15;

// --- the Rhino -----------------------------------------------------------------

// "Hippo-Face-.png": the head (with its tuft), white sockets under the
// eyeballs, nothing below the chin.
constexpr Frame kRhinoFace{365, 660, 240, 300};
// The sockets: between the dress-up's eyeball rests (325, 710), (400, 725)
// and the play scene's, (325, 715) and (405, 725) in these layers.
constexpr Point kRhinoLeftSocket{325, 712.5}, kRhinoRightSocket{402.5, 725};
// The head drawn at this scale, turned so its eyes land on the sockets.
constexpr double kRhinoHeadScale = 0.8;
// "rhn_eye-%d_dress_up.png": the lids over the sockets (1 open .. 5 shut).
constexpr Frame kRhinoLids{364, 712.5, 150, 96};
constexpr int kLidFrames = 5;
constexpr double kLids[kLidFrames] = {0, 0.3, 0.6, 0.85, 1};
// "Body.png": torso, legs and feet; the dress-up puts it at (395, 390), the
// play scene 10 higher under the head.
constexpr Frame kRhinoBody{395, 395, 300, 480};
constexpr double kRhinoBodyDressUpY = 390, kRhinoBodyPlayY = 400;
// "Laft-Hand.png", "Right-Hand.png": whole arms, the shoulder ends under the
// body. The dress-up hangs them by anchors (1, 0.9) at (305, 545) and
// (0.3, 1) at (525, 585); the play scene by their centres; both agree with
// these sizes.
constexpr Frame kRhinoLeftArm{220, 480, 170, 175};
constexpr Frame kRhinoRightArm{565, 485, 200, 210};

// Worn images (one size per category) and where they go.
constexpr Frame kRhinoHat{345, 828, 210, 190};
constexpr Frame kRhinoGoggles{366, 713, 210, 110};
constexpr double kRhinoGogglesRotation = -5;  // the scenes turn them so
constexpr Frame kRhinoClipArt{407.5, 442.5, 120, 120};
constexpr Frame kRhinoShoes{396.5, 207.5, 270, 140};
constexpr Frame kRhinoDress{393, 409, 380, 430};

// The same images in the play scene's character layer (it stands at 0):
// its face is at (340, 645), so add (-25, -15) to the points above.
struct RhinoPlay {
    Point face, hat, goggles, clipArt, shoes, dress;
};
constexpr RhinoPlay kRhinoPlay{{340, 645}, {320, 815}, {342, 695}, {385, 425}, {370, 190}, {367, 395}};

// --- the Elephant ----------------------------------------------------------------

// Its legs, body and face are the images all its scenes share
// (elephant_layout.h, drawn at the care scene's places): the dress-up's
// layers stand the body 25 higher than care does, the face 50 higher. The
// head, which hats and glasses go on: the eyelid sprite
// "elp_eye-1_select_screen.png" at (388, 620), whose eyes stand 44 units
// either side of it at scale 1.
constexpr Point kElephantEyes{388, 620};
constexpr double kElephantHeadScale = 1.0;

constexpr Frame kElephantHat{385, 715, 230, 190};
constexpr Frame kElephantGoggles{385, 620, 240, 116};
// The sticker low in its image, 58 below the middle, under the trunk's
// curl here and in the play scene.
constexpr Frame kElephantClipArt{380, 450, 84, 200};
// Each shoes image is a pair, for a pair of legs.
constexpr Frame kElephantBackShoes{400, 230, 248, 190};
constexpr Frame kElephantFrontShoes{378, 200, 248, 190};
constexpr Frame kElephantDress{383, 435, 400, 330};

// The same images in the Elephant's play scene.
struct ElephantPlay {
    Point backLeg, backShoe, frontLeg, frontShoe, dress, clipArt, hat, goggles;
};
constexpr ElephantPlay kElephantPlay{{380, 320}, {375, 245}, {355, 290}, {350, 215},
                                     {356, 456}, {355, 485}, {350, 745}, {350, 640}};

// --- the shelf and the lists ----------------------------------------------------------

// Thumbnails (one size per list); the shelf icons are these at 1.3 to 1.8.
struct Thumb {
    int w, h;
};
constexpr Thumb kClipArtThumb{74, 74};
constexpr Thumb kGogglesThumb{96, 60};
constexpr Thumb kHatThumb{96, 84};
constexpr Thumb kShoesThumb{96, 56};
constexpr Thumb kDressThumb{76, 96};

constexpr Frame kStand{410, 125, 400, 200};  // "Hippo-Stend.png", in the scene
// The middle of its top, an oval 190 by 38: the Rhino's soles stand on its
// middle, the Elephant's towards its back (the scene's y, 10 below the layers').
constexpr double kStandTopY = 180;
constexpr Frame kShelf{384, 38, 768, 76};    // "Self.png"
constexpr int kCloseButton = 90;             // "Close.png"
constexpr int kLockIcon = 72;                // "Icon-72.png"

}  // namespace assetgen::wardrobe
