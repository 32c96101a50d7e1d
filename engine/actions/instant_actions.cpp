/*
 * Carries out the actions that finish in one step: showing, hiding, toggling or placing a node,
 * and calling back into game code. The create() functions return autoreleased objects, so a caller
 * that wants to keep one must retain it. In the call family, update() holds the action and then
 * runs the execute() of the concrete class, which calls a stored function or a member function of
 * the retained selector target. A missing target or selector makes the step do nothing.
 */
#include "engine/actions/instant_actions.h"

namespace stage {

namespace {
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}
}  // namespace

EmptyAction* EmptyAction::create() { return autoreleased(new EmptyAction); }

Show* Show::create() { return autoreleased(new Show); }
// Returns the base type because a Hide is not a Show, so a covariant return type is not possible.
FiniteTimeAction* Show::reverse() const { return Hide::create(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide); }
FiniteTimeAction* Hide::reverse() const { return Show::create(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility); }
// Flips whatever the node shows at that moment, so unlike Show and Hide a second update undoes the
// first.
void ToggleVisibility::update(float) {
    if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(Vec2 position) {
    auto* a = new Place;
    a->position_ = position;
    return autoreleased(a);
}
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

// --- call functions -----------------------------------------------------------

CallFuncBase::~CallFuncBase() {
    if (selectorTarget_) selectorTarget_->release();
}

void CallFuncBase::setSelectorTarget(Ref* target) {
    // The retain comes before the release: if the same object is set again and this action holds
    // its last reference, releasing first would destroy it.
    if (target) target->retain();
    if (selectorTarget_) selectorTarget_->release();
    selectorTarget_ = target;
}

void CallFuncBase::update(float) {
    // The callback may drop the last other reference to this action (and so
    // to its selector target): hold both until it returns.
    RefPtr<Ref> self(this);
    execute();
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    auto* a = new CallFunc;
    a->setSelectorTarget(target);
    a->selector_ = selector;
    return autoreleased(a);
}

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* a = new CallFunc;
    a->function_ = std::move(function);
    return autoreleased(a);
}

CallFunc* CallFunc::clone() const {
    // The two create() forms fill either function_ or the selector pair, so testing function_ is
    // enough to pick the right form. The copy gets its own copy of the function, captured values
    // included.
    if (function_) return create(function_);
    return create(selectorTarget_, selector_);
}

void CallFunc::execute() {
    if (function_) {
        auto fn = function_;  // the call may replace or destroy ours
        fn();
    } else if (selectorTarget_ && selector_) {
        Ref* object = selectorTarget_;
        SEL_CallFunc selector = selector_;
        (object->*selector)();
    }
}

CallFuncN* CallFuncN::create(Ref* target, SEL_CallFuncN selector) {
    auto* a = new CallFuncN;
    a->setSelectorTarget(target);
    a->selector_ = selector;
    return autoreleased(a);
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* a = new CallFuncN;
    a->function_ = std::move(function);
    return autoreleased(a);
}

CallFuncN* CallFuncN::clone() const {
    if (function_) return create(function_);
    return create(selectorTarget_, selector_);
}

void CallFuncN::execute() {
    if (function_) {
        auto fn = function_;
        fn(target_);
    } else if (selectorTarget_ && selector_) {
        Ref* object = selectorTarget_;
        SEL_CallFuncN selector = selector_;
        (object->*selector)(target_);
    }
}

CallFuncND* CallFuncND::create(Ref* target, SEL_CallFuncND selector, void* data) {
    auto* a = new CallFuncND;
    a->setSelectorTarget(target);
    a->selector_ = selector;
    // clone() and reverse() pass the same pointer on, so the data must stay valid while any of the
    // copies can still run.
    a->data_ = data;
    return autoreleased(a);
}

void CallFuncND::execute() {
    Ref* object = selectorTarget_;
    SEL_CallFuncND selector = selector_;
    if (object && selector) (object->*selector)(target_, data_);
}

CallFuncO* CallFuncO::create(Ref* target, SEL_CallFuncO selector, Ref* object) {
    auto* a = new CallFuncO;
    a->setSelectorTarget(target);
    a->selector_ = selector;
    // This retain is matched by the release in the destructor. A null object is allowed and
    // reaches the selector as null.
    if (object) object->retain();
    a->object_ = object;
    return autoreleased(a);
}

CallFuncO::~CallFuncO() {
    if (object_) object_->release();
}

void CallFuncO::execute() {
    Ref* object = selectorTarget_;
    SEL_CallFuncO selector = selector_;
    if (object && selector) (object->*selector)(object_);
}

}  // namespace stage
