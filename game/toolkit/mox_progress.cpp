/*
 * Swaps a gauge's sprite when a new percentage leaves the current range, and builds a ready-made
 * vertical bar on top of that.
 */
#include "game/toolkit/mox_progress.h"

#include "game/toolkit/mox_node.h"

void MoxProgressTimerMulti::addState(float min, float max, const std::string& file, int opacity) {
    stage::Sprite* image = stage::Sprite::create(file);
    image->setOpacity(moxLowByte(opacity));
    // Key -1 means no state yet. The sprite is initialised just this once, so later states do not
    // disturb the image on show.
    if (currentKey_ == -1) {
        currentKey_ = 0;
        currentMin_ = min;
        currentMax_ = max;
        initWithSprite(stage::Sprite::create(file));
    }
    int key = static_cast<int>(states_.size());
    states_[key] = ProgressStates{image, min, max};
}

void MoxProgressTimerMulti::setPercentage(float p) {
    bool inCurrent = currentMin_ <= p && p <= currentMax_;
    if (!inCurrent) {
        // The loop runs on after a match, so the highest key wins: coming from 90 to 50 with
        // ranges 0..50 (key 0) and 50..80 (key 1), key 1 is chosen.
        for (auto& [key, state] : states_) {
            if (state.minimum <= p && p <= state.maximum) {
                currentKey_ = key;
                currentMin_ = state.minimum;
                currentMax_ = state.maximum;
                setSprite(state.image.get());
            }
        }
    }
    ProgressTimer::setPercentage(p);
}

MoxProgressTimerMulti* MoxProgressBar::addProgressBar(const std::string& file, float min, float max, float percent,
                                                      stage::Vec2 position) {
    auto* gauge = new MoxProgressTimerMulti();
    gauge->autorelease();
    gauge->setPosition(position);
    // Goes first because it initialises the timer with its sprite.
    gauge->addState(min, max, file, 255);
    gauge->setType(stage::ProgressTimer::Type::Bar);
    gauge->setRotation(90.f);
    gauge->setBarChangeRate(stage::Vec2(1.f, 0.f));
    gauge->setMidpoint(stage::Vec2(1.f, 1.f));
    gauge->setPercentage(percent);
    return gauge;
}
