#pragma once
// The Elephant as its four scenes stand it: one drawing of each of its
// shared images ("Elp_Back-Lag.png", "Elp_Front-Lag.png", "Body_dressup.png",
// the three "Elp_*_dressup.png" faces, "elp_Eye_Ball.png", the teeth) that
// composes wherever a scene puts it. Design units, origin bottom left, y up,
// each image by its centre.
//
// Every point here is where the care scene puts it, the scene with the most
// to agree on (twelve toenails on four feet, teeth under a mouth below the
// trunk, foam at the mouth's corners). The other scenes stand the same
// images elsewhere, with the legs and the body always in one place relative
// to each other:
//
//   scene      body at      face at     so the face sits on the body
//   care       (400, 445)   (395, 500)  (-5, +55)
//   bath       (400, 440)   (390, 520)  (-10, +80)
//   dress-up   (400, 470)   (390, 550)  (-10, +80)  (in its layers, 10 above the scene)
//   play       (375, 490)   its own faces, the head fixed at (356, 620)
//
// So the face sits 25 higher on the body in the bath and the dress-up than
// in care: the body reaches up under the head far enough for both, and the
// mouth, which lies open where care's teeth sprites lie under the face,
// shows teeth drawn on the body where the other two scenes' placing puts it.

namespace assetgen::elephant {

struct Point {
    double x, y;
};
struct Frame {
    double x, y;
    int w, h;
};

// --- the images, at care's places ------------------------------------------------
constexpr Frame kBody{400, 445, 440, 400};
constexpr Frame kBackLegs{405, 275, 240, 230};
constexpr Frame kFrontLegs{380, 245, 240, 230};
constexpr Frame kFace{395, 500, 360, 340};
constexpr int kEyeballSize = 26;  // "elp_Eye_Ball.png"
constexpr int kTeethW = 110, kTeethH = 28;

// Each legs image is a pair. The front feet carry nails 1 to 4 and 7 to 10
// along their fronts; the back pair stands 25 right and 25 up, behind, its
// feet peeking out right of each front foot with nails 5, 6, 11 and 12.
struct Foot {
    double x;     // middle
    double sole;  // lowest point
    double w;     // across
};
constexpr Foot kFrontFeet[2] = {{322, 158, 84}, {432, 150, 84}};
constexpr Foot kBackFeet[2] = {{347, 184, 80}, {457, 184, 80}};
constexpr double kFrontLegsTop = 350, kBackLegsTop = 372;

// --- the head --------------------------------------------------------------------
// The head keeps one place whatever the mood (the faces swap on one sprite,
// and hats sit on it); each mood moves its eyes, brows, cheeks and trunk a
// little (its eyes lie where care lays the eyelid sprite for it) and opens
// its mouth where care puts the teeth.
struct MoodPlace {
    Point eyes, teeth;
};
constexpr MoodPlace kNormal{{393, 570}, {370, 425}};
constexpr MoodPlace kSad{{378, 570}, {380, 430}};
// Care lays the happy face's lids at (390, 563), the bath under the shower
// 4 lower on the face (at (387, 579), the face at (390, 520)): its eyes lie
// between the two, within the lids' outline from both.
constexpr MoodPlace kHappy{{391, 561}, {375, 510}};
// The head's centre: the normal eyes stand 30 above it.
constexpr Point kHead{393, 540};

// --- where the other scenes put the same images -------------------------------------
constexpr Point kBodyInCare{400, 445}, kBodyInBath{400, 440}, kBodyInDressUp{400, 470}, kBodyInPlay{375, 490};
constexpr Point kFaceInCare{395, 500}, kFaceInBath{390, 520}, kFaceInDressUp{390, 550};
// How much higher (and further left) on the body the bath and the dress-up
// put the face than care does.
constexpr Point kFaceHigherElsewhere{(kFaceInDressUp.x - kBodyInDressUp.x) - (kFaceInCare.x - kBodyInCare.x),
                                     (kFaceInDressUp.y - kBodyInDressUp.y) - (kFaceInCare.y - kBodyInCare.y)};
static_assert(kFaceInBath.x - kBodyInBath.x == kFaceInDressUp.x - kBodyInDressUp.x &&
              kFaceInBath.y - kBodyInBath.y == kFaceInDressUp.y - kBodyInDressUp.y);

// A point of the face (care's places) where another scene, whose face
// stands at `face`, shows it.
constexpr Point onFaceIn(Point care, Point face) {
    return {care.x - kFaceInCare.x + face.x, care.y - kFaceInCare.y + face.y};
}
// A point of the body (care's places) where another scene, whose body
// stands at `body`, shows it.
constexpr Point onBodyIn(Point care, Point body) {
    return {care.x - kBodyInCare.x + body.x, care.y - kBodyInCare.y + body.y};
}

}  // namespace assetgen::elephant
