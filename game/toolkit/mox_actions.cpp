/*
 * Thin factories over the engine's actions, keeping no state: nearly all pass their arguments
 * straight to the matching create. The others pack coordinates into a Vec2, narrow a number or
 * gather a list of actions. Sequence and spawn share the gathering: the variadic forms open a
 * va_list and go through applyWithVariableList to collect, while the array forms use fromArray.
 */
#include "game/toolkit/mox_actions.h"

#include <vector>

#include "game/toolkit/mox_values.h"

using namespace stage;

MoveTo* MoxMoveTo::applyMove(float d, float x, float y) { return MoveTo::create(d, Vec2(x, y)); }
MoveBy* MoxMoveBy::applyMove(float d, float dx, float dy) { return MoveBy::create(d, Vec2(dx, dy)); }
ScaleTo* MoxScaleTo::applyScale(float d, float s) { return ScaleTo::create(d, s); }
// Separate factors serve nodes whose x and y design scales differ; the single-factor form would
// give them equal scales.
ScaleTo* MoxScaleTo::applyScale(float d, float sx, float sy) { return ScaleTo::create(d, sx, sy); }
ScaleBy* MoxScaleBy::applyScale(float d, float s) { return ScaleBy::create(d, s); }
ScaleBy* MoxScaleBy::applyScale(float d, float sx, float sy) { return ScaleBy::create(d, sx, sy); }
RotateTo* MoxRotateTo::applyRotate(float d, float angle) { return RotateTo::create(d, angle); }
RotateBy* MoxRotateBy::applyRotate(float d, float angle) { return RotateBy::create(d, angle); }

JumpTo* MoxJumpTo::applyJump(float d, float x, float y, float height, int jumps) {
    // Zero and negative counts become 0. Converted directly, -1 would turn into the largest
    // unsigned value.
    return JumpTo::create(d, Vec2(x, y), height, jumps > 0 ? unsigned(jumps) : 0u);
}
JumpBy* MoxJumpBy::applyJump(float d, float dx, float dy, float height, int jumps) {
    // The same guard as in MoxJumpTo: -2 gives 0 and 3 gives 3.
    return JumpBy::create(d, Vec2(dx, dy), height, jumps > 0 ? unsigned(jumps) : 0u);
}

DelayTime* MoxDelayTime::applyDelayTime(float d) { return DelayTime::create(d); }
FadeIn* MoxFadeIn::applyFadeIn(float d) { return FadeIn::create(d); }
FadeOut* MoxFadeOut::applyFadeOut(float d) { return FadeOut::create(d); }
// Values outside 0 to 255 wrap instead of being clamped: 127.9 gives 127, 300 gives 44 and -1
// gives 255. The float must fit an int, as converting a larger one is undefined.
FadeTo* MoxFadeTo::applyFade(float d, float opacity) {
    // Opacities are carried as floats: truncated toward zero, low 8 bits.
    return FadeTo::create(d, static_cast<uint8_t>(static_cast<int>(opacity) & 0xff));
}
Hide* MoxHide::create() { return Hide::create(); }
Show* MoxShow::create() { return Show::create(); }

namespace {

// Reads pointers until the first null, so a null in the middle drops every action after it, and a
// null first gives an empty list without touching rest. Without a closing null the loop would read
// past the arguments.
std::vector<FiniteTimeAction*> collect(FiniteTimeAction* first, va_list rest) {
    std::vector<FiniteTimeAction*> all;
    for (FiniteTimeAction* a = first; a; a = va_arg(rest, FiniteTimeAction*)) all.push_back(a);
    return all;
}

// Keeps order and duplicates; a null array gives an empty list. The cast yields null for objects
// that are not finite-time actions, so delay, string, move becomes delay, move.
std::vector<FiniteTimeAction*> fromArray(MoxArray* array) {
    std::vector<FiniteTimeAction*> all;
    if (!array) return all;
    for (unsigned i = 0; i < array->fetchObjectCount(); ++i)
        if (auto* a = dynamic_cast<FiniteTimeAction*>(array->fetchObject(i))) all.push_back(a);
    return all;
}

}  // namespace

// va_end has to run in the function that called va_start, so the result waits in s until the list
// is closed.
Sequence* MoxSequence::applySequence(FiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    Sequence* s = applyWithVariableList(first, rest);
    va_end(rest);
    return s;
}
// Needs no closing null; both pointers are passed on unchecked.
Sequence* MoxSequence::applyWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    return Sequence::createWithTwoActions(a, b);
}
// A null array, or one holding no actions, passes an empty list to createWithArray.
Sequence* MoxSequence::applyWithArray(MoxArray* array) { return Sequence::createWithArray(fromArray(array)); }
// The caller must have started rest and must still end it. collect uses it up, so afterwards the
// caller may only call va_end on it.
Sequence* MoxSequence::applyWithVariableList(FiniteTimeAction* first, va_list rest) {
    return Sequence::createWithArray(collect(first, rest));
}

