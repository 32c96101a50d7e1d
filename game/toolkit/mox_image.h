#pragma once
// Images: sprites showing one image file (or a frame of the sprite-frame
// cache). Positions are window coordinates, which are the design canvas.

#include <string>

#include "engine/scene/sprite.h"
#include "game/toolkit/mox_node.h"

class MoxImage : public MoxNode<stage::Sprite> {
public:
    // A sprite of the file at (x, y), added to parent at z-order 0 without a
    // tag. A missing file gives a sprite without texture.
    static MoxImage* imageAdd(stage::Node* parent, const std::string& file, float x, float y);
    // The same at (0, 0).
    static MoxImage* imageAdd(stage::Node* parent, const std::string& file);
    // Not attached.
    static MoxImage* imageAdd(const std::string& file);
    // Null if the frame is null or the sprite cannot be made.
    static MoxImage* imageAddWithSpriteFrame(stage::SpriteFrame* frame);
    // Looks the name up in the shared sprite-frame cache; a missing name is a
    // logged failed assertion and gives null.
    static MoxImage* imageAddWithSpriteFrameName(const std::string& name);

    // Swaps the texture for the file's; size and texture rectangle stay, so
    // the images swapped should be of one size.
    void imageChange(const std::string& file) { changeImage(file); }

    void applyFlipX(bool flag) { setFlipX(flag); }
    void applyFlipY(bool flag) { setFlipY(flag); }
    // Tint; each component keeps its low 8 bits.
    void applyColor(int r, int g, int b);
};
