/*
 * Turns touches into selected and activated items, and keeps the images of each item in step with
 * its state. A menu claims a touch only if it lands on a usable item, then tracks that touch until
 * it ends, is cancelled or the menu leaves the scene. Moving passes the selection between items,
 * and lifting the finger runs the callback of the item selected at that moment. Callbacks may
 * remove the menu, so both menu and item hold a reference to themselves while one runs.
 */
#include "engine/scene/menu.h"

#include "engine/director/director.h"

namespace stage {

// --- MenuItem -----------------------------------------------------------------

bool MenuItem::initWithTarget(Ref* target, SEL_MenuHandler selector) {
    // The menu's align functions place items by their centres and depend on this anchor.
    setAnchorPoint({0.5f, 0.5f});
    target_ = target;
    selector_ = selector;
    enabled_ = true;
    selected_ = false;
    return true;
}

void MenuItem::setTarget(Ref* target, SEL_MenuHandler selector) {
    target_ = target;
    selector_ = selector;
}

void MenuItem::activate() {
    // An item without a target or selector can still be selected, but a tap on it does nothing.
    if (!enabled_ || !target_ || !selector_) return;
    // The callback may remove the menu: keep this item alive through it.
    RefPtr<Node> keep(this);
    (target_->*selector_)(this);
}

Rect MenuItem::rect() const {
    return boundingBox();
}

// --- MenuItemSprite -------------------------------------------------------------

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    auto item = make<MenuItemSprite>();
    if (!item->initWithNormalSprite(normal, selected, disabled, target, selector)) return nullptr;
    return item.handToPool();
}

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    if (normal_) setContentSize(normal_->getContentSize());
    // Only the normal image is required; without it create returns null.
    return normal_ != nullptr;
}

std::string MenuItemSprite::describeFile() const { return normal_ ? normal_->describeFile() : std::string(); }

namespace {
constexpr int kNormalTag = 0x2A01;
constexpr int kSelectedTag = 0x2A02;
constexpr int kDisabledTag = 0x2A03;
}

void MenuItemSprite::setNormalImage(Node* image) {
    if (image == normal_) return;
    // The new image is attached before the old one is removed. Its lower-left corner goes to the
    // item's origin, so images of different sizes line up at that corner.
    if (image) {
        addChild(image, 0, kNormalTag);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
    }
    if (normal_) removeChild(normal_, true);
    normal_ = image;
    // Only the normal image sets the item's size, and with it the touch area.
    if (normal_) setContentSize(normal_->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    if (image == selectedImage_) return;
    if (image) {
        addChild(image, 0, kSelectedTag);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
    }
    if (selectedImage_) removeChild(selectedImage_, true);
    selectedImage_ = image;
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    if (image == disabled_) return;
    if (image) {
        addChild(image, 0, kDisabledTag);
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
    }
    if (disabled_) removeChild(disabled_, true);
    disabled_ = image;
    updateImagesVisibility();
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    if (!enabled_) return;
    // Without a selected image the normal one simply stays visible.
    if (selectedImage_) {
        if (normal_) normal_->setVisible(false);
        selectedImage_->setVisible(true);
        if (disabled_) disabled_->setVisible(false);
    }
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    bool showDisabled = !enabled_ && disabled_;
    if (normal_) normal_->setVisible(!showDisabled && !(selected_ && selectedImage_ && enabled_));
    if (selectedImage_) selectedImage_->setVisible(selected_ && enabled_ && !showDisabled);
    if (disabled_) disabled_->setVisible(showDisabled);
}

void MenuItemSprite::setOpacity(uint8_t o) {
    MenuItem::setOpacity(o);
    // The images are separate child nodes that draw themselves, so the value is handed to each one
    // present.
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setOpacity(o);
}

void MenuItemSprite::setColor(const Color3B& c) {
    MenuItem::setColor(c);
    for (Node* n : {normal_, selectedImage_, disabled_})
        if (n) n->setColor(c);
}

// --- MenuItemImage ------------------------------------------------------------------

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    auto item = make<MenuItemImage>();
    if (!item->initWithNormalImage(normal, selected, disabled, target, selector)) return nullptr;
    return item.handToPool();
}

bool MenuItemImage::initWithNormalImage(const std::string& normal, const std::string& selected,
                                        const std::string& disabled, Ref* target, SEL_MenuHandler selector) {
    // An empty name means no image for that state.
    Node* n = normal.empty() ? nullptr : Sprite::create(normal);
    Node* s = selected.empty() ? nullptr : Sprite::create(selected);
    Node* d = disabled.empty() ? nullptr : Sprite::create(disabled);
    return initWithNormalSprite(n, s, d, target, selector);
}

