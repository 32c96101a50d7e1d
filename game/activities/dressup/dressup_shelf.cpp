// The wardrobe shelf: a strip of category icons two pages wide that the
// finger swipes and that snaps to the nearer page; a tap on an icon hides
// the strip and opens that category's list of thumbnails with the Close
// button; Close brings the strip back. The scene's three touch handlers
// drive the strip and the eyes.
#include "game/activities/common/scene_pieces.h"
#include "game/activities/dressup/dressup_scene.h"
#include "engine/base/log.h"
#include "game/app/design_space.h"
#include "game/screens/screen_kit.h"
#include "game/toolkit/mox_action_effects.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_values.h"

using stage::Vec2;
using namespace dressup;

namespace {

constexpr float kSlideInSeconds = 1;
constexpr float kSnapSeconds = 0.2f;
constexpr float kStripHeight = 100, kPageHeight = 40;

// The strip's two resting places: page one in view, page two in view.
constexpr float kPageOneX = 0, kPageTwoX = -kPageWidth;

struct IconPlace {
    Category category;
    Page page;
    const char* file;
    Vec2 at;  // on its page
    float scale;
};
// The icons are the thumbnails of the category's first item (the clip-art
// list begins with item 15).
constexpr IconPlace kIcons[] = {
    {Category::ClipArt, Page::One, "Clip-Arts_Thumb(15).png", {105, 65}, 1.8f},
    {Category::Goggles, Page::One, "Goggles_Thumb (1).png", {375, 60}, 1.5f},
    {Category::Hat, Page::One, "Hat_Thumb (1).png", {650, 65}, 1.3f},
    {Category::Shoes, Page::Two, "Shoes_Thumb (1).png", {250, 40}, 1.5f},
    {Category::Dress, Page::Two, "DressThambh (1).png", {550, 75}, 1.5f},
};

Page pageOf(Category c) {
    for (const IconPlace& ic : kIcons)
        if (ic.category == c) return ic.page;
    return Page::One;
}

struct ListSpec {
    Category category;
    const char* thumbnail;  // printf pattern of the item number
    bool countsDown;        // 15 down to 1
    float rowY;
};
constexpr ListSpec kLists[] = {
    {Category::ClipArt, "Clip-Arts_Thumb(%d).png", true, 50},
    {Category::Goggles, "Goggles_Thumb (%d).png", false, 50},
    {Category::Hat, "Hat_Thumb (%d).png", false, 60},
    {Category::Shoes, "Shoes_Thumb (%d).png", false, 50},
    {Category::Dress, "DressThambh (%d).png", false, 70},
};
constexpr float kListPadding = 10;
constexpr float kListOriginX = 100;

constexpr Vec2 kCloseShown{700, 200}, kCloseParked{700, 200000};
constexpr float kClosePulseSeconds = 0.2f;

Vec2 firstTouch(const stage::TouchSet& touches) { return touches.empty() ? Vec2() : touches.front()->getLocation(); }

}  // namespace

// --- building ----------------------------------------------------------------------

void DressUpScene::buildStrip() {
    shelfStrip = kit::clearLayer(this, 2 * kPageWidth, kStripHeight, kPageTwoX, 0);
    shelfStrip->runAction(MoxMoveTo::applyMove(kSlideInSeconds, kPageOneX, 0));
    pageOne = kit::clearLayer(shelfStrip, kPageWidth, kPageHeight, 0, 0);
    for (const IconPlace& ic : kIcons) {
        if (ic.page == Page::Two && !pageTwo) pageTwo = kit::clearLayer(shelfStrip, kPageWidth, kPageHeight, kPageWidth, 0);
        MoxImage* img = kit::image(ic.page == Page::One ? pageOne : pageTwo, ic.file, ic.at.x, ic.at.y);
        kit::designScaled(img, ic.scale, ic.scale);
        icons[size_t(index(ic.category))] = img;
    }
}

