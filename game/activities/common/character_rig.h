#pragma once
// The character of an activity scene: its look as data (a CharacterLook) and
// one object that builds the face, the eyeballs and the eyelids and then
// makes them live: the eyes follow a finger and rest, shut and open, blink
// (by the scene's timer or by an action of their own), the face shows a mood,
// and the body breathes and the head sways.
//
// The rig builds nodes one piece at a time, so a scene keeps its own
// creation order (what lies over what) and puts its own pieces (a mouth,
// teeth, hair) between them. It holds plain pointers to the nodes it made;
// the scene tree owns them.

#include <array>
#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/node.h"
#include "game/toolkit/mox_image.h"

namespace kit {

// The character's moods. The numbers index CharacterLook::moods.
enum class Mood { Sad = 0, Normal = 1, Happy = 2, MouthClosed = 3 };
inline constexpr int kMoods = 4;

struct EyePair {
    stage::Vec2 left, right;
};

// What showing a mood changes. The face image always (null: the face stays
// as it is); for a character whose eyes move with its face, also where the
// eyelids go and where the eyeballs rest.
struct MoodLook {
    const char* face = nullptr;
    std::optional<stage::Vec2> lidsAt;
    std::optional<EyePair> eyeRest;
};

enum class BlinkBy {
    Timer,   // the scene schedules its blink callback, which calls CharacterRig::blink
    Action,  // the eyelids repeat for ever [wait `every`, the blink frames]
};

struct BlinkLook {
    const char* frames = nullptr;  // printf pattern of the eyelid images
    std::vector<int> order;        // the frames of one blink, in order
    float frameDelay = 0;
    BlinkBy by = BlinkBy::Timer;
    float every = 5;       // seconds between blinks (Timer: interval; Action: the wait)
    float firstAfter = 1;  // Timer: seconds to the first blink
};

// A motion repeated for ever between two values, `seconds` each way, after a
// wait of `wait` at the start of every cycle: the breathing (scale-to) and
// the head sway (rotate-to). A motion of 0 seconds does not run.
struct Swing {
    float first = 0, second = 0;
    float seconds = 0;
    float wait = 0;
};

struct CharacterLook {
    // The face: where it stands and the image of each mood.
    stage::Vec2 faceAt;
    std::array<MoodLook, kMoods> moods{};
    // The eyeballs: the image, where they are made and where they rest (a
    // rest point may differ from the place the eyeball is made at).
    const char* eyeball = nullptr;
    EyePair eyesAt, eyeRest;
    // A moving finger pulls each eyeball this share of the way from its rest.
    float eyeFollow = 0.03f;
    // The eyelids sprite: open and shut images and where it stands.
    const char* lidsOpen = nullptr;
    const char* lidsShut = nullptr;
    stage::Vec2 lidsAt;
    BlinkLook blink;
    Swing breathing;  // scale of the body layer
    Swing sway;       // rotation of the head layer
    // The printf pattern of the two frames of a lock of hair.
    const char* hairFrames = nullptr;
};

class CharacterRig {
public:
    explicit CharacterRig(CharacterLook look) : look_(std::move(look)) {}

    const CharacterLook& look() const { return look_; }

    // --- building (each piece design-scaled, at z-order 0) ----------------------
    // The face at look().faceAt showing the mood's image.
    MoxImage* addFace(stage::Node* parent, Mood mood);
    // Both eyeballs where the look makes them; their rest points are the
    // look's until a mood or setEyeRest moves them.
    void addEyeballs(stage::Node* parent);
    // The eyelids, open.
    MoxImage* addLids(stage::Node* parent);

    // --- idle motion -------------------------------------------------------------
    // Starts the look's breathing on the layer / sway on the head layer.
    void breathe(stage::Node* layer) const;
    void sway(stage::Node* headLayer) const;
    // Starts blinking. By timer the callback is scheduled on target (the
    // scene, so that pausing the scene holds the blink too); the callback
    // calls blink(). By action the eyelids run their own loop.
    void startBlinking(stage::Node* target, stage::SEL_SCHEDULE callback);
    // Starts again as the last startBlinking did.
    void startBlinking();
    void stopBlinking();
    // One blink: the blink frames on the eyelids, once.
    void blink();

    // --- eyes ----------------------------------------------------------------------
    // Each eyeball at its rest point plus look().eyeFollow of the way to the finger.
    void follow(stage::Vec2 finger);
    void restEyes();
    // New rest points; the eyeballs go there.
    void setEyeRest(EyePair rest);
    const EyePair& eyeRest() const { return rest_; }
    void shutEyes();
    void openEyes();
    // The eyelids to a new place.
    void moveLids(stage::Vec2 at);

    // --- face ------------------------------------------------------------------------
    // Shows the mood as the look describes it.
    void showMood(Mood mood);

    MoxImage* face() const { return face_; }
    MoxImage* leftEyeball() const { return leftEye_; }
    MoxImage* rightEyeball() const { return rightEye_; }
    MoxImage* lids() const { return lids_; }

private:
    CharacterLook look_;
    EyePair rest_;
    MoxImage* face_ = nullptr;
    MoxImage* leftEye_ = nullptr;
    MoxImage* rightEye_ = nullptr;
    MoxImage* lids_ = nullptr;
    stage::Node* blinkTarget_ = nullptr;
    stage::SEL_SCHEDULE blinkCallback_ = nullptr;
};

}  // namespace kit
