// Frame animation: which frame shows when, the last frame kept, the original
// frame restored, and reruns.
#include <SDL2/SDL.h>

#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "fixture.h"

using namespace stage;

namespace {

// Runs animations on a sprite and checks after chosen numbers of frames which picture it shows.
// SetUp makes three animation frames and a resting frame, each of a different size, and `shown`
// turns the sprite's state back into an index. The expected times rest on a step of 1/60 s, so a
// delay of 0.1 s is six steps.
class AnimateTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        layer = runScene();
        // The sides are 10, 11 and 12, against 40 for the resting frame.
        for (int i = 0; i < 3; ++i) frames_.emplace_back(frame("frame" + std::to_string(i) + ".png", 10 + i));
        sprite = Sprite::createWithSpriteFrame(frame("rest.png", 40).get());
        layer->addChild(sprite);
    }
    // A frame of a size of its own, so the shown frame can be told by its rectangle.
    RefPtr<SpriteFrame> frame(const std::string& name, int side) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
        Texture2D* t = Texture2D::createWithSurface(s, name);
        SpriteFrame* f = SpriteFrame::create(t, Rect(0, 0, float(side), float(side)));
        // Gives up the test's own reference, leaving the texture to the sprite frame.
        t->release();
        return f;
    }
    Animation* animation(float delay, bool restore) {
        Animation* a = Animation::create();
        for (auto& f : frames_) a->addSpriteFrame(f.get());
        a->setDelayPerUnit(delay);
        a->setRestoreOriginalFrame(restore);
        return a;
    }
    // Index of the animation frame shown, 3 for the sprite's own frame.
    int shown() const {
        for (size_t i = 0; i < frames_.size(); ++i)
            if (sprite->isFrameDisplayed(frames_[i].get())) return int(i);
        // The width identifies the resting frame; -1 means a picture that is none of the four.
        return sprite->getContentSize().width == 40 ? 3 : -1;
    }

    Layer* layer = nullptr;
    Sprite* sprite = nullptr;
    std::vector<RefPtr<SpriteFrame>> frames_;
};

TEST_F(AnimateTest, FramesSwitchAtTheirTimesAndTheLastStays) {
    auto* animate = Animate::create(animation(0.1f, false));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    sprite->runAction(animate);
    // Pairs of step and index: changes fall on steps 6 and 12, the end on 18, and 40 is well past
    // it.
    const std::pair<int, int> expected[] = {{1, 0}, {5, 0}, {6, 1}, {11, 1}, {12, 2}, {18, 2}, {40, 2}};
    int at = 0;
    for (auto [frame, index] : expected) {
        frames(frame - at);
        at = frame;
        SCOPED_TRACE(at);
        EXPECT_EQ(shown(), index);
    }
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, RestoreFlagBringsBackTheOriginalFrameAtTheEnd) {
    sprite->runAction(Animate::create(animation(0.1f, true)));
    // Step 17 is the last before the end at 0.3 s; the next one restores.
    frames(17);
    EXPECT_EQ(shown(), 2);
    frames(1);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(sprite->getContentSize(), Size(40, 40));

    // Inside a sequence: restored as soon as the sequence moves on.
    sprite->runAction(Sequence::create({Animate::create(animation(0.1f, true)), DelayTime::create(0.5f)}));
    frames(17);
    EXPECT_EQ(shown(), 2);
    frames(1);
    EXPECT_EQ(shown(), 3);
}

TEST_F(AnimateTest, RepeatedAndReversedAnimations) {
    sprite->runAction(Repeat::create(Animate::create(animation(0.1f, false)), 2));
    frames(18);
    EXPECT_EQ(shown(), 0);  // the second round begins
    frames(18);
    EXPECT_EQ(shown(), 2);

    // Reversed, the order is 2, 1, 0, so the run ends on the first frame.
    sprite->runAction(Animate::create(animation(0.1f, false))->reverse());
    frames(1);
    EXPECT_EQ(shown(), 2);
    frames(17);
    EXPECT_EQ(shown(), 0);
}

TEST_F(AnimateTest, HarmlessOnOtherNodesAndWithoutFrames) {
    Node* plain = Node::create();
    layer->addChild(plain);
    plain->runAction(Animate::create(animation(0.1f, true)));
    // An animation with no frames must finish and leave the resting frame alone.
    sprite->runAction(Animate::create(Animation::create()));
    frames(30);
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
    EXPECT_EQ(shown(), 3);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

}  // namespace
