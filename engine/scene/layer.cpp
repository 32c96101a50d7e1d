/*
 * Ties nodes to the director's touch and keypad dispatchers while they are in the running scene,
 * and adds a variant filled with one colour. The enabled flags only state a wish: a running layer
 * acts on it at once, any other when it enters, and leaving undoes the registration. A separate
 * flag records whether the touch handler is actually registered, so it is not added twice.
 */
#include "engine/scene/layer.h"

#include "engine/director/director.h"
#include "engine/scene/sprite.h"

namespace stage {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

void Layer::registerWithTouchDispatcher() {
    Director::instance().touchDispatcher().addStandardDelegate(this, 0);
}

void Layer::onEnter() {
    if (touchEnabled_ && !registered_) {
        registerWithTouchDispatcher();
        registered_ = true;
    }
    if (keypadEnabled_) Director::instance().keypadDispatcher().addDelegate(this);
    Node::onEnter();
}

void Layer::onExit() {
    if (registered_) {
        // An override of registerWithTouchDispatcher may have registered either kind of delegate,
        // so both are removed. The casts pick the base class, as the layer is both.
        Director::instance().touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
        Director::instance().touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        registered_ = false;
    }
    if (keypadEnabled_) Director::instance().keypadDispatcher().removeDelegate(this);
    Node::onExit();
}

void Layer::setTouchEnabled(bool enabled) {
    if (touchEnabled_ == enabled) return;
    touchEnabled_ = enabled;
    // Outside the running scene the flag is enough; onEnter registers later.
    if (!running_) return;
    if (enabled && !registered_) {
        registerWithTouchDispatcher();
        registered_ = true;
    } else if (!enabled && registered_) {
        Director::instance().touchDispatcher().removeDelegate(static_cast<StandardTouchDelegate*>(this));
        Director::instance().touchDispatcher().removeDelegate(static_cast<TargetedTouchDelegate*>(this));
        registered_ = false;
    }
}

void Layer::setKeypadEnabled(bool enabled) {
    if (keypadEnabled_ == enabled) return;
    keypadEnabled_ = enabled;
    if (!running_) return;
    if (enabled)
        Director::instance().keypadDispatcher().addDelegate(this);
    else
        Director::instance().keypadDispatcher().removeDelegate(this);
}

LayerColor* LayerColor::create(const Color4B& color) {
    Size win = Director::instance().getWinSize();
    return create(color, win.width, win.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    auto l = make<LayerColor>();
    if (!l->initWithColor(color, width, height)) return nullptr;
    return l.handToPool();
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // This sets the size to the whole window, so the requested size has to be applied after it.
    Layer::init();
    color_ = {color.r, color.g, color.b};
    opacity_ = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(const DrawContext& ctx) {
    if (opacity_ == 0) return;
    Color4B c{color_.r, color_.g, color_.b, static_cast<uint8_t>(opacity_ * ctx.parentOpacity)};
    // There is no texture: the quad is filled with the colour alone, its alpha scaled by the
    // parent's opacity.
    drawQuad(ctx, nullptr, Rect(), contentSize_, c, blend_);
}

}  // namespace stage
