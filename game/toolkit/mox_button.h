#pragma once
// Image buttons (MoxButtonImage, an image menu item) and the menus that hold
// them (MoxButton, the standard menu: select on touch-down, follow the
// finger, activate on touch-up over the item).

#include <string>
#include <vector>

#include "engine/scene/menu.h"
#include "game/toolkit/mox_node.h"

class MoxArray;

class MoxButtonImage : public MoxNode<stage::MenuItemImage> {
public:
    // An item of the normal and the selected (pressed) image that calls
    // (target->*callback)(item) when activated. Null if it cannot be made
    // (an empty normal image name).
    static MoxButtonImage* imageAdd(const std::string& normal, const std::string& selected, stage::Ref* target,
                                    stage::SEL_MenuHandler callback);
    static MoxButtonImage* imageAdd(const std::string& normal, const std::string& selected);
    // With a third image, shown while the item is disabled.
    static MoxButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled);
    static MoxButtonImage* imageAdd(const std::string& normal, const std::string& selected,
                                    const std::string& disabled, stage::Ref* target,
                                    stage::SEL_MenuHandler callback);

    // A new sprite of the file replaces the normal / selected image.
    void changeNormalImage(const std::string& file);
    void changeSelectedImage(const std::string& file);

    // A disabled item ignores taps.
    void applyEnabled(bool flag) { setEnabled(flag); }
    bool checkEnabled() const { return isEnabled(); }
    // Tint; each component is truncated toward zero and keeps its low 8 bits.
    void applyColor(float r, float g, float b);
};

class MoxButton : public MoxNode<stage::Menu> {
public:
    // A menu holding the one item, at (x, y), added to parent. The item stays
    // at the menu's origin, so the button shows at (x, y).
    static MoxButton* btnAdd(stage::MenuItem* item, stage::Node* parent, float x, float y);
    // The same, the menu left at its default position (the window centre).
    static MoxButton* btnAdd(stage::MenuItem* item, stage::Node* parent);
    static MoxButton* btnAdd(stage::Node* parent, stage::MenuItem* item);
    // A menu of the array's items (other objects are skipped), not attached.
    static MoxButton* btnAddWithArray(MoxArray* items);

    void applyEnabled(bool flag) { setEnabled(flag); }
    void applyTouchEnabled(bool flag) { setTouchEnabled(flag); }
    bool checkTouchEnabled() const { return isTouchEnabled(); }

    // The row and column layouts (default padding 5) are the menu's own:
    // alignItemsHorizontally[WithPadding], alignItemsVertically[WithPadding].

protected:
    // The menu items of an array, in order.
    static std::vector<stage::MenuItem*> itemsOf(MoxArray* items);
    // A new autoreleased menu of class M holding the items; null if it cannot
    // be initialised.
    template <class M>
    static M* make(const std::vector<stage::MenuItem*>& items) {
        auto menu = stage::make<M>();
        if (!menu->initWithArray(items)) return nullptr;
        return menu.handToPool();
    }
};
