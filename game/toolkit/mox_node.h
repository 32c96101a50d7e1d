#pragma once
// The property operations shared by the toolkit's node wrappers. MoxNode<B>
// adds no fields to the engine node type B: a wrapper is the engine node
// itself, with the toolkit's names for its operations.

#include <cmath>
#include <cstdint>

#include "engine/actions/action.h"
#include "engine/scene/node.h"

// The low 8 bits of a value truncated toward zero, as a two's-complement
// integer would keep them (-1 -> 255, 256.7 -> 0). Not-a-number and
// infinities give 0.
inline uint8_t moxLowByte(float value) {
    if (!std::isfinite(value)) return 0;
    double m = std::fmod(std::trunc(static_cast<double>(value)), 256.0);
    if (m < 0) m += 256.0;
    return static_cast<uint8_t>(m);
}

inline uint8_t moxLowByte(int value) { return static_cast<uint8_t>(static_cast<unsigned>(value) & 0xFFu); }

template <class Base>
class MoxNode : public Base {
public:
    void applyPosition(float x, float y) { this->setPosition(x, y); }
    void applyPositionX(float x) { this->setPositionX(x); }
    void applyPositionY(float y) { this->setPositionY(y); }
    void applyRotation(float degrees) { this->setRotation(degrees); }
    void applyScale(float s) { this->setScale(s); }
    void applyScaleX(float s) { this->setScaleX(s); }
    void applyScaleY(float s) { this->setScaleY(s); }
    // True makes the node invisible.
    void applyHidden(bool hidden) { this->setVisible(!hidden); }
    // Opacity: the integer part of a, low 8 bits.
    void applyAlpha(float a) { this->setOpacity(moxLowByte(a)); }
    void applyAnchorPoint(float ax, float ay) { this->setAnchorPoint(stage::Vec2(ax, ay)); }
    void applyTag(int tag) { this->setTag(tag); }
    void applyZOrder(int z) { this->setZOrder(z); }
    void applyAction(stage::Action* action) {
        if (action) this->runAction(action);
    }

    float fetchPositionX() const { return this->getPositionX(); }
    float fetchPositionY() const { return this->getPositionY(); }
    float fetchScale() const { return this->getScale(); }
    float fetchScaleX() const { return this->getScaleX(); }
    float fetchScaleY() const { return this->getScaleY(); }
    float fetchRotation() const { return this->getRotation(); }
    float fetchAlpha() const { return static_cast<float>(this->getOpacity()); }
    float fetchWidth() const { return this->getContentSize().width; }
    float fetchHeight() const { return this->getContentSize().height; }
    int fetchTag() const { return this->getTag(); }
    bool checkHidden() const { return !this->isVisible(); }
    unsigned fetchNumberOfRunningActions() const { return this->numberOfRunningActions(); }
};
