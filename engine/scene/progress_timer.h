#pragma once
// A gauge that shows part of one sprite by a percentage from 0 to 100.
//
// Bar: the shown rectangle grows about the midpoint. On each axis the shown
// fraction of the image is (1 - rate) + rate * percent / 100, so a rate of 0
// keeps the axis whole and a rate of 1 fills it with the percentage. A
// midpoint of 0 grows from the left (bottom) edge, 1 from the right (top)
// edge, 0.5 from the middle outwards. Filling from the bottom: midpoint
// (0.5, 0), rate (0, 1).
//
// Radial: a sweep around the midpoint starting at 12 o'clock, clockwise.
//
// Reverse direction: radial sweeps counter-clockwise; a bar grows from the
// opposite edge (the midpoint mirrored).
//
// The sprite is held, not a child: its texture, texture rectangle, flips,
// colour, opacity and blend function are what the gauge draws with.

#include "engine/scene/sprite.h"

namespace stage {

class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressTimer* create(Sprite* sprite);
    ProgressTimer();
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    const char* kind() const override { return "ProgressTimer"; }
    std::string describeFile() const override { return sprite_ ? sprite_->describeFile() : std::string(); }

    // Swaps the image; the percentage, type and fill settings stay.
    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    void setType(Type t) { type_ = t; }
    Type getType() const { return type_; }

    // Clamped to 0..100.
    void setPercentage(float percent);
    float getPercentage() const { return percentage_; }

    // Each coordinate clamped to 0..1.
    void setMidpoint(Vec2 m);
    Vec2 getMidpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r);
    Vec2 getBarChangeRate() const { return barChangeRate_; }

    void setReverseDirection(bool r) { reverse_ = r; }
    bool isReverseDirection() const { return reverse_; }

    void draw(const DrawContext& ctx) override;

    // The shown part in unit coordinates of the image (0..1 each, y up), as
    // a triangle fan (first point the centre) for radial, or the four
    // corners (bl, br, tl, tr) of the shown rectangle for a bar. Empty when
    // nothing is shown.
    std::vector<Vec2> shownPolygon() const;

private:
    Sprite* sprite_ = nullptr;  // retained
    Type type_ = Type::Radial;
    float percentage_ = 0.f;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1.f, 1.f};
    bool reverse_ = false;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace stage
