#pragma once
// Instant actions: they do their one thing in their first step (or when a
// sequence reaches them) and are finished.

#include <functional>

#include "engine/actions/action.h"

namespace stage {

// Does nothing and is finished at once.
class EmptyAction : public ActionInstant {
public:
    static EmptyAction* create();
    const char* kind() const override { return "EmptyAction"; }
    EmptyAction* clone() const override { return create(); }
    EmptyAction* reverse() const override { return create(); }
};

class Show : public ActionInstant {
public:
    static Show* create();
    const char* kind() const override { return "Show"; }
    Show* clone() const override { return create(); }
    FiniteTimeAction* reverse() const override;
    void update(float t) override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    const char* kind() const override { return "Hide"; }
    Hide* clone() const override { return create(); }
    FiniteTimeAction* reverse() const override;
    void update(float t) override;
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    const char* kind() const override { return "ToggleVisibility"; }
    ToggleVisibility* clone() const override { return create(); }
    ToggleVisibility* reverse() const override { return create(); }
    void update(float t) override;
};

// Sets the position.
class Place : public ActionInstant {
public:
    static Place* create(Vec2 position);
    const char* kind() const override { return "Place"; }
    Place* clone() const override { return create(position_); }
    void update(float t) override;

private:
    Vec2 position_;
};

// The call-function family. A selector's target is retained while the
// action lives; the action keeps itself alive during the call, so the
// callback may stop it, remove its node or replace the scene.
class CallFuncBase : public ActionInstant {
public:
    ~CallFuncBase() override;
    void update(float t) override;
    Ref* getSelectorTarget() const { return selectorTarget_; }

protected:
    void setSelectorTarget(Ref* target);
    virtual void execute() = 0;
    Ref* selectorTarget_ = nullptr;
};

// Calls target->selector(), or a function.
class CallFunc : public CallFuncBase {
public:
    static CallFunc* create(Ref* target, SEL_CallFunc selector);
    static CallFunc* create(std::function<void()> function);
    const char* kind() const override { return "CallFunc"; }
    CallFunc* clone() const override;
    CallFunc* reverse() const override { return clone(); }

protected:
    void execute() override;

private:
    SEL_CallFunc selector_ = nullptr;
    std::function<void()> function_;
};

// Calls target->selector(node), or a function, with the node that runs it.
class CallFuncN : public CallFuncBase {
public:
    static CallFuncN* create(Ref* target, SEL_CallFuncN selector);
    static CallFuncN* create(std::function<void(Node*)> function);
    const char* kind() const override { return "CallFuncN"; }
    CallFuncN* clone() const override;
    CallFuncN* reverse() const override { return clone(); }

protected:
    void execute() override;

private:
    SEL_CallFuncN selector_ = nullptr;
    std::function<void(Node*)> function_;
};

// Calls target->selector(node, data); the data pointer is not owned.
class CallFuncND : public CallFuncBase {
public:
    static CallFuncND* create(Ref* target, SEL_CallFuncND selector, void* data);
    const char* kind() const override { return "CallFuncND"; }
    CallFuncND* clone() const override { return create(selectorTarget_, selector_, data_); }
    CallFuncND* reverse() const override { return clone(); }

protected:
    void execute() override;

private:
    SEL_CallFuncND selector_ = nullptr;
    void* data_ = nullptr;
};

// Calls target->selector(object); the object is retained.
class CallFuncO : public CallFuncBase {
public:
    static CallFuncO* create(Ref* target, SEL_CallFuncO selector, Ref* object);
    ~CallFuncO() override;
    const char* kind() const override { return "CallFuncO"; }
    CallFuncO* clone() const override { return create(selectorTarget_, selector_, object_); }
    CallFuncO* reverse() const override { return clone(); }

protected:
    void execute() override;

private:
    SEL_CallFuncO selector_ = nullptr;
    Ref* object_ = nullptr;
};

}  // namespace stage
