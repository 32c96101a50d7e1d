/*
 * Runs a draggable strip of buttons through two touch handlers that each keep their own record of
 * the touch: the layer moves the menu, and the menu decides from the touch's x values whether to
 * fire an item. Setup filters the items, gives them locks, and works out half the strip's length,
 * from which the start and far-end positions follow. A drag shifts the menu step by step and
 * remembers the latest step. On release the menu's position is compared with those two ends, and
 * the strip springs back, glides on or stays put.
 */
#include "game/toolkit/mox_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/director/director.h"
#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/toolkit/mox_actions.h"
#include "game/toolkit/mox_values.h"

namespace {

constexpr const char* kLockImage = "Icon-72.png";
constexpr int kLockZOrder = 10;
constexpr const char* kInvalidRange = "Invalid Number - Please enter valid range";

// The phases after touch-down come only to a menu tracking a touch; any
// other is logged, then handled all the same.
void checkTracking(const stage::Menu* menu, const char* phase) {
    if (menu->state() != stage::Menu::State::TrackingTouch)
        stage::assertFailed(stage::format("MoxScrollingMenu: touch %s while no touch is tracked", phase));
}

}  // namespace

// --- MoxScrollingMenu -------------------------------------------------------------

MoxScrollingMenu* MoxScrollingMenu::create() { return make<MoxScrollingMenu>({}); }

MoxScrollingMenu* MoxScrollingMenu::create(MoxButtonImage* first, ...) {
    va_list items;
    va_start(items, first);
    MoxScrollingMenu* menu = createWithItems(first, items);
    va_end(items);
    return menu;
}

MoxScrollingMenu* MoxScrollingMenu::createWithItems(MoxButtonImage* first, va_list items) {
    std::vector<stage::MenuItem*> list;
    va_list copy;
    // Walks a copy, so the caller's list is left unread and stays the caller's to end. The
    // arguments must finish with a null pointer, since nothing else stops the loop.
    va_copy(copy, items);
    for (MoxButtonImage* item = first; item; item = va_arg(copy, MoxButtonImage*)) list.push_back(item);
    va_end(copy);
    return make<MoxScrollingMenu>(list);
}

MoxScrollingMenu* MoxScrollingMenu::createWithArray(MoxArray* array) { return make<MoxScrollingMenu>(itemsOf(array)); }

// The last move picks the direction in which the distance is measured. Began 100, moved 130:
// ending at 112 gives 12, a tap, while ending at 120 gives 20, a drag. A last move equal to the
// start is a tap wherever the touch ends.
bool MoxScrollingMenu::isTap(float began, float moved, float ended) {
    if (moved > began) return ended - began < kDragDistance;
    if (moved < began) return began - ended < kDragDistance;
    return true;
}

bool MoxScrollingMenu::touchBegan(stage::Touch* touch) {
    // A touch the base menu refuses leaves beganX_ as it was.
    if (!Menu::touchBegan(touch)) return false;
    beganX_ = touch->getLocation().x;
    return true;
}

void MoxScrollingMenu::touchMoved(stage::Touch* touch) {
    checkTracking(this, "moved");
    Menu::touchMoved(touch);
    movedX_ = touch->getLocation().x;
}

void MoxScrollingMenu::touchEnded(stage::Touch* touch) {
    checkTracking(this, "ended");
    // The item's callback may remove this menu from its scene, so a reference is held until the
    // method returns.
    stage::RefPtr<stage::Node> keep(this);
    // Set before the callback runs, so a callback that switches touches off finds no touch being
    // tracked.
    state_ = State::Waiting;
    stage::Vec2 at = touch->getLocation();
    endedX_ = at.x;
    // Held for the same reason as the menu: the callback may drop the item while it is still
    // running.
    stage::RefPtr<stage::MenuItem> item(selectedItem_);
    if (!item) return;
    // Comes before the tap test so that a drag also ends the item's selected look.
    item->unselected();
    if (!isTap(beganX_, movedX_, endedX_)) return;
    getposX = at.x;
    getposY = at.y;
    item->activate();
}

void MoxScrollingMenu::touchCancelled(stage::Touch* touch) {
    checkTracking(this, "cancelled");
    Menu::touchCancelled(touch);
}

void MoxScrollingMenu::setTouchEnabled(bool enabled) {
    if (!enabled && state_ == State::TrackingTouch) {
        if (selectedItem_) selectedItem_->unselected();
        state_ = State::Waiting;
    }
    Menu::setTouchEnabled(enabled);
}

// --- MoxScroll: making it ---------------------------------------------------------

