#pragma once
// Menus of MoxButtonImage items that fire on other touch phases than the
// standard menu:
//  - MoxBeganMenu fires an item as soon as the finger touches it (once per
//    touch; lifting the finger fires nothing);
//  - MoxMoveMenu and MoxMenuPanel fire items while the finger slides across
//    them, like a finger run along a row of keys: an item fires when the
//    finger enters it and again when it leaves it; the item first touched
//    fires only when left, and a plain tap fires nothing.
// They take single touches at priority 0 without swallowing them, so the
// touch also reaches the other handlers of that priority. A touch is claimed
// only on an enabled item, while the menu is waiting, enabled and shown (it
// and every ancestor visible).

#include <cstdarg>

#include "game/toolkit/mox_button.h"

class MoxTouchMenu : public MoxButton {
public:
    static constexpr int kTouchPriority = 0;

    void registerWithTouchDispatcher() override;
    bool touchBegan(stage::Touch* touch) override;
    void touchMoved(stage::Touch* touch) override;
    void touchEnded(stage::Touch* touch) override;
    void touchCancelled(stage::Touch* touch) override;

protected:
    // True: items fire as the finger enters and leaves them; false: the item
    // touched fires on touch-down.
    virtual bool firesWhileSliding() const = 0;

    // A new menu of class K of the items first, then those of the list up to
    // the first null.
    template <class K>
    static K* fromList(MoxButtonImage* first, va_list items);
    template <class K>
    static K* addTo(stage::Node* parent, float x, float y, MoxButtonImage* first, va_list items);
};

// Each of the three: create() an empty menu; create(first, ..., nullptr) and
// createWithItems(first, list) a menu of the items; createWithArray(array) a
// menu of the array's items, null if it cannot be initialised;
// btnAdd(parent, x, y, first, ..., nullptr) a menu of the items at (x, y)
// added to parent. Every list of items ends with a null.

class MoxBeganMenu : public MoxTouchMenu {
public:
    static MoxBeganMenu* create();
    static MoxBeganMenu* create(MoxButtonImage* first, ...);
    static MoxBeganMenu* createWithItems(MoxButtonImage* first, va_list items);
    static MoxBeganMenu* createWithArray(MoxArray* array);
    static MoxBeganMenu* btnAdd(stage::Node* parent, float x, float y, MoxButtonImage* first, ...);

protected:
    bool firesWhileSliding() const override { return false; }
};

class MoxMoveMenu : public MoxTouchMenu {
public:
    static MoxMoveMenu* create();
    static MoxMoveMenu* create(MoxButtonImage* first, ...);
    static MoxMoveMenu* createWithItems(MoxButtonImage* first, va_list items);
    static MoxMoveMenu* createWithArray(MoxArray* array);
    static MoxMoveMenu* btnAdd(stage::Node* parent, float x, float y, MoxButtonImage* first, ...);

protected:
    bool firesWhileSliding() const override { return true; }
};

class MoxMenuPanel : public MoxTouchMenu {
public:
    static MoxMenuPanel* create();
    static MoxMenuPanel* create(MoxButtonImage* first, ...);
    static MoxMenuPanel* createWithItems(MoxButtonImage* first, va_list items);
    static MoxMenuPanel* createWithArray(MoxArray* array);
    static MoxMenuPanel* btnAdd(stage::Node* parent, float x, float y, MoxButtonImage* first, ...);

protected:
    bool firesWhileSliding() const override { return true; }
};
