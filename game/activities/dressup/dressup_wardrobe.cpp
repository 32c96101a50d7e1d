// Putting an item on and taking it off. A tap on a thumbnail flies a small
// copy of the item from the finger to where it is worn, growing on the way;
// the category's show then puts the worn image there with a sparkle, twice
// (after the flight and once more). A second tap on the thumbnail of the
// item put on last during this visit takes it off.
#include "game/activities/common/scene_pieces.h"
#include "game/activities/dressup/dressup_scene.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/screens/screen_kit.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_timer.h"

using stage::Vec2;
using namespace dressup;

namespace {

constexpr float kHopHeight = 50;
constexpr float kHopSeconds = 0.15f;

// The flyer's scale at the start or the end of its flight.
void scaleFlyer(stage::Node* flyer, const Flight& f, float factor) {
    if (f.designScaled)
        kit::designScaled(flyer, factor, factor);
    else
        splishmoor::scaleToUniformDesign(flyer, factor);
}

stage::FiniteTimeAction* scaleFlyerTo(const Flight& f, float seconds, float factor) {
    if (f.designScaled) {
        Vec2 d = splishmoor::designScale();
        return MoxScaleTo::applyScale(seconds, d.x * factor, d.y * factor);
    }
    return MoxScaleTo::applyScale(seconds, splishmoor::uniformDesignScale() * factor);
}

}  // namespace

const Flight& DressUpScene::flightOf(Category c) {
    static const Flight flights[kCategories] = {
        {0.2f, 0.2f, 0.2f, false},  // clip-art
        {0.3f, 0.3f, 0.3f, false},  // goggles
        {0.3f, 0.3f, 0.3f, false},  // hat
        {0.2f, 0.2f, 0.2f, false},  // shoes
        {0.3f, 0.1f, 0.3f, true},   // dress
    };
    return flights[index(c)];
}

stage::SEL_SCHEDULE DressUpScene::showCallback(Category c) {
    switch (c) {
        case Category::ClipArt: return schedule_selector(DressUpScene::clip_art_show);
        case Category::Goggles: return schedule_selector(DressUpScene::goggle_show);
        case Category::Hat: return schedule_selector(DressUpScene::hat_show);
        case Category::Shoes: return schedule_selector(DressUpScene::shoes_show);
        case Category::Dress: return schedule_selector(DressUpScene::dress_show);
    }
    return nullptr;
}

stage::SEL_MenuHandler DressUpScene::changeCallback(Category c) {
    switch (c) {
        case Category::ClipArt: return menu_selector(DressUpScene::clipArt_Change);
        case Category::Goggles: return menu_selector(DressUpScene::goggle_Change);
        case Category::Hat: return menu_selector(DressUpScene::hat_Change);
        case Category::Shoes: return menu_selector(DressUpScene::shoe_Change);
        case Category::Dress: return menu_selector(DressUpScene::dress_Change);
    }
    return nullptr;
}

void DressUpScene::change(Category c, stage::Ref* sender) {
    auto* thumbnail = dynamic_cast<stage::Node*>(sender);
    if (!thumbnail) return;
    splishmoor::clickIfSoundOn();
    int tag = thumbnail->getTag();
    pickedItem = tag - kThumbnailTag;
    if (tag == of(c).currentItem + kThumbnailTag)
        takeOff(c);
    else
        putOn(c);
}

// The item put on last comes off; its flyer is left as it is.
void DressUpScene::takeOff(Category c) {
    Wearing& w = of(c);
    for (MoxImage* worn : w.worn) worn->applyHidden(true);
    w.currentItem = 0;
    splishmoor::wardrobeSlot(character(), c).takeOff();
    MoxTimer::MoxUnschedule(this, showCallback(c));
}

void DressUpScene::putOn(Category c) {
    const CategoryLook& lk = lookOf(c);
    const Flight& f = flightOf(c);
    Wearing& w = of(c);
    // The flyers start small at the finger, showing the item.
    for (size_t k = 0; k < w.flyers.size(); ++k) {
        MoxImage* flyer = w.flyers[k];
        flyer->stopAllActions();
        scaleFlyer(flyer, f, f.designScaled ? kDressFlyerStart : kFlyerStart);
        flyer->applyPosition(getposX, getposY);
        flyer->imageChange(itemFile(lk.pieces[k].file, pickedItem));
    }
    w.currentItem = pickedItem;
    splishmoor::wardrobeSlot(character(), c).putOn(pickedItem);
    // Each flies to its worn place, grows, and waits out of sight once there.
    for (size_t k = 0; k < w.flyers.size(); ++k) {
        const WornPiece& p = lk.pieces[k];
        w.flyers[k]->runAction(MoxSpawn::applyWithTwoActions(
            MoxSequence::applyWithTwoActions(MoxMoveTo::applyMove(f.seconds, p.wornAt.x, p.wornAt.y),
                                             MoxMoveTo::applyMove(0, p.flyerParkX, kParked.y)),
            scaleFlyerTo(f, f.seconds, kFlyerEnd)));
    }
    // Already pending, the show keeps its times (a schedule only takes the
    // new interval) and shows what is put on last.
    MoxTimer::MoxSchedule(this, showCallback(c), f.showInterval, 1, f.showDelay);
}

// The worn image shows the category's own item: another category's pick in
// the meantime leaves it alone.
void DressUpScene::show(Category c) {
    const CategoryLook& lk = lookOf(c);
    Wearing& w = of(c);
    for (size_t k = 0; k < w.worn.size(); ++k) {
        const WornPiece& p = lk.pieces[k];
        MoxImage* worn = w.worn[k];
        worn->applyHidden(false);
        worn->imageChange(itemFile(p.file, w.currentItem));
        worn->applyPosition(p.wornAt.x, p.wornAt.y);
        if (p.sparkle) w.sparkle = kit::particle(this, p.sparkle, p.sparkleAt.x, p.sparkleAt.y);
    }
    if (c == Category::Shoes) hop();
}

// New shoes: the whole character hops once.
void DressUpScene::hop() {
    Vec2 at = characterLayer->getPosition();
    characterLayer->runAction(MoxSequence::applyWithTwoActions(
        MoxJumpTo::applyJump(kHopSeconds, at.x, at.y, kHopHeight, 1), MoxMoveTo::applyMove(kHopSeconds, 0, 0)));
}