// --- Menu ------------------------------------------------------------------------------

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
    auto m = make<Menu>();
    if (!m->initWithArray(items)) return nullptr;
    return m.handToPool();
}

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
    Layer::init();
    // The menu is not running yet, so the flag alone is enough and onEnter does the registering.
    touchEnabled_ = true;
    Size win = Director::instance().getWinSize();
    // The default position: the canvas centre; items sit around it.
    setPosition(win.width / 2, win.height / 2);
    int z = 0;
    for (MenuItem* item : items) {
        // A null entry is skipped but still uses up a z value: {a, null, b} gives a 0 and b 2.
        if (item) addChild(item, z);
        ++z;
    }
    state_ = State::Waiting;
    return true;
}

void Menu::registerWithTouchDispatcher() {
    // Takes the place of the layer's all-at-once registration. Layer::onExit removes both kinds,
    // so it needs no counterpart here.
    Director::instance().touchDispatcher().addTargetedDelegate(this, kHandlerPriority, true);
}

bool Menu::canClaim() const {
    // While one touch is tracked the state is not Waiting, so a second finger is refused.
    if (state_ != State::Waiting || !enabled_) return false;
    return isShown();
}

MenuItem* Menu::itemForTouch(Touch* touch) {
    Vec2 p = touch->getLocation();
    const auto& kids = getChildren();
    // Walks the children from last to first, so where items overlap the later one wins.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space makes the touch area follow its scale and rotation.
        Vec2 local = item->convertToNodeSpace(p);
        Size s = item->getContentSize();
        if (Rect(0, 0, s.width, s.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
    if (!canClaim()) return false;
    selectedItem_ = itemForTouch(touch);
    if (!selectedItem_) return false;
    state_ = State::TrackingTouch;
    selectedItem_->selected();
    return true;
}

void Menu::touchMoved(Touch* touch) {
    MenuItem* current = itemForTouch(touch);
    // Off all items current is null: the old item is unselected, and lifting the finger there
    // activates nothing. Sliding onto another item selects that one.
    if (current != selectedItem_) {
        if (selectedItem_) selectedItem_->unselected();
        selectedItem_ = current;
        if (selectedItem_) selectedItem_->selected();
    }
}

void Menu::touchEnded(Touch* touch) {
    RefPtr<Node> keep(this);
    // Reset before the callback runs, so the callback finds the menu ready for a new touch.
    state_ = State::Waiting;
    if (selectedItem_) {
        // Unselecting first puts the normal image back before the callback can change or remove
        // the item.
        selectedItem_->unselected();
        selectedItem_->activate();
    }
}

void Menu::touchCancelled(Touch* touch) {
    state_ = State::Waiting;
    // The item returns to its normal look without being activated.
    if (selectedItem_) selectedItem_->unselected();
}

void Menu::onExit() {
    // Leaving unregisters the handler in the middle of a touch. Without this reset the state would
    // stay TrackingTouch, and canClaim would refuse every touch after the menu enters again.
    if (state_ == State::TrackingTouch) {
        if (selectedItem_) selectedItem_->unselected();
        state_ = State::Waiting;
    }
    Layer::onExit();
}

void Menu::setOpacity(uint8_t o) {
    Layer::setOpacity(o);
    for (Node* c : getChildren()) c->setOpacity(o);
}

void Menu::setColor(const Color3B& c) {
    Layer::setColor(c);
    for (Node* n : getChildren()) n->setColor(c);
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one added after the last item. Two items 40
    // wide with padding 5 give -5 + 45 + 45 = 85, so x starts at -42.5 and the centres fall at
    // -22.5 and 22.5.
    float width = -padding;
    for (Node* c : getChildren()) width += c->getContentSize().width * c->getScaleX() + padding;
    float x = -width / 2.f;
    for (Node* c : getChildren()) {
        float w = c->getContentSize().width * c->getScaleX();
        c->setPosition(x + w / 2.f, 0);
        x += w + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    float height = -padding;
    for (Node* c : getChildren()) height += c->getContentSize().height * c->getScaleY() + padding;
    // Starts at the top and works down, so the first child is highest. Two items 20 high with
    // padding 5 total 45, and their centres fall at 12.5 and -12.5.
    float y = height / 2.f;
    for (Node* c : getChildren()) {
        float h = c->getContentSize().height * c->getScaleY();
        c->setPosition(0, y - h / 2.f);
        y -= h + padding;
    }
}

}  // namespace stage
