#pragma once
// Action factories: one small class per kind of action. Every factory
// returns a new action released at the end of the frame unless it is run on
// a node or held by a composite. Durations in seconds, angles in degrees
// clockwise, positions in window coordinates.

#include <cstdarg>

#include "engine/actions/actions.h"

class MoxArray;

class MoxMoveTo {
public:
    static stage::MoveTo* applyMove(float d, float x, float y);
};
class MoxMoveBy {
public:
    static stage::MoveBy* applyMove(float d, float dx, float dy);
};
class MoxScaleTo {
public:
    static stage::ScaleTo* applyScale(float d, float s);
    static stage::ScaleTo* applyScale(float d, float sx, float sy);
};
class MoxScaleBy {
public:
    static stage::ScaleBy* applyScale(float d, float s);
    static stage::ScaleBy* applyScale(float d, float sx, float sy);
};
class MoxRotateTo {
public:
    // Along the shorter way (see RotateTo).
    static stage::RotateTo* applyRotate(float d, float angle);
};
class MoxRotateBy {
public:
    static stage::RotateBy* applyRotate(float d, float angle);
};
class MoxJumpTo {
public:
    static stage::JumpTo* applyJump(float d, float x, float y, float height, int jumps);
};
class MoxJumpBy {
public:
    static stage::JumpBy* applyJump(float d, float dx, float dy, float height, int jumps);
};
class MoxDelayTime {
public:
    static stage::DelayTime* applyDelayTime(float d);
};
class MoxFadeIn {
public:
    static stage::FadeIn* applyFadeIn(float d);
};
class MoxFadeOut {
public:
    static stage::FadeOut* applyFadeOut(float d);
};
class MoxFadeTo {
public:
    static stage::FadeTo* applyFade(float d, float opacity);
};
class MoxHide {
public:
    static stage::Hide* create();
};
class MoxShow {
public:
    static stage::Show* create();
};

// Composites. The argument lists end with a null action; the array forms
// take the actions of a MoxArray in order (other objects are skipped).
class MoxSequence {
public:
    static stage::Sequence* applySequence(stage::FiniteTimeAction* first, ...);
    static stage::Sequence* applyWithTwoActions(stage::FiniteTimeAction* a, stage::FiniteTimeAction* b);
    static stage::Sequence* applyWithArray(MoxArray* array);
    static stage::Sequence* applyWithVariableList(stage::FiniteTimeAction* first, va_list rest);
};
class MoxSpawn {
public:
    static stage::Spawn* applySpawn(stage::FiniteTimeAction* first, ...);
    static stage::Spawn* applyWithTwoActions(stage::FiniteTimeAction* a, stage::FiniteTimeAction* b);
    static stage::Spawn* applyWithArray(MoxArray* array);
    static stage::Spawn* applyWithVariableList(stage::FiniteTimeAction* first, va_list rest);
};
class MoxRepeat {
public:
    static stage::Repeat* applyRepeat(stage::FiniteTimeAction* action, unsigned times);
};
class MoxRepeatForever {
public:
    static stage::RepeatForever* applyRepeatForever(stage::ActionInterval* action);
};

// Easing.
class MoxEaseIn {
public:
    static stage::EaseIn* applyEaseIn(stage::ActionInterval* a, float rate);
};
class MoxEaseOut {
public:
    static stage::EaseOut* applyEaseOut(stage::ActionInterval* a, float rate);
};
class MoxEaseInOut {
public:
    static stage::EaseInOut* applyEaseInOut(stage::ActionInterval* a, float rate);
};
class MoxEaseBackIn {
public:
    static stage::EaseBackIn* applyAction(stage::ActionInterval* a);
};
class MoxEaseBackOut {
public:
    static stage::EaseBackOut* applyAction(stage::ActionInterval* a);
};
class MoxEaseBackInOut {
public:
    static stage::EaseBackInOut* applyAction(stage::ActionInterval* a);
};
class MoxEaseElastic {
public:
    // The generic wrapper: the inner action keeps its even pace.
    static stage::EaseElastic* applyEaseElastic(stage::ActionInterval* a);
    static stage::EaseElastic* applyEaseElastic(stage::ActionInterval* a, float period);
};
class MoxEaseElasticIn {
public:
    static stage::EaseElasticIn* applyEaseElasticIn(stage::ActionInterval* a);
    static stage::EaseElasticIn* applyEaseElasticIn(stage::ActionInterval* a, float period);
};
class MoxEaseElasticOut {
public:
    static stage::EaseElasticOut* applyEaseElasticOut(stage::ActionInterval* a);
    static stage::EaseElasticOut* applyEaseElasticOut(stage::ActionInterval* a, float period);
};
class MoxEaseElasticInOut {
public:
    static stage::EaseElasticInOut* applyEaseElasticInOut(stage::ActionInterval* a);
    static stage::EaseElasticInOut* applyEaseElasticInOut(stage::ActionInterval* a, float period);
};
class MoxEaseBounce {
public:
    // The generic wrapper: the inner action keeps its even pace.
    static stage::EaseBounce* applyEaseBounce(stage::ActionInterval* a);
};
class MoxEaseBounceIn {
public:
    static stage::EaseBounceIn* applyEaseBounceIn(stage::ActionInterval* a);
};
class MoxEaseBounceOut {
public:
    static stage::EaseBounceOut* applyEaseBounceOut(stage::ActionInterval* a);
};
class MoxEaseBounceInOut {
public:
    static stage::EaseBounceInOut* applyEaseBounceInOut(stage::ActionInterval* a);
};

// Calls.
class MoxCallFunc {
public:
    static stage::CallFunc* create(stage::Ref* target, stage::SEL_CallFunc function);
};
class MoxCallFuncN {
public:
    static stage::CallFuncN* create(stage::Ref* target, stage::SEL_CallFuncN function);
};
class MoxCallFuncND {
public:
    static stage::CallFuncND* create(stage::Ref* target, stage::SEL_CallFuncND function, void* data);
};

// Empty actions.
class MoxAction {
public:
    static stage::EmptyAction* create();
};
class MoxActionInterval {
public:
    static stage::DelayTime* applyActionInterval(float d);
};
