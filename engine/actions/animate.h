#pragma once
// Frame animation: shows the frames of an Animation one after another on a
// sprite, each for the animation's delay per frame. Frame i shows from
// i * delay on, so the last frame stays at the end; with the animation's
// restore flag the sprite gets back the frame it had when started once the
// action ends (stop() at the end of its run, also inside a sequence or a
// repeat; stopping it through its node leaves the frame shown). On a node
// that is not a sprite it does nothing.

#include "engine/actions/action.h"
#include "engine/scene/sprite.h"

namespace stage {

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;
    const char* kind() const override { return "Animate"; }
    Animate* clone() const override { return create(animation_.get()); }
    // The frames in reverse order, same delay and restore flag.
    Animate* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    RefPtr<Animation> animation_;
    SpriteFrame* original_ = nullptr;  // retained while running with restore
    int shown_ = -1;                   // index of the frame last set
};

}  // namespace stage
