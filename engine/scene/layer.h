#pragma once
// Layers: full-canvas nodes that take touches and the back key. A layer's
// position is its lower-left corner; scale and rotation are about its anchor
// (the centre unless changed).
//
// A touch-enabled layer receives all touches of a gesture at once (the
// all-at-once handlers) unless it registers as a targeted handler instead
// (override registerWithTouchDispatcher). Handlers register when the layer
// enters the running scene and unregister when it leaves.

#include "engine/director/touch.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace stage {

class Layer : public Node, public StandardTouchDelegate, public TargetedTouchDelegate, public KeypadDelegate {
public:
    static Layer* create();
    bool init() override;
    const char* kind() const override { return "Layer"; }

    void onEnter() override;
    void onExit() override;

    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keypadEnabled_; }

    // Registers the layer's touch handler; the default is all-at-once at
    // priority 0.
    virtual void registerWithTouchDispatcher();

    // Targeted handler default: claim nothing.
    bool touchBegan(Touch*) override { return false; }
    Node* keypadNode() override { return this; }

protected:
    bool touchEnabled_ = false;
    bool keypadEnabled_ = false;
    bool registered_ = false;
};

class LayerColor : public Layer {
public:
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* kind() const override { return "LayerColor"; }
    void draw(const DrawContext& ctx) override;
    void setBlendFunc(BlendFunc b) { blend_ = b; }

private:
    BlendFunc blend_;
};

}  // namespace stage
