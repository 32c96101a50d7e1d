#include "game/toolkit/mox_layer.h"

#include "engine/director/director.h"

MoxLayer* MoxLayer::layerAdd(stage::Node* parent, int r, int g, int b, int a, float width, float height) {
    auto* layer = new MoxLayer();
    stage::Color4B color{moxLowByte(r), moxLowByte(g), moxLowByte(b), moxLowByte(a)};
    if (!layer->initWithColor(color, width, height)) {
        layer->release();
        return nullptr;
    }
    layer->autorelease();
    layer->setPosition(0, 0);
    if (parent) parent->addChild(layer);
    return layer;
}

MoxLayer* MoxLayer::layerAdd(stage::Node* parent, int r, int g, int b, int a) {
    stage::Size win = stage::Director::instance().getWinSize();
    return layerAdd(parent, r, g, b, a, win.width, win.height);
}

MoxLayer* MoxLayer::layerAdd(stage::Node* parent) { return layerAdd(parent, 0, 0, 0, 0); }
