/*
 * Builds colour layers, with the shorter layerAdd overloads supplying the window size and a zero
 * colour and opacity to the longest one, which does the work.
 */
#include "game/toolkit/mox_layer.h"

#include "engine/director/director.h"

MoxLayer* MoxLayer::layerAdd(stage::Node* parent, int r, int g, int b, int a, float width, float height) {
    auto made = stage::make<MoxLayer>();
    // The opacity wraps too, so 256 becomes 0 and makes the layer transparent, not solid.
    stage::Color4B color{moxLowByte(r), moxLowByte(g), moxLowByte(b), moxLowByte(a)};
    if (!made->initWithColor(color, width, height)) return nullptr;
    MoxLayer* layer = made.handToPool();
    layer->setPosition(0, 0);
    if (parent) parent->addChild(layer);
    return layer;
}

MoxLayer* MoxLayer::layerAdd(stage::Node* parent, int r, int g, int b, int a) {
    // The size is read once, at creation; the layer does not follow a later change.
    stage::Size win = stage::Director::instance().getWinSize();
    return layerAdd(parent, r, g, b, a, win.width, win.height);
}

MoxLayer* MoxLayer::layerAdd(stage::Node* parent) { return layerAdd(parent, 0, 0, 0, 0); }
