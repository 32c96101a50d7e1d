#pragma once
// Small pieces every activity scene builds with: nodes scaled to the design
// scale, frame animations by file pattern, the star burst that rewards a
// finished task, and the hint hand that points at the next target.
//
// Positions are design points of the 768 x 1024 canvas (the engine's canvas
// is the design space); "scaled to the design scale" means x-scale W / 768
// and y-scale H / 1024 for a window of W x H, as every activity scales its
// sprites.

#include <vector>

#include "engine/actions/animate.h"
#include "engine/base/geometry.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_layer.h"
#include "game/toolkit/mox_particle.h"

namespace kit {

// Scales a node to the design scale times (fx, fy).
void designScaled(stage::Node* node, float fx = 1.f, float fy = 1.f);

// An image of the file at (x, y) in parent, scaled to the design scale, at
// z-order z.
MoxImage* image(stage::Node* parent, const char* file, float x, float y, int z = 0);
// A particle system of the file at (x, y) in parent, scaled to the design
// scale and turned by rotation.
MoxParticle* particle(stage::Node* parent, const char* file, float x, float y, float rotation = 0);
// A transparent layer of w x h design units with its lower-left corner at
// (x, y) in parent.
MoxLayer* clearLayer(stage::Node* parent, float w, float h, float x, float y);

// A frame animation of the images pattern % n for n from first to last
// (counting down when first > last), each shown for delay seconds.
stage::Animate* frames(const char* pattern, int first, int last, float delay);
// The same for the frame numbers in the order given.
stage::Animate* frames(const char* pattern, const std::vector<int>& numbers, float delay);
// The action repeated for ever.
stage::Action* forever(stage::ActionInterval* action);

// The reward of a finished task: a burst of stars from "starsExplosion.plist"
// at the canvas centre, scaled to the design scale, at z-order 5 in the
// scene layer. The burst spends itself; it is never removed.
MoxParticle* starBurst(stage::Node* sceneLayer);

// A place the hint hand points at. A hand at rotation 90 points left and
// bobs along x, one at rotation 0 points down and bobs along y.
struct HintPlace {
    float x, y, rotation;
};

// The hint hand: a glove that bobs where the child should go next. A scene
// names its places as HintPlace constants and places the hand there; it is
// parked far outside the picture when there is nothing to point at.
class HintHand {
public:
    static constexpr float kParkX = 230000;

    // Makes the hand ("indication_hand.png") at `at` in parent, at z-order z,
    // and starts its bob there.
    void build(stage::Node* parent, HintPlace at, int z);
    // Moves the hand to the place, stops what it was doing and bobs there,
    // +10 and back in 0.2 s each way, for ever.
    void place(HintPlace at);
    // Places the hand only when no hint was placed since the last clear, and
    // remembers that one was (a hint placed once per drag).
    void placeOnce(HintPlace at);
    // Moves the hand outside the picture (it keeps bobbing there).
    void park(float x = kParkX);
    // Forgets the hint of this drag, so the next placeOnce places again.
    void clear() { shown = 0; }

    MoxImage* node() const { return hand_; }

    // 1 while a placeOnce hint stands for the current drag.
    int shown = 0;

private:
    MoxImage* hand_ = nullptr;
};

}  // namespace kit