MoxScroll* MoxScroll::create(MoxArray* items, float padding, stage::Vec2 origin, SlideDirection direction) {
    auto* scroll = new MoxScroll();
    // A new object starts with one reference, so the release on failure destroys it. Autorelease
    // is reached on success alone.
    if (!scroll->initWithItems(items, padding, origin, direction)) {
        scroll->release();
        return nullptr;
    }
    scroll->autorelease();
    return scroll;
}

bool MoxScroll::initWithItems(MoxArray* items, float padding, stage::Vec2 origin, SlideDirection direction) {
    if (!items || !stage::Layer::init()) return false;
    padding_ = padding;
    origin_ = origin;
    direction_ = direction;
    touchOff_ = scrollingOff_ = inBand_ = false;

    stage::Vec2 ds = splishmoor::designScale();
    // Holds just the image buttons, in order, so that item n of the menu and entry n - 1 of locks_
    // belong together.
    MoxArray* kept = MoxArray::create();
    for (unsigned i = 0; i < items->fetchObjectCount(); ++i) {
        auto* item = dynamic_cast<MoxButtonImage*>(items->fetchObject(i));
        if (!item) continue;
        // The items are of one size; the last one's counts.
        stage::Size size = item->getContentSize();
        // Band tests use window points, hence the design scale here. The lock below is a child of
        // the item and is centred in the item's own unscaled size.
        itemWidth_ = size.width * ds.x;
        itemHeight_ = size.height * ds.y;
        kept->setObject(item);
        MoxButtonImage* lock = MoxButtonImage::imageAdd(kLockImage, kLockImage);
        if (lock) {
            lock->setPosition(size.width / 2, size.height / 2);
            lock->setVisible(false);
            item->addChild(lock, kLockZOrder);
        }
        // A null lock is stored too, otherwise the locks after it would shift to the wrong items.
        locks_.push_back(lock);
    }
    count_ = static_cast<float>(kept->fetchObjectCount());
    if (count_ == 0) return false;
    menu_ = MoxScrollingMenu::createWithArray(kept);
    if (!menu_) return false;

    float itemLength = horizontal() ? itemWidth_ : itemHeight_;
    // Counts one padding per item: 4 items of 100 with padding 20 give (400 + 80) / 2 = 240.
    halfLength_ = (count_ * itemLength + count_ * padding_) / 2;
    if (direction_ == SlideHorizontal) {
        menu_->alignItemsHorizontallyWithPadding(padding_);
    } else if (direction_ == SlideVertical) {
        menu_->alignItemsVerticallyWithPadding(padding_);
    } else {
        menu_ = nullptr;  // no layout for that direction: the scroll holds no menu
        setTouchEnabled(true);
        return true;
    }
    menu_->setPosition(startPosition());
    // menu_ is a plain pointer, and being a child of this layer is what keeps the menu alive.
    addChild(menu_);
    setTouchEnabled(true);
    return true;
}

MoxButtonImage* MoxScroll::fetchLock(int n) const {
    if (n < 1 || n > static_cast<int>(locks_.size())) return nullptr;
    return locks_[static_cast<size_t>(n - 1)];
}

stage::Vec2 MoxScroll::startPosition() const {
    stage::Size win = stage::Director::instance().getWinSize();
    return horizontal() ? stage::Vec2(halfLength_, origin_.y) : stage::Vec2(origin_.x, win.height - halfLength_);
}

// With a window 480 wide and a half length of 300, a row starts at x = 300 and ends at x = 180. A
// column runs the other way, because y grows upward: its start is the lower y and its far end the
// higher.
stage::Vec2 MoxScroll::farEndPosition() const {
    stage::Size win = stage::Director::instance().getWinSize();
    return horizontal() ? stage::Vec2(win.width - halfLength_, origin_.y) : stage::Vec2(origin_.x, halfLength_);
}

// --- MoxScroll: operations ----------------------------------------------------------

void MoxScroll::applyHidden(bool hidden) {
    if (menu_) menu_->setVisible(!hidden);
}

void MoxScroll::slideMenuTo(stage::Vec2 to, float duration, bool backOut) {
    if (!menu_) return;
    menu_->stopAllActions();
    stage::ActionInterval* move = MoxMoveTo::applyMove(duration, to.x, to.y);
    // The cast gives both branches one pointer type. The eased move overshoots its target slightly
    // before settling.
    menu_->runAction(backOut ? static_cast<stage::Action*>(MoxEaseBackOut::applyAction(move)) : move);
}

