#pragma once
// Menus of items with the standard tap behaviour: an item is selected on
// touch-down, follows the finger, and is activated on touch-up over it.
// A menu claims and swallows the touches it hits, at priority -128, ahead of
// the layers; it claims nothing while it or an ancestor is invisible, while
// it is disabled, or on a disabled item.

#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"

namespace stage {

class MenuItem : public Node {
public:
    const char* kind() const override { return "MenuItem"; }
    bool initWithTarget(Ref* target, SEL_MenuHandler selector);
    void setTarget(Ref* target, SEL_MenuHandler selector);
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    // The hit rectangle in the parent's (the menu's) space.
    Rect rect() const;

protected:
    Ref* target_ = nullptr;   // not retained
    SEL_MenuHandler selector_ = nullptr;
    bool enabled_ = true;
    bool selected_ = false;
};

// An item showing one of its sprites: normal, selected, disabled.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr,
                                  Ref* target = nullptr, SEL_MenuHandler selector = nullptr);
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                              SEL_MenuHandler selector);
    const char* kind() const override { return "MenuItemSprite"; }
    std::string describeFile() const override;

    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);
    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabled_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

protected:
    void updateImagesVisibility();
    Node* normal_ = nullptr;         // children
    Node* selectedImage_ = nullptr;
    Node* disabled_ = nullptr;
};

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled = "", Ref* target = nullptr,
                                 SEL_MenuHandler selector = nullptr);
    bool initWithNormalImage(const std::string& normal, const std::string& selected,
                             const std::string& disabled, Ref* target, SEL_MenuHandler selector);
    const char* kind() const override { return "MenuItemImage"; }
};

class Menu : public Layer {
public:
    static Menu* create();
    static Menu* createWithArray(const std::vector<MenuItem*>& items);
    bool initWithArray(const std::vector<MenuItem*>& items);
    const char* kind() const override { return "Menu"; }

    static constexpr int kHandlerPriority = -128;
    enum class State { Waiting, TrackingTouch };

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch) override;
    void touchMoved(Touch* touch) override;
    void touchEnded(Touch* touch) override;
    void touchCancelled(Touch* touch) override;
    void onExit() override;

    void setEnabled(bool e) { enabled_ = e; }
    bool isEnabled() const { return enabled_; }
    void setOpacity(uint8_t o) override;
    void setColor(const Color3B& c) override;

    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.f); }
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.f); }
    void alignItemsVerticallyWithPadding(float padding);

    State state() const { return state_; }
    MenuItem* selectedItem() const { return selectedItem_; }
    // The enabled, visible item under the touch, topmost first.
    MenuItem* itemForTouch(Touch* touch);

protected:
    // Whether the menu may claim a touch now.
    bool canClaim() const;
    State state_ = State::Waiting;
    MenuItem* selectedItem_ = nullptr;
    bool enabled_ = true;
};

}  // namespace stage