void DressUpScene::buildLists() {
    float u = splishmoor::uniformDesignScale();
    for (const ListSpec& spec : kLists) {
        MoxArray* items = MoxArray::create();
        for (int k = 1; k <= splishmoor::kWardrobeItems; ++k) {
            int n = spec.countsDown ? splishmoor::kWardrobeItems + 1 - k : k;
            std::string file = itemFile(spec.thumbnail, n);
            MoxButtonImage* thumb = MoxButtonImage::imageAdd(file, file, this, changeCallback(spec.category));
            if (!thumb) continue;
            kit::designScaled(thumb);
            thumb->applyTag(kThumbnailTag + n);
            thumb->runAction(kit::forever(
                MoxSequence::applyWithTwoActions(MoxScaleTo::applyScale(1, 0.98f * u), MoxScaleTo::applyScale(1, 1.02f * u))));
            items->setObject(thumb);
        }
        Vec2 origin = splishmoor::designPoint(kListOriginX, spec.rowY);
        MoxScroll* scroll = makeList(spec.category, items, origin);
        if (!scroll) {
            stage::log("dress-up: the list of %s could not be made; its icon opens nothing", spec.thumbnail);
            continue;
        }
        addChild(scroll);
        scroll->applyHidden(true);
        lists[size_t(index(spec.category))] = scroll;
    }
    closeItem = MoxButtonImage::imageAdd("Close.png", "Close.png", this,
                                         menu_selector(DressUpScene::same_Screen_back_DressUp_Click));
    splishmoor::scaleToUniformDesign(closeItem);
    Vec2 at = splishmoor::designPoint(kCloseParked.x, kCloseParked.y);
    closeMenu = MoxButton::btnAdd(closeItem, this, at.x, at.y);
}

MoxScroll* DressUpScene::makeList(Category, MoxArray* thumbnails, Vec2 origin) {
    return MoxScroll::create(thumbnails, kListPadding, origin, SlideHorizontal);
}

// --- lists ---------------------------------------------------------------------------

bool DressUpScene::openList(Category c) {
    MoxScroll* l = list(c);
    if (!l) return false;
    splishmoor::clickIfSoundOn();
    closeMenu->applyPositionY(splishmoor::designPoint(kCloseShown.x, kCloseShown.y).y);
    l->resetPosition();
    l->applyHidden(false);
    shelfStrip->applyHidden(true);
    touchOnTarget = false;
    return true;
}

void DressUpScene::closeList() {
    splishmoor::clickIfSoundOn();
    closeMenu->applyPositionY(splishmoor::designPoint(kCloseParked.x, kCloseParked.y).y);
    if (homeItem) MoxActionEffects::MoxEntryAction(homeItem, kClosePulseSeconds, DoublePulse);
    shelfStrip->applyHidden(false);
    // The strip may have been swiped unseen while the list was open.
    panelPage = shelfStrip->fetchPositionX() == kPageTwoX ? Page::Two : Page::One;
    touchOnTarget = false;
    stripDragging = false;
    pageOneMode = PageOneMode::Icons;
    pageTwoMode = PageTwoMode::Icons;
    for (MoxScroll* l : lists)
        if (l) l->applyHidden(true);
}

// --- the icons ----------------------------------------------------------------------

std::optional<Category> DressUpScene::listOpenOn(Page page) const {
    if (page == Page::One) {
        switch (pageOneMode) {
            case PageOneMode::ClipArtList: return Category::ClipArt;
            case PageOneMode::GogglesList: return Category::Goggles;
            case PageOneMode::HatList: return Category::Hat;
            case PageOneMode::Icons: break;
        }
        return std::nullopt;
    }
    switch (pageTwoMode) {
        case PageTwoMode::ShoesList: return Category::Shoes;
        case PageTwoMode::DressList: return Category::Dress;
        case PageTwoMode::Icons: break;
    }
    return std::nullopt;
}