void MoxScroll::resetPosition() { slideMenuTo(startPosition(), kResetDuration); }
void MoxScroll::moveToNextPage() { slideMenuTo(farEndPosition(), kPageDuration); }
void MoxScroll::moveToPreviousPage() { slideMenuTo(startPosition(), kPageDuration); }

// A strip already pulled past an end is still brought back on release, because touchEnded tests
// scrollingOff_ and not this flag.
void MoxScroll::touchOff(bool flag) {
    touchOff_ = flag;
    if (menu_) menu_->setTouchEnabled(!flag);
}

// Leaves the menu's touches alone, so taps still fire items.
void MoxScroll::offScrolling(bool flag) { scrollingOff_ = flag; }

void MoxScroll::addLock(int first, int last) {
    int count = fetchCount();
    if (last - 1 > count - 1 || first - 1 < 0) stage::assertFailed(kInvalidRange);
    // The range is clipped, not refused: with 5 items, 4 to 9 logs the assertion and then locks 4
    // and 5. A first above last shows nothing.
    for (int n = std::max(first, 1); n <= std::min(last, count); ++n)
        if (MoxButtonImage* lock = fetchLock(n)) lock->setVisible(true);
}

void MoxScroll::removeLock(int n) {
    if (n < 1 || n > fetchCount()) {
        stage::assertFailed(kInvalidRange);
        return;
    }
    if (MoxButtonImage* lock = fetchLock(n)) lock->setVisible(false);
}

void MoxScroll::removeLocks() {
    for (MoxButtonImage* lock : locks_)
        if (lock) lock->setVisible(false);
}

// --- MoxScroll: touches ----------------------------------------------------------------

void MoxScroll::registerWithTouchDispatcher() {
    stage::Director::instance().touchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

bool MoxScroll::insideBand(stage::Vec2 p, float reach) const {
    if (horizontal()) return std::fabs(p.y - origin_.y) < itemHeight_ * reach;
    return std::fabs(p.x - origin_.x) < itemWidth_ * reach;
}

bool MoxScroll::touchBegan(stage::Touch* touch) {
    stage::Vec2 p = touch->getLocation();
    inBand_ = insideBand(p, 0.5f);
    lastPoint_ = p;
    // Claims even touches outside the band, so that their release still arrives; inBand_ is what
    // keeps them from dragging.
    return true;
}

void MoxScroll::touchMoved(stage::Touch* touch) {
    if (touchOff_ || !inBand_ || scrollingOff_ || !menu_) return;
    stage::Vec2 p = touch->getLocation();
    // Previous point minus new point, so a finger moving left or down gives a positive step.
    // touchEnded relies on this sign.
    lastStep_ = lastPoint_ - p;
    // A finger that left the band drags no more (until it comes back).
    if (!insideBand(p, 0.5f)) return;
    stage::Vec2 at = menu_->getPosition();
    if (horizontal())
        menu_->setPosition(at.x + (p.x - lastPoint_.x), at.y);
    else
        menu_->setPosition(at.x, at.y + (p.y - lastPoint_.y));
    // Not reached while the finger is outside the band, so on its return the strip moves by the
    // whole distance from the last point inside.
    lastPoint_ = p;
}

void MoxScroll::touchEnded(stage::Touch* touch) {
    if (!scrollingOff_ && menu_) {
        stage::Size win = stage::Director::instance().getWinSize();
        stage::Vec2 at = menu_->getPosition();
        stage::Vec2 p = touch->getLocation();
        if (horizontal()) {
            if (at.x > halfLength_) {
                moveToPreviousPage();  // pulled right past the start
            } else if (at.x < win.width - halfLength_) {
                moveToNextPage();  // pulled left past the end
            } else if (insideBand(p, 1) && std::fabs(lastStep_.x) > kFlickStep) {
                // A last step from x = 200 to x = 180 is 20, above the flick limit, so the strip
                // glides 3 * 20 = 60 points further left.
                slideMenuTo({at.x - kGlideFactor * lastStep_.x, at.y}, kGlideDuration, true);
            }
        } else {
            // The pages are swapped compared with a row, since a column's far end has the higher
            // y.
            if (at.y > halfLength_) {
                moveToNextPage();  // pulled up past the end
            } else if (at.y < win.height - halfLength_) {
                moveToPreviousPage();  // pulled down past the start
            } else if (insideBand(p, 1) && std::fabs(lastStep_.y) > kFlickStep) {
                slideMenuTo({at.x, at.y - kGlideFactor * lastStep_.y}, kGlideDuration, true);
            }
        }
    }
    // Cleared so that the next touch, if it ends without a move, does not glide on this one's
    // step.
    lastStep_ = stage::Vec2();
    inBand_ = false;
}
