/*
 * Draws part of one held sprite as triangles, for gauges that fill like a bar or sweep round a
 * point. The setters store clamped settings, and draw() asks shownPolygon() afresh for the shape
 * in unit coordinates. It then maps each unit point twice, to world space through the content size
 * and to texture space through the sprite's rectangle, so the image is cut off rather than
 * squeezed. Both functions must agree on the point order: four corners for a bar, a fan with the
 * centre first for a radial.
 */
#include "engine/scene/progress_timer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace stage {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

Vec2 clamp01(Vec2 v) { return {std::clamp(v.x, 0.f, 1.f), std::clamp(v.y, 0.f, 1.f)}; }

// Angle of p seen from c, measured clockwise from straight up, in [0, 2pi).
float clockwiseAngle(Vec2 c, Vec2 p) {
    // With x passed first, atan2 measures clockwise from +y: a point straight right of c gives
    // pi/2, one straight left gives -pi/2, wrapped to 3pi/2.
    float a = std::atan2(p.x - c.x, p.y - c.y);
    return a < 0 ? a + kTwoPi : a;
}

// Where the ray from c (inside the unit square) in direction d leaves it.
Vec2 exitPoint(Vec2 c, Vec2 d) {
    // sin and cos of quarter turns are not exactly zero: snap them.
    if (std::fabs(d.x) < 1e-6f) d.x = 0;
    if (std::fabs(d.y) < 1e-6f) d.y = 0;
    // The smallest t is the first edge the ray meets; an axis with a zero component is skipped, so
    // nothing divides by zero. From (0.5, 0.5) towards (1, 0), t is 0.5 and the exit is (1, 0.5).
    float t = std::numeric_limits<float>::max();
    if (d.x > 0) t = std::min(t, (1.f - c.x) / d.x);
    if (d.x < 0) t = std::min(t, -c.x / d.x);
    if (d.y > 0) t = std::min(t, (1.f - c.y) / d.y);
    if (d.y < 0) t = std::min(t, -c.y / d.y);
    Vec2 p = c + d * t;
    return clamp01(p);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    auto* p = new ProgressTimer();
    p->initWithSprite(sprite);
    p->autorelease();
    return p;
}

ProgressTimer::ProgressTimer() = default;

ProgressTimer::~ProgressTimer() {
    if (sprite_) sprite_->release();
}

