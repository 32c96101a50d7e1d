/*
 * Runs the touch handling of menus that fire on touch-down or while the finger slides, and stamps
 * out their factories. touchBegan claims a touch, records the item under it and moves the menu
 * from Waiting to TrackingTouch; touchMoved then passes the selection from item to item, and
 * touchEnded or touchCancelled returns the menu to Waiting. The virtual firesWhileSliding decides
 * which of these steps activates an item. Callbacks run in the middle of the handlers, so menu and
 * items are held by references meanwhile.
 */
#include "game/toolkit/mox_menus.h"

#include <vector>

#include "engine/base/log.h"
#include "engine/director/director.h"

namespace {

// The phases after touch-down come only to a menu tracking a touch.
void checkTracking(bool tracking, const char* phase, int line) {
    // Reports a phase that comes out of turn and returns, so the handler carries on regardless.
    // The line is a parameter because __LINE__ written here would not name the calling handler.
    if (!tracking)
        stage::assertFailed(stage::format("%s:%d: touch %s while no touch is tracked", __FILE_NAME__, line, phase));
}

}  // namespace

// --- MoxTouchMenu -------------------------------------------------------------------

void MoxTouchMenu::registerWithTouchDispatcher() {
    stage::Director::instance().touchDispatcher().addTargetedDelegate(this, kTouchPriority, false);
}

bool MoxTouchMenu::touchBegan(stage::Touch* touch) {
    if (!canClaim()) return false;
    stage::MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    // The item's callback may remove this menu from its parent; the extra reference keeps the menu
    // alive until the handler returns.
    stage::RefPtr<stage::Node> keep(this);
    selectedItem_ = item;
    // Selection and state are set before activate, so a callback already sees the menu tracking
    // this item.
    state_ = State::TrackingTouch;
    item->selected();
    if (!firesWhileSliding()) item->activate();
    return true;
}

void MoxTouchMenu::touchMoved(stage::Touch* touch) {
    checkTracking(state_ == State::TrackingTouch, "moved", __LINE__);
    stage::RefPtr<stage::Node> keep(this);
    // Held by reference because activating the old item below runs its callback, which could
    // release the new item before it is selected.
    stage::RefPtr<stage::MenuItem> current(itemForTouch(touch));
    // Covers both a finger still on the same item and one still between items, where both sides
    // are null.
    if (current.get() == selectedItem_) return;
    stage::RefPtr<stage::MenuItem> old(selectedItem_);
    if (old) {
        old->unselected();
        // On a sliding menu, touching A, moving to a gap, then to B and lifting fires A on leaving
        // it and B on entering it, and nothing on the lift. On MoxBeganMenu the same path fires A
        // at touch-down only, and the slide just moves the highlight.
        if (firesWhileSliding()) old->activate();
    }
    selectedItem_ = current.get();
    if (current) {
        current->selected();
        if (firesWhileSliding()) current->activate();
    }
}

void MoxTouchMenu::touchEnded(stage::Touch*) {
    checkTracking(state_ == State::TrackingTouch, "ended", __LINE__);
    // Back to Waiting, so that the next touch can be claimed. No item is activated here, whichever
    // kind of menu this is.
    state_ = State::Waiting;
    if (selectedItem_) selectedItem_->unselected();
}

void MoxTouchMenu::touchCancelled(stage::Touch*) {
    checkTracking(state_ == State::TrackingTouch, "cancelled", __LINE__);
    state_ = State::Waiting;
    if (selectedItem_) selectedItem_->unselected();
}

// first is tested before the list is read, so a null first gives an empty menu. va_arg does no
// conversion: every further argument must really be a MoxButtonImage pointer, up to the closing
// null.
template <class K>
K* MoxTouchMenu::fromList(MoxButtonImage* first, va_list items) {
    std::vector<stage::MenuItem*> list;
    for (MoxButtonImage* item = first; item; item = va_arg(items, MoxButtonImage*)) list.push_back(item);
    return make<K>(list);
}

template <class K>
K* MoxTouchMenu::addTo(stage::Node* parent, float x, float y, MoxButtonImage* first, va_list items) {
    K* menu = fromList<K>(first, items);
    if (!menu) return nullptr;
    // Placed before it is attached; with a null parent the menu is returned placed but loose.
    menu->setPosition(x, y);
    if (parent) parent->addChild(menu);
    return menu;
}

// --- the three menus --------------------------------------------------------------------

#define MOX_TOUCH_MENU_FACTORIES(K)                                               \
    K* K::create() { return make<K>({}); }                                        \
    K* K::create(MoxButtonImage* first, ...) {                                    \
        va_list items;                                                            \
        va_start(items, first);                                                   \
        K* menu = fromList<K>(first, items);                                      \
        va_end(items);                                                            \
        return menu;                                                              \
    }                                                                             \
    K* K::createWithItems(MoxButtonImage* first, va_list items) {                 \
        va_list copy;                                                             \
        va_copy(copy, items);                                                     \
        K* menu = fromList<K>(first, copy);                                       \
        va_end(copy);                                                             \
        return menu;                                                              \
    }                                                                             \
    K* K::createWithArray(MoxArray* array) { return make<K>(itemsOf(array)); }    \
    K* K::btnAdd(stage::Node* parent, float x, float y, MoxButtonImage* first, ...) { \
        va_list items;                                                            \
        va_start(items, first);                                                   \
        K* menu = addTo<K>(parent, x, y, first, items);                           \
        va_end(items);                                                            \
        return menu;                                                              \
    }

// Each line defines the five static factories of one menu class. They must be expanded in this
// file, because the bodies of fromList and addTo are here and not in the header. createWithItems
// walks a copy of the caller's va_list, so the caller's own list is not advanced and still needs
// its va_end.
MOX_TOUCH_MENU_FACTORIES(MoxBeganMenu)
MOX_TOUCH_MENU_FACTORIES(MoxMoveMenu)
MOX_TOUCH_MENU_FACTORIES(MoxMenuPanel)

#undef MOX_TOUCH_MENU_FACTORIES
