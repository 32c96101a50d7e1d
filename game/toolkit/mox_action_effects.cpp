/*
 * Turns an effect number into one composite action and starts it on the node. Window size, scales
 * and the node's position are read at the call and all targets are worked out from them, so a
 * later resize is not followed. For an entry or a shake the node must therefore stand at its
 * resting place when called; during a move, the passing position would be taken as home.
 */
#include "game/toolkit/mox_action_effects.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "engine/scene/node.h"
#include "game/app/design_space.h"

using namespace stage;

namespace {

// The jiggle of Shake, in design units relative to where it starts; the
// last one brings the node back exactly.
constexpr Vec2 kShake[16] = {{3, 3},  {0, -4}, {-5, 0}, {3, 1},  {3, 3},  {0, -5}, {-5, 0}, {3, 3},
                             {0, -4}, {-5, 0}, {3, 3},  {3, 3},  {0, -4}, {-5, 0}, {3, 3},  {0, 0}};

FiniteTimeAction* afterDelay(float delay, FiniteTimeAction* action) {
    return Sequence::createWithTwoActions(DelayTime::create(delay), action);
}

}  // namespace

void MoxActionEffects::MoxEntryAction(Node* node, float duration, float delay, int effect) {
    if (!node || effect < EnterFromTop || effect > DoublePulse) return;
    Size win = Director::instance().getWinSize();
    const float W = win.width, H = win.height;
    const float u = splishmoor::uniformDesignScale();
    const Vec2 home = node->getPosition();
    const float x = home.x, y = home.y;

    // The node jumps to its starting point at once, before the delay, so it does not show at home
    // while waiting. With W = 768 and home x = 100, EnterFromLeft places it at -668 and moves it
    // back to 100.
    auto enter = [&](Vec2 from, bool bounce) {
        node->setPosition(from);
        ActionInterval* move = MoveTo::create(duration, home);
        // The casts give both branches of the conditional the same pointer type.
        ActionInterval* eased = bounce ? static_cast<ActionInterval*>(EaseBounceOut::create(move))
                                       : static_cast<ActionInterval*>(EaseBackOut::create(move));
        node->runAction(afterDelay(delay, eased));
    };
    // Nothing brings the node back: it stays a full window width or height away from where it
    // stood.
    auto leave = [&](Vec2 to) { node->runAction(afterDelay(delay, EaseBackIn::create(MoveTo::create(duration, to)))); };

    switch (effect) {
        case EnterFromTop: enter({x, y + H}, false); break;
        case EnterFromBottom: enter({x, y - H}, false); break;
        case EnterFromLeft: enter({x - W, y}, false); break;
        case EnterFromRightBounce: enter({x + W, y}, true); break;
        case ExitToTop: leave({x, y + H}); break;
        case ExitToBottom: leave({x, y - H}); break;
        case ExitToLeft: leave({x - W, y}); break;
        case ExitToRight: leave({x + W, y}); break;
        case PressPulse:
            // Scales are absolute: with u = 0.5 the node goes to 0.4 and then 0.5, on both axes,
            // whatever scale it had before.
            node->runAction(afterDelay(
                delay, Sequence::createWithTwoActions(ScaleTo::create(duration, 0.8f * u), ScaleTo::create(duration, u))));
            break;
        case Shake: {
            // Stops every action on the node, so that no other move competes for its position;
            // looping ones are not started again.
            node->stopAllActions();
            Vec2 s = splishmoor::designScale();
            std::vector<FiniteTimeAction*> steps{DelayTime::create(delay)};
            // Each offset counts from the starting point, not from the step before: the second
            // step goes to (x, y - 4 * s.y). The 16 steps take 0.48 s in all, and duration is not
            // used.
            for (Vec2 d : kShake) steps.push_back(MoveTo::create(0.03f, Vec2(x + d.x * s.x, y + d.y * s.y)));
            node->runAction(Sequence::createWithArray(steps));
            break;
        }
        // The fifth step repeats the resting scale, so a duration of 0.2 s gives 1 s in total, the
        // last 0.2 s without change.
        case DoublePulse:
            // Runs at once: the delay is not used.
            node->runAction(Sequence::create({ScaleTo::create(duration, 1.2f * u), ScaleTo::create(duration, u),
                                              ScaleTo::create(duration, 1.2f * u), ScaleTo::create(duration, u),
                                              ScaleTo::create(duration, u)}));
            break;
        default: break;
    }
}

void MoxActionEffects::MoxEntryAction(Node* node, float duration, int effect) {
    MoxEntryAction(node, duration, 0.f, effect);
}

// Zero duration does not shorten Shake, which has its own step time.
void MoxActionEffects::MoxEntryAction(Node* node, int effect) { MoxEntryAction(node, 0.f, 0.f, effect); }