void DressUpScene::noteListOpen(Category c) {
    switch (c) {
        case Category::ClipArt: pageOneMode = PageOneMode::ClipArtList; break;
        case Category::Goggles: pageOneMode = PageOneMode::GogglesList; break;
        case Category::Hat: pageOneMode = PageOneMode::HatList; break;
        case Category::Shoes: pageTwoMode = PageTwoMode::ShoesList; break;
        case Category::Dress: pageTwoMode = PageTwoMode::DressList; break;
    }
}

bool DressUpScene::bothPagesShowIcons() const { return !listOpenOn(Page::One) && !listOpenOn(Page::Two); }

bool DressUpScene::stripRestsOn(Page page) const {
    return shelfStrip->fetchPositionX() == (page == Page::One ? kPageOneX : kPageTwoX);
}

// An icon's box lies on its page's layer and is compared with the touch as
// it is: the two agree while the strip rests on that page.
std::optional<Category> DressUpScene::iconUnder(Vec2 p, Page page) const {
    for (const IconPlace& ic : kIcons)
        if (ic.page == page && icon(ic.category)->boundingBox().containsPoint(p)) return ic.category;
    return std::nullopt;
}

// --- touches ------------------------------------------------------------------------

void DressUpScene::touchesBegan(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    // Only a touch on the strip (the bottom of the screen, hidden or not).
    if (!shelfStrip->boundingBox().containsPoint(touchPoint)) return;
    shelfStrip->stopAllActions();
    dragStartX = touchPoint.x;
    stripDragging = true;
    if (std::optional<Category> open = listOpenOn(panelPage)) {
        if (list(*open) && list(*open)->boundingBox().containsPoint(touchPoint)) touchOnTarget = true;
        return;
    }
    // Icons count only while neither page has a list open.
    if (!bothPagesShowIcons()) return;
    if (std::optional<Category> hit = iconUnder(touchPoint, panelPage)) {
        touchOnTarget = true;
        pressedIcon = *hit;
    }
}

void DressUpScene::touchesMoved(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    rig.follow(touchPoint);
    if (stripDragging && touchPoint.y <= kStripBand) {
        float base = panelPage == Page::One ? kPageOneX : kPageTwoX;
        shelfStrip->applyPositionX(base + (touchPoint.x - dragStartX));
    }
}

void DressUpScene::touchesEnded(const stage::TouchSet& touches) {
    if (touches.empty()) return;
    touchPoint = firstTouch(touches);
    rig.restEyes();
    if (panelPage == Page::One) releaseOn(Page::One);
    // Also when the release on page one has just snapped to page two.
    if (panelPage == Page::Two) releaseOn(Page::Two);
}

// A touch that began on an icon of this page opens its list when it ends on
// that icon. The icon must be one of this page's (a touch on the other page
// may have left its icon behind), and neither page may have a list open.
bool DressUpScene::iconTapOpens(Page page) const {
    if (!touchOnTarget || !bothPagesShowIcons() || pageOf(pressedIcon) != page) return false;
    if (look_.iconTapsOnlyAtRest && !stripRestsOn(page)) return false;
    return icon(pressedIcon)->boundingBox().containsPoint(touchPoint);
}

// On the page the release happens on: a tap on one of its icons opens that
// list; a touch on the open list stops the strip; a drag snaps it.
void DressUpScene::releaseOn(Page page) {
    if (!listOpenOn(page) && iconTapOpens(page) && openList(pressedIcon)) noteListOpen(pressedIcon);
    if (listOpenOn(page) && touchOnTarget) {
        shelfStrip->stopAllActions();
        touchOnTarget = false;
    }
    if (stripDragging) snapStrip();
}

// To the nearer page, as the strip stands at the release; exactly half way
// goes to page one.
void DressUpScene::snapStrip() {
    bool toPageOne = shelfStrip->fetchPositionX() >= -kHalfPage;
    shelfStrip->runAction(MoxMoveTo::applyMove(kSnapSeconds, toPageOne ? kPageOneX : kPageTwoX, 0));
    panelPage = toPageOne ? Page::One : Page::Two;
    stripDragging = false;
}
