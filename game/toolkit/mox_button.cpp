/*
 * Builds image buttons and the menus that hold them. The shorter imageAdd overloads fill in an
 * empty disabled image or a null target and callback, and end in the five-argument one, which
 * makes the item. The btnAdd family and btnAddWithArray build their menus through the make
 * template from a list of items, and a null result means initialisation failed.
 */
#include "game/toolkit/mox_button.h"

#include "engine/scene/sprite.h"
#include "game/toolkit/mox_values.h"

// --- MoxButtonImage ---------------------------------------------------------------

MoxButtonImage* MoxButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled, stage::Ref* target,
                                         stage::SEL_MenuHandler callback) {
    auto item = stage::make<MoxButtonImage>();
    if (!item->initWithNormalImage(normal, selected, disabled, target, callback)) return nullptr;
    // The caller gets an autoreleased pointer, so it must retain the item or put it in a menu to
    // keep it.
    return item.handToPool();
}

MoxButtonImage* MoxButtonImage::imageAdd(const std::string& normal, const std::string& selected, stage::Ref* target,
                                         stage::SEL_MenuHandler callback) {
    return imageAdd(normal, selected, std::string(), target, callback);
}

MoxButtonImage* MoxButtonImage::imageAdd(const std::string& normal, const std::string& selected) {
    return imageAdd(normal, selected, std::string(), nullptr, nullptr);
}

MoxButtonImage* MoxButtonImage::imageAdd(const std::string& normal, const std::string& selected,
                                         const std::string& disabled) {
    return imageAdd(normal, selected, disabled, nullptr, nullptr);
}

void MoxButtonImage::changeNormalImage(const std::string& file) { setNormalImage(stage::Sprite::create(file)); }

void MoxButtonImage::changeSelectedImage(const std::string& file) { setSelectedImage(stage::Sprite::create(file)); }

void MoxButtonImage::applyColor(float r, float g, float b) {
    // moxLowByte wraps instead of clamping: 300.7 becomes 300 and then 44, not 255.
    setColor(stage::Color3B{moxLowByte(r), moxLowByte(g), moxLowByte(b)});
}

// --- MoxButton -----------------------------------------------------------------------

MoxButton* MoxButton::btnAdd(stage::MenuItem* item, stage::Node* parent, float x, float y) {
    MoxButton* menu = btnAdd(item, parent);
    if (menu) menu->setPosition(x, y);
    return menu;
}

MoxButton* MoxButton::btnAdd(stage::MenuItem* item, stage::Node* parent) {
    MoxButton* menu = make<MoxButton>({item});
    if (menu && parent) parent->addChild(menu);
    return menu;
}

MoxButton* MoxButton::btnAdd(stage::Node* parent, stage::MenuItem* item) { return btnAdd(item, parent); }

MoxButton* MoxButton::btnAddWithArray(MoxArray* items) { return make<MoxButton>(itemsOf(items)); }

std::vector<stage::MenuItem*> MoxButton::itemsOf(MoxArray* items) {
    std::vector<stage::MenuItem*> out;
    // A null array counts as an empty one, so btnAddWithArray(nullptr) asks for a menu without
    // items.
    if (!items) return out;
    // The cast gives null for an entry that is not a menu item, so an array of item, sprite, item
    // yields two entries, still in order.
    for (unsigned i = 0; i < items->fetchObjectCount(); ++i)
        if (auto* item = dynamic_cast<stage::MenuItem*>(items->fetchObject(i))) out.push_back(item);
    return out;
}