bool ProgressTimer::initWithSprite(Sprite* sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite != sprite_) {
        // Retained before the old sprite is released, in case the old one held the last reference
        // to it.
        if (sprite) sprite->retain();
        if (sprite_) sprite_->release();
        sprite_ = sprite;
    }
    // Runs for an unchanged sprite too, which picks up a content size changed since.
    setContentSize(sprite_ ? sprite_->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percent) {
    // std::clamp would let NaN through, as its comparisons with NaN are all false.
    if (std::isnan(percent)) percent = 0.f;
    percentage_ = std::clamp(percent, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(Vec2 m) { midpoint_ = clamp01(m); }

void ProgressTimer::setBarChangeRate(Vec2 r) { barChangeRate_ = clamp01(r); }

std::vector<Vec2> ProgressTimer::shownPolygon() const {
    float p = percentage_ / 100.f;
    std::vector<Vec2> pts;
    if (type_ == Type::Bar) {
        Vec2 mid = reverse_ ? Vec2(1.f - midpoint_.x, 1.f - midpoint_.y) : midpoint_;
        // At 25 percent with rate 1 and midpoint 0.5, fx is 0.25 and the bar spans x from 0.375 to
        // 0.625.
        float fx = (1.f - barChangeRate_.x) + barChangeRate_.x * p;
        float fy = (1.f - barChangeRate_.y) + barChangeRate_.y * p;
        if (fx <= 0.f || fy <= 0.f) return pts;
        float x0 = mid.x * (1.f - fx), y0 = mid.y * (1.f - fy);
        float x1 = x0 + fx, y1 = y0 + fy;
        pts = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
        return pts;
    }
    if (p <= 0.f) return pts;
    Vec2 c = midpoint_;
    if (p >= 1.f) {
        // The whole image: a fan around the centre through the four corners.
        return {c, {0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}};
    }
    // Work clockwise; the reverse sweep is the mirror image in x.
    Vec2 cm = reverse_ ? Vec2(1.f - c.x, c.y) : c;
    // From a central midpoint, 50 percent sweeps pi: the fan takes corners (1, 1) and (1, 0), then
    // ends at (0.5, 0).
    float sweep = p * kTwoPi;
    std::vector<Vec2> fan{cm, {cm.x, 1.f}};
    struct Corner {
        Vec2 p;
        float angle;
    };
    Corner corners[4] = {{{1, 1}, 0}, {{1, 0}, 0}, {{0, 0}, 0}, {{0, 1}, 0}};
    // The corner angles depend on the midpoint, so they are measured and sorted on each call.
    for (auto& k : corners) k.angle = clockwiseAngle(cm, k.p);
    std::sort(std::begin(corners), std::end(corners),
              [](const Corner& a, const Corner& b) { return a.angle < b.angle; });
    // A corner at angle 0 is the centre itself or the 12 o'clock point, both already in the fan.
    for (const auto& k : corners)
        if (k.angle > 0.f && k.angle < sweep) fan.push_back(k.p);
    fan.push_back(exitPoint(cm, {std::sin(sweep), std::cos(sweep)}));
    if (reverse_)
        for (auto& q : fan) q.x = 1.f - q.x;
    return fan;
}

void ProgressTimer::draw(const DrawContext& ctx) {
    if (!ctx.renderer || !sprite_ || !sprite_->getTexture()) return;
    Texture2D* tex = sprite_->getTexture();
    Size size = contentSize_;
    if (size.width <= 0 || size.height <= 0 || tex->pixelsWide() <= 0 || tex->pixelsHigh() <= 0) return;
    std::vector<Vec2> pts = shownPolygon();
    if (pts.empty()) return;

    const Rect& r = sprite_->getTextureRect();
    float tw = float(tex->pixelsWide()), th = float(tex->pixelsHigh());
    float u0 = r.origin.x / tw, u1 = (r.origin.x + r.size.width) / tw;
    float vTop = r.origin.y / th, vBottom = (r.origin.y + r.size.height) / th;
    // Swapping the ends mirrors the image inside the shape; the fill direction stays.
    if (sprite_->isFlipX()) std::swap(u0, u1);
    if (sprite_->isFlipY()) std::swap(vTop, vBottom);

    const Color3B& sc = sprite_->getColor();
    Color4B color{static_cast<uint8_t>(sc.r * color_.r / 255), static_cast<uint8_t>(sc.g * color_.g / 255),
                  static_cast<uint8_t>(sc.b * color_.b / 255),
                  static_cast<uint8_t>(float(sprite_->getOpacity()) * (float(opacity_) / 255.f) * ctx.parentOpacity)};

    vertices_.clear();
    indices_.clear();
    for (Vec2 q : pts) {
        Vec2 w = ctx.world.apply({q.x * size.width, q.y * size.height});
        // Unit y runs up, texture rows run down.
        vertices_.push_back({w.x, w.y, color, u0 + q.x * (u1 - u0), vBottom + q.y * (vTop - vBottom)});
    }
    if (type_ == Type::Bar) {
        indices_ = {0, 1, 2, 2, 1, 3};
    } else {
        // Each triangle joins the centre to two neighbouring outer points, so n points give n - 2
        // triangles.
        for (int i = 1; i + 1 < int(pts.size()); ++i) {
            indices_.push_back(0);
            indices_.push_back(i);
            indices_.push_back(i + 1);
        }
    }
    ctx.renderer->drawTriangles(tex, vertices_.data(), int(vertices_.size()), indices_.data(),
                                int(indices_.size()), sprite_->getBlendFunc());
}

}  // namespace stage