// Reads its list as applySequence does, so the closing null is required here too.
Spawn* MoxSpawn::applySpawn(FiniteTimeAction* first, ...) {
    va_list rest;
    va_start(rest, first);
    Spawn* s = applyWithVariableList(first, rest);
    va_end(rest);
    return s;
}
Spawn* MoxSpawn::applyWithTwoActions(FiniteTimeAction* a, FiniteTimeAction* b) {
    return Spawn::createWithTwoActions(a, b);
}
Spawn* MoxSpawn::applyWithArray(MoxArray* array) { return Spawn::createWithArray(fromArray(array)); }
// As with the sequence form, rest is used up and stays the caller's to end.
Spawn* MoxSpawn::applyWithVariableList(FiniteTimeAction* first, va_list rest) {
    return Spawn::createWithArray(collect(first, rest));
}

// The count is not guarded as jumps is: a negative int from a caller would arrive as a huge
// unsigned number.
Repeat* MoxRepeat::applyRepeat(FiniteTimeAction* action, unsigned times) { return Repeat::create(action, times); }
// Takes an ActionInterval, so a Sequence can be passed, but a plain FiniteTimeAction pointer does
// not compile.
RepeatForever* MoxRepeatForever::applyRepeatForever(ActionInterval* action) { return RepeatForever::create(action); }

// The easing factories return a new action around the given one; the returned action is the one to
// run.
EaseIn* MoxEaseIn::applyEaseIn(ActionInterval* a, float rate) { return EaseIn::create(a, rate); }
EaseOut* MoxEaseOut::applyEaseOut(ActionInterval* a, float rate) { return EaseOut::create(a, rate); }
EaseInOut* MoxEaseInOut::applyEaseInOut(ActionInterval* a, float rate) { return EaseInOut::create(a, rate); }
EaseBackIn* MoxEaseBackIn::applyAction(ActionInterval* a) { return EaseBackIn::create(a); }
EaseBackOut* MoxEaseBackOut::applyAction(ActionInterval* a) { return EaseBackOut::create(a); }
EaseBackInOut* MoxEaseBackInOut::applyAction(ActionInterval* a) { return EaseBackInOut::create(a); }
// Without a period argument the engine's own default applies, here and in the three elastic
// variants below.
EaseElastic* MoxEaseElastic::applyEaseElastic(ActionInterval* a) { return EaseElastic::create(a); }
EaseElastic* MoxEaseElastic::applyEaseElastic(ActionInterval* a, float period) { return EaseElastic::create(a, period); }
EaseElasticIn* MoxEaseElasticIn::applyEaseElasticIn(ActionInterval* a) { return EaseElasticIn::create(a); }
EaseElasticIn* MoxEaseElasticIn::applyEaseElasticIn(ActionInterval* a, float period) {
    return EaseElasticIn::create(a, period);
}
EaseElasticOut* MoxEaseElasticOut::applyEaseElasticOut(ActionInterval* a) { return EaseElasticOut::create(a); }
EaseElasticOut* MoxEaseElasticOut::applyEaseElasticOut(ActionInterval* a, float period) {
    return EaseElasticOut::create(a, period);
}
EaseElasticInOut* MoxEaseElasticInOut::applyEaseElasticInOut(ActionInterval* a) { return EaseElasticInOut::create(a); }
EaseElasticInOut* MoxEaseElasticInOut::applyEaseElasticInOut(ActionInterval* a, float period) {
    return EaseElasticInOut::create(a, period);
}
EaseBounce* MoxEaseBounce::applyEaseBounce(ActionInterval* a) { return EaseBounce::create(a); }
EaseBounceIn* MoxEaseBounceIn::applyEaseBounceIn(ActionInterval* a) { return EaseBounceIn::create(a); }
EaseBounceOut* MoxEaseBounceOut::applyEaseBounceOut(ActionInterval* a) { return EaseBounceOut::create(a); }
EaseBounceInOut* MoxEaseBounceInOut::applyEaseBounceInOut(ActionInterval* a) { return EaseBounceInOut::create(a); }

CallFunc* MoxCallFunc::create(Ref* target, SEL_CallFunc function) { return CallFunc::create(target, function); }
CallFuncN* MoxCallFuncN::create(Ref* target, SEL_CallFuncN function) { return CallFuncN::create(target, function); }
// Only the pointer is handed on: nothing here copies or frees what data points to.
CallFuncND* MoxCallFuncND::create(Ref* target, SEL_CallFuncND function, void* data) {
    return CallFuncND::create(target, function, data);
}

EmptyAction* MoxAction::create() { return EmptyAction::create(); }
// The same action as MoxDelayTime gives: d seconds pass and nothing changes.
DelayTime* MoxActionInterval::applyActionInterval(float d) { return DelayTime::create(d); }
