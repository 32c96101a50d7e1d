#pragma once
// Layers: a colour layer (a rectangle of one colour and opacity), or a plain
// transparent one. Children sit in the layer's own coordinates, so moving or
// hiding the layer moves or hides everything on it. A layer's position is its
// lower-left corner.

#include "engine/scene/layer.h"
#include "game/toolkit/mox_node.h"

class MoxLayer : public MoxNode<stage::LayerColor> {
public:
    // Colour (r, g, b) at opacity a (each 0 to 255, low 8 bits kept), of the
    // given size, at (0, 0), added to parent.
    static MoxLayer* layerAdd(stage::Node* parent, int r, int g, int b, int a, float width, float height);
    // The same, the size of the window.
    static MoxLayer* layerAdd(stage::Node* parent, int r, int g, int b, int a);
    // A transparent layer the size of the window, added to parent. (A colour
    // layer of opacity 0: it draws nothing.)
    static MoxLayer* layerAdd(stage::Node* parent);

    void applyContentSize(float width, float height) { setContentSize(stage::Size(width, height)); }
    bool checkTouchEnabled() const { return isTouchEnabled(); }
    // A window (world) point in the layer's own coordinates.
    stage::Vec2 MoxconvertToNodeSpace(stage::Vec2 point) const { return convertToNodeSpace(point); }
};
