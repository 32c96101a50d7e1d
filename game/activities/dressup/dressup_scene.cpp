// The dress-up's node tree: the room, the stand, the character with its
// breathing, sway and blink, the worn images (restored from the wardrobe)
// and their flyers, the shelf, the lists and the chrome.
#include "game/activities/dressup/dressup_scene.h"

#include <cstdio>

#include "game/activities/common/scene_pieces.h"
#include "game/toolkit/mox_sound.h"

using stage::Vec2;
using namespace dressup;

namespace {

constexpr Vec2 kRoomGlitterAt{384, 10};
constexpr Vec2 kStandAt{410, 125};
constexpr Vec2 kShelfAt{384, 38};
// The body and head layers stand this far above the character layer.
constexpr Vec2 kLayersAt{0, 10};

}  // namespace

std::string dressup::itemFile(const char* pattern, int n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

bool DressUpScene::initDressUp() {
    if (!initWithBackground("BackGround.png")) return false;
    MoxSound::stopAllEffects();
    for (Wearing& w : wearing) w.currentItem = 0;

    roomGlitter = kit::particle(this, "main_bg_partical.plist", kRoomGlitterAt.x, kRoomGlitterAt.y);
    stand = kit::image(this, "Hippo-Stend.png", kStandAt.x, kStandAt.y);
    buildCharacter();
    shelf = kit::image(this, "Self.png", kShelfAt.x, kShelfAt.y);
    buildStrip();
    // Over the face and eyes: the glasses, the hat; on the body, whatever
    // the body pieces did not place already.
    for (Category c : {Category::Goggles, Category::Hat, Category::Shoes, Category::Dress})
        for (size_t k = 0; k < lookOf(c).pieces.size(); ++k)
            if (of(c).worn.size() <= k) buildWorn(c, k);
    buildLists();

    buildChrome();  // last: the chrome lies over everything
    return true;
}

// The character layer holds the body layer (which breathes about its
// middle) and the head layer (which sways about its lower-left corner).
void DressUpScene::buildCharacter() {
    characterLayer = kit::clearLayer(this, 768, 1024, 0, 0);
    characterLayer->applyAnchorPoint(0, 0);
    bodyLayer = kit::clearLayer(characterLayer, 768, 1024, kLayersAt.x, kLayersAt.y);
    bodyLayer->applyAnchorPoint(0, 0);
    headLayer = kit::clearLayer(characterLayer, 768, 1024, kLayersAt.x, kLayersAt.y);
    headLayer->applyAnchorPoint(0, 0);
    rig.breathe(bodyLayer);
    rig.sway(headLayer);

    for (const BodyPiece& p : look_.body) {
        if (p.shoePiece) {
            buildWorn(Category::Shoes, *p.shoePiece);
            continue;
        }
        MoxImage* img = kit::image(bodyLayer, p.file, p.at.x, p.at.y);
        img->applyAnchorPoint(p.anchor.x, p.anchor.y);
    }
    buildWorn(Category::ClipArt, 0);
    rig.addFace(headLayer, kit::Mood::Normal);
    rig.addEyeballs(headLayer);
    rig.addLids(headLayer);
    rig.startBlinking(this, schedule_selector(DressUpScene::eye_animation));
    // The breathing scales about the body's middle from the first frame on.
    bodyLayer->applyAnchorPoint(0.5f, 0.5f);
}

// A category's worn image, restored from the wardrobe (at once: no flight,
// no sparkle, no sound) or waiting unworn out of sight, and its flyer.
void DressUpScene::buildWorn(Category c, size_t piece) {
    const CategoryLook& lk = lookOf(c);
    const WornPiece& p = lk.pieces[piece];
    splishmoor::WardrobeSlot slot = splishmoor::wardrobeSlot(character(), c);
    Wearing& w = of(c);
    MoxImage* worn = slot.isWorn()
                         ? kit::image(layerOf(c), itemFile(p.file, slot.item()).c_str(), p.restoredAt.x, p.restoredAt.y)
                         : kit::image(layerOf(c), p.defaultFile, kParked.x, kParked.y);
    worn->applyRotation(lk.rotation);
    MoxImage* flyer = kit::image(layerOf(c), p.defaultFile, kParked.x, kParked.y);
    flyer->applyRotation(lk.rotation);
    w.worn.push_back(worn);
    w.flyers.push_back(flyer);
}
