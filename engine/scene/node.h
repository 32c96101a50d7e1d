#pragma once
// The node: the element of the scene tree. A node has a position in its
// parent's space, an anchor point, a content size, scales, a rotation in
// degrees clockwise, visibility, opacity and tint, a z-order, a tag, children,
// running actions and timers.
//
// Tree rules:
// - Children are placed in the parent's local space, whose origin is the
//   parent's content lower-left corner whatever the parent's anchor.
// - Drawing order among siblings is by z-order, then by arrival; changing a
//   child's z-order makes it the newest of its new z.
// - A node "runs" while it is part of the running scene (between onEnter and
//   onExit); its timers and actions advance only then.

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace stage {

class Action;
class Node;
class Renderer;
class Scene;

using SEL_SCHEDULE = void (Ref::*)(float);
using SEL_CallFunc = void (Ref::*)();
using SEL_CallFuncN = void (Ref::*)(Node*);
using SEL_CallFuncND = void (Ref::*)(Node*, void*);
using SEL_CallFuncO = void (Ref::*)(Ref*);
using SEL_MenuHandler = void (Ref::*)(Ref*);

#define schedule_selector(SEL) static_cast<::stage::SEL_SCHEDULE>(&SEL)
#define callfunc_selector(SEL) static_cast<::stage::SEL_CallFunc>(&SEL)
#define callfuncN_selector(SEL) static_cast<::stage::SEL_CallFuncN>(&SEL)
#define callfuncND_selector(SEL) static_cast<::stage::SEL_CallFuncND>(&SEL)
#define callfuncO_selector(SEL) static_cast<::stage::SEL_CallFuncO>(&SEL)
#define menu_selector(SEL) static_cast<::stage::SEL_MenuHandler>(&SEL)

constexpr unsigned kRepeatForever = 0xFFFFFFFFu;
constexpr int kInvalidTag = -1;

// What a node hands to its draw(): the world transform and the opacity
// inherited from its ancestors (0..1).
struct DrawContext {
    Renderer* renderer = nullptr;
    Affine world;
    float parentOpacity = 1.f;
};

class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Class name for dumps and traces.
    virtual const char* kind() const { return "Node"; }
    // The image or font file the node shows, for dumps ("" if none).
    virtual std::string describeFile() const { return {}; }
    virtual std::string describeText() const { return {}; }

    // --- geometry -----------------------------------------------------------
    void setPosition(Vec2 p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    void setAnchorPoint(Vec2 a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    // Layers: the position is the lower-left corner, scale and rotation stay
    // about the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float s) { setScaleX(s); setScaleY(s); }
    void setScaleX(float s);
    void setScaleY(float s);
    // The x-scale; when the scales differ the platform answers with x.
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }

    void setRotation(float degrees);
    float getRotation() const { return rotation_; }

    // Skew in degrees, used by a few 3D-looking effects.
    void setSkew(float sx, float sy);

    // --- appearance ---------------------------------------------------------
    virtual void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible and every ancestor visible.
    bool isShown() const;

    virtual void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) { color_ = c; }
    const Color3B& getColor() const { return color_; }

    // --- tree -----------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void reorderChild(Node* child, int z);
    Node* getChildByTag(int tag) const;
    // Children in drawing order.
    const std::vector<Node*>& getChildren();
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    int getZOrder() const { return zOrder_; }
    void setZOrder(int z);
    int getTag() const { return tag_; }
    void setTag(int t) { tag_ = t; }
    void* getUserData() const { return userData_; }
    void setUserData(void* d) { userData_ = d; }
    // Arrival number among siblings (ties of z are drawn in this order).
    unsigned long arrival() const { return arrival_; }

    // --- lifecycle ------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions and timers for good (recursively).
    virtual void cleanup();
    bool isRunning() const { return running_; }
    // The scene this node belongs to, if any.
    Scene* getScene();

    // --- actions --------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    unsigned numberOfRunningActions() const;

    // --- timers ---------------------------------------------------------------
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void unscheduleAllSelectors();
    bool isScheduled(SEL_SCHEDULE selector) const;
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}
    // Suspends / continues this node's timers and actions (a flag).
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    bool isPaused() const { return paused_; }

    // --- transforms -------------------------------------------------------------
    // Node space -> parent space.
    const Affine& nodeToParentTransform() const;
    Affine parentToNodeTransform() const { return nodeToParentTransform().inverse(); }
    // Node space -> world (scene) space.
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // Relative to the anchor point instead of the lower-left corner.
    Vec2 convertToNodeSpaceAR(Vec2 world) const;
    Vec2 convertToWorldSpaceAR(Vec2 local) const;
    // The content rectangle in the parent's coordinates.
    Rect boundingBox() const;

    // --- drawing ------------------------------------------------------------------
    // Draws the node and its subtree (children with z < 0 first).
    virtual void visit(const DrawContext& parent);
    // Draws this node alone, in its own space transformed by ctx.world.
    virtual void draw(const DrawContext& ctx) {}

protected:
    void sortChildrenIfNeeded();
    void setDirty() { transformDirty_ = true; }
    // Called when the transform changes (particles track their own moves).
    virtual void onTransformChanged() {}

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.f, scaleY_ = 1.f;
    float rotation_ = 0.f;
    float skewX_ = 0.f, skewY_ = 0.f;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    uint8_t opacity_ = 255;
    Color3B color_;

    int zOrder_ = 0;
    int tag_ = kInvalidTag;
    void* userData_ = nullptr;
    unsigned long arrival_ = 0;

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    bool childrenDirty_ = false;

    bool running_ = false;
    bool paused_ = true;

    mutable Affine transform_;
    mutable bool transformDirty_ = true;
};

}  // namespace stage
