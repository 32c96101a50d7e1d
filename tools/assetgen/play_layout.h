#pragma once
// Where the play scene puts its pieces (design units, origin bottom left,
// y up, each image by its centre) and the sizes they are drawn at, shared
// by the play images and the pack test that checks how they fit.

namespace assetgen::play {

struct Frame {
    double x, y;
    int w, h;
};

constexpr int kCanvasW = 768, kCanvasH = 1024;
constexpr Frame kBackground{384, 512, kCanvasW, kCanvasH};

// The room: the wall meets the floor here; the rug the characters stand on.
constexpr double kFloorLine = 390;
constexpr double kRugX = 380, kRugY = 175, kRugRx = 300, kRugRy = 62;

// The toys at home.
constexpr Frame kTrain{70, 53, 150, 88};
constexpr Frame kRailway{384, 20, 768, 40};
// The top of the rail, where the train's wheels stand.
constexpr double kRailTop = 16;
constexpr Frame kPlaneOne{55, 130, 124, 84};  // nose to the right
constexpr Frame kPlaneTwo{680, 230, 124, 84};  // nose to the left
constexpr Frame kRoller{185, 190, 128, 104};   // "Roller%d.png"
constexpr Frame kToyOne{410, 180, 84, 112};    // the ring stacker
constexpr Frame kToyTwo{320, 145, 80, 96};     // the tumbler
// The rocket hangs from its anchor (0.5, 1): (500, 240) is its nose.
constexpr double kRocketNoseX = 500, kRocketNoseY = 240;
constexpr int kRocketW = 90, kRocketH = 150;
constexpr Frame kRocket{kRocketNoseX, kRocketNoseY - kRocketH / 2.0, kRocketW, kRocketH};
constexpr Frame kHelicopter{665, 140, 156, 112};  // nose to the left, "helicopter%d.png"
constexpr Frame kBall{520, 300, 96, 96};
constexpr Frame kCar{150, 300, 150, 92};  // nose to the right

// Where each toy touches the floor (design y): its shadow goes there.
constexpr double kToyFeet = 6;  // units above the image's bottom edge

constexpr int kRollerFrames = 5;
constexpr int kRotorFrames = 10;
constexpr int kParticleSprite = 64;

// The Elephant's face: one head that stays where it is under the hats,
// three moods whose eyes (and brows, mouth and trunk) sit where that mood's
// eyeballs rest.
constexpr Frame kElpFace{365, 576, 360, 320};
constexpr double kElpHeadX = 356, kElpHeadY = 620, kElpHeadScale = 1.0;
// The eyeball, a little smaller than the sockets ask, as no lids hide it
// when it follows a finger far off.
constexpr int kElpEyeball = 24;
constexpr double kElpEyeballRadius = 10;
struct EyePair {
    double lx, ly, rx, ry;
};
constexpr EyePair kElpEyesSad{300, 640, 390, 640};
constexpr EyePair kElpEyesHappy{310, 635, 400, 635};
constexpr EyePair kElpEyesNormal{315, 650, 400, 650};

}  // namespace assetgen::play
