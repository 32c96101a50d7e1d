/*
 * Implements the scene-tree node: it owns its children, carries enter and exit calls down the
 * tree, hands timers and actions to the Director's scheduler and action manager, and works out
 * transforms and drawing order. Geometry setters mark the local transform dirty and additions mark
 * the child order dirty; both are rebuilt when next needed. World transforms are not cached but
 * multiplied up the parent chain. A parent holds one reference per child, while parent_ is a plain
 * back pointer. running_ decides whether adding or removing a child also sends it the lifecycle
 * calls.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action.h"
#include "engine/actions/action_manager.h"
#include "engine/director/director.h"
#include "engine/director/scheduler.h"
#include "engine/scene/scene.h"

namespace stage {

namespace {
// Shared by all parents, so the numbers only have meaning when siblings are compared with each
// other.
unsigned long g_arrival = 0;
}

Node* Node::create() { return makeAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
    // Timers and actions refer to the node by pointer: drop them.
    if (Director::exists()) {
        Director::instance().scheduler().unscheduleAllFor(this);
        Director::instance().actionManager().removeAllActionsFromTarget(this);
    }
    // A child may outlive this node when someone else holds a reference, so its back pointer is
    // cleared before the parent's own reference is dropped.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::setPosition(Vec2 p) {
    if (position_ == p) return;
    position_ = p;
    // Marked dirty first, so that an onTransformChanged override reading the transform gets the
    // new one. Descendants need no mark, as they cache only their own local part.
    setDirty();
    onTransformChanged();
}

void Node::setAnchorPoint(Vec2 a) {
    anchor_ = a;
    setDirty();
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    setDirty();
}

void Node::setContentSize(const Size& s) {
    contentSize_ = s;
    setDirty();
}

void Node::setScaleX(float s) {
    scaleX_ = s;
    setDirty();
    onTransformChanged();
}

void Node::setScaleY(float s) {
    scaleY_ = s;
    setDirty();
    onTransformChanged();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    setDirty();
    onTransformChanged();
}

void Node::setSkew(float sx, float sy) {
    skewX_ = sx;
    skewY_ = sy;
    setDirty();
}

bool Node::isShown() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->visible_) return false;
    return true;
}

// --- tree ------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int z) { addChild(child, z, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int z, int tag) {
    // A child that still has a parent is ignored, not moved: remove it from the old one first.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->zOrder_ = z;
    child->tag_ = tag;
    child->arrival_ = ++g_arrival;
    child->parent_ = this;
    children_.push_back(child);
    childrenDirty_ = true;
    // There is no transition to wait for when joining a running tree, so both enter calls follow
    // at once. The child is already linked, so its onEnter can reach the parent.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool doCleanup) {
    if (!child) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup the child keeps its actions and timers, paused by onExit if the tree was
    // running, and a later onEnter resumes them.
    if (doCleanup) child->cleanup();
    child->parent_ = nullptr;
    children_.erase(it);
    child->release();
}

void Node::removeChildByTag(int tag, bool doCleanup) {
    if (Node* c = getChildByTag(tag)) removeChild(c, doCleanup);
}

void Node::removeAllChildren(bool doCleanup) {
    std::vector<Node*> kids;
    // The list is emptied before the callbacks run, so they see a node without children, and what
    // they do to children_ does not disturb this loop.
    kids.swap(children_);
    for (Node* child : kids) {
        if (running_) {
            child->onExitTransitionDidStart();
            child->onExit();
        }
        if (doCleanup) child->cleanup();
        child->parent_ = nullptr;
        child->release();
    }
}

void Node::removeFromParent(bool doCleanup) {
    if (parent_) parent_->removeChild(this, doCleanup);
}

void Node::reorderChild(Node* child, int z) {
    if (!child || child->parent_ != this) return;
    child->zOrder_ = z;
    // A fresh number even for the same z: with A and B both at z 0 and arrivals 1 and 2,
    // reorderChild(A, 0) gives A 3, and A is then drawn after B.
    child->arrival_ = ++g_arrival;
    childrenDirty_ = true;
}

void Node::setZOrder(int z) {
    if (parent_)
        parent_->reorderChild(this, z);
    else
        zOrder_ = z;
}

Node* Node::getChildByTag(int tag) const {
    // Searches direct children only, in stored order, which may still await sorting; the first
    // match wins when tags repeat.
    for (Node* c : children_)
        if (c->tag_ == tag) return c;
    return nullptr;
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) return;
    std::stable_sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        if (a->zOrder_ != b->zOrder_) return a->zOrder_ < b->zOrder_;
        return a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::getChildren() {
    sortChildrenIfNeeded();
    return children_;
}

// --- lifecycle --------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    resumeSchedulerAndActions();
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    // The RefPtr copy keeps each child alive, and the parent test skips those that an earlier
    // sibling has removed. Children added meanwhile are entered by addChild, since running_ is
    // already set.
    for (auto& c : kids)
        if (c->parent_ == this) c->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this) c->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this) c->onExitTransitionDidStart();
}

void Node::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids)
        if (c->parent_ == this) c->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> kids(children_.begin(), children_.end());
    for (auto& c : kids) c->cleanup();
}

Scene* Node::getScene() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return dynamic_cast<Scene*>(n);
}

// --- actions ----------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::instance().actionManager().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    if (Director::exists()) Director::instance().actionManager().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) { Director::instance().actionManager().removeAction(action); }

void Node::stopActionByTag(int tag) { Director::instance().actionManager().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) {
    return Director::instance().actionManager().getActionByTag(tag, this);
}

unsigned Node::numberOfRunningActions() const {
    return Director::instance().actionManager().numberOfRunningActionsInTarget(this);
}

// --- timers -----------------------------------------------------------------

void Node::schedule(SEL_SCHEDULE selector) { schedule(selector, 0.f, kRepeatForever, 0.f); }

void Node::schedule(SEL_SCHEDULE selector, float interval) {
    schedule(selector, interval, kRepeatForever, 0.f);
}

void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned repeat, float delay) {
    Director::instance().scheduler().schedule(this, selector, interval, repeat, delay);
}

void Node::scheduleOnce(SEL_SCHEDULE selector, float delay) { schedule(selector, 0.f, 0, delay); }

void Node::unschedule(SEL_SCHEDULE selector) { Director::instance().scheduler().unschedule(this, selector); }

void Node::unscheduleAllSelectors() {
    if (Director::exists()) Director::instance().scheduler().unscheduleAllFor(this);
}

bool Node::isScheduled(SEL_SCHEDULE selector) const {
    return Director::instance().scheduler().isScheduled(this, selector);
}

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    Director::instance().scheduler().scheduleUpdate(this, priority);
}

void Node::unscheduleUpdate() { Director::instance().scheduler().unscheduleUpdate(this); }

// A flag, not a count: one resume undoes any number of pauses, and onEnter also resumes a node
// that was paused by hand.
void Node::pauseSchedulerAndActions() { paused_ = true; }

void Node::resumeSchedulerAndActions() { paused_ = false; }

// --- transforms ---------------------------------------------------------------

const Affine& Node::nodeToParentTransform() const {
    if (!transformDirty_) return transform_;
    // Translate to the position, rotate and scale about the anchor.
    Vec2 ap = getAnchorPointInPoints();
    float x = position_.x, y = position_.y;
    // With position (100, 50), size 40x20 and anchor (0.5, 0.5), ap is (20, 10) and the corner
    // lands at (80, 40). If the anchor is ignored, x and y become (120, 60) and the corner lands
    // at (100, 50). At scale 2 that corner moves to (80, 40), since scaling stays about the
    // anchor.
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    // Clockwise degrees: y is up, so a clockwise turn is a negative angle.
    float rad = -degreesToRadians(rotation_);
    float c = std::cos(rad), s = std::sin(rad);
    Affine t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    if (skewX_ != 0.f || skewY_ != 0.f) {
        Affine skew;
        skew.c = std::tan(degreesToRadians(skewX_));
        skew.b = std::tan(degreesToRadians(skewY_));
        Affine lin = t;
        lin.tx = lin.ty = 0;
        // The right-hand factor acts first, so the content is skewed before it is scaled and
        // turned. A skewX_ of 45 alone sends (0, 1) to (1, 1).
        t = lin * skew;
    }
    // Move the anchor to (x, y).
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    transform_ = t;
    transformDirty_ = false;
    return transform_;
}

Affine Node::nodeToWorldTransform() const {
    Affine t = nodeToParentTransform();
    // Ancestors multiply from the left, so the node's own transform acts first and the root's
    // last.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const { return worldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(Vec2 local) const { return nodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpaceAR(Vec2 world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- drawing -----------------------------------------------------------------

void Node::visit(const DrawContext& parent) {
    if (!visible_) return;
    DrawContext ctx = parent;
    ctx.world = parent.world * nodeToParentTransform();
    sortChildrenIfNeeded();
    size_t i = 0;
    // Sorting has put negative z values first, so this stops at the first child with z 0 or more,
    // and the loop after draw() resumes there. Children at z -1, 0 and 2 draw as: the first child,
    // this node, then the other two.
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) children_[i]->visit(ctx);
    draw(ctx);
    for (; i < children_.size(); ++i) children_[i]->visit(ctx);
}

}  // namespace stage
