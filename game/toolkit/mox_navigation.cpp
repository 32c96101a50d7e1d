/*
 * Turns scene changes into calls on the shared Director and keeps no state of its own. The
 * three-argument presentView checks the transition number, has makeTransition wrap the target
 * scene in the matching engine transition, and gives that wrapper to the Director in place of the
 * scene. The remaining functions pass straight through without any effect. An unknown transition
 * or a null scene makes the three-argument form do nothing, so the running scene stays.
 */
#include "game/toolkit/mox_navigation.h"

#include "engine/director/director.h"
#include "engine/transitions/transitions.h"

using stage::Director;
using stage::Scene;
using stage::TransitionScene;

TransitionScene* MoxNavigation::makeTransition(Scene* scene, MoxTransition transition, float d) {
    // Tested before the switch, so that no transition is created around a null scene.
    if (!scene) return nullptr;
    // The cast lets any number through to the switch, including one that matches no enumerator; a
    // negative value becomes a large one and ends in default.
    switch (static_cast<unsigned>(transition)) {
        case CrossFade: return stage::TransitionCrossFade::create(d, scene);
        // Only duration and scene are passed, so the colour faded through is the engine's default.
        case FadeThroughColor: return stage::TransitionFade::create(d, scene);
        // The enumerators spell out what the class names shorten: BL is bottom left, TR top right,
        // and a final B, L, R or T the side the scene comes in from.
        case TilesFadeTowardBottomLeft: return stage::TransitionFadeBL::create(d, scene);
        case RowsFadeDownward: return stage::TransitionFadeDown::create(d, scene);
        case TilesFadeTowardTopRight: return stage::TransitionFadeTR::create(d, scene);
        case RowsFadeUpward: return stage::TransitionFadeUp::create(d, scene);
        case FlipDiagonal: return stage::TransitionFlipAngular::create(d, scene);
        case FlipHorizontal: return stage::TransitionFlipX::create(d, scene);
        case FlipVertical: return stage::TransitionFlipY::create(d, scene);
        case JumpZoom: return stage::TransitionJumpZoom::create(d, scene);
        case MoveInFromBottom: return stage::TransitionMoveInB::create(d, scene);
        case MoveInFromLeft: return stage::TransitionMoveInL::create(d, scene);
        case MoveInFromRight: return stage::TransitionMoveInR::create(d, scene);
        case MoveInFromTop: return stage::TransitionMoveInT::create(d, scene);
        case PageTurn: return stage::TransitionPageTurn::create(d, scene);
        case ProgressPlain: return stage::TransitionProgress::create(d, scene);
        case ProgressHorizontal: return stage::TransitionProgressHorizontal::create(d, scene);
        case ProgressInOut: return stage::TransitionProgressInOut::create(d, scene);
        case ProgressOutIn: return stage::TransitionProgressOutIn::create(d, scene);
        case RadialCounterClockwise: return stage::TransitionProgressRadialCCW::create(d, scene);
        case RadialClockwise: return stage::TransitionProgressRadialCW::create(d, scene);
        case ProgressVertical: return stage::TransitionProgressVertical::create(d, scene);
        case RotoZoom: return stage::TransitionRotoZoom::create(d, scene);
        case ShrinkGrow: return stage::TransitionShrinkGrow::create(d, scene);
        case SlideInFromBottom: return stage::TransitionSlideInB::create(d, scene);
        case SlideInFromLeft: return stage::TransitionSlideInL::create(d, scene);
        case SlideInFromRight: return stage::TransitionSlideInR::create(d, scene);
        case SlideInFromTop: return stage::TransitionSlideInT::create(d, scene);
        case SplitColumns: return stage::TransitionSplitCols::create(d, scene);
        // SplitRows and TurnOffTiles are enumerators here, not the grid effects that share their
        // names.
        case SplitRows: return stage::TransitionSplitRows::create(d, scene);
        case TurnOffTiles: return stage::TransitionTurnOffTiles::create(d, scene);
        case ZoomFlipDiagonal: return stage::TransitionZoomFlipAngular::create(d, scene);
        case ZoomFlipHorizontal: return stage::TransitionZoomFlipX::create(d, scene);
        case ZoomFlipVertical: return stage::TransitionZoomFlipY::create(d, scene);
        // Null tells presentView to leave the running scene alone.
        default: return nullptr;
    }
}

void MoxNavigation::presentView(Scene* scene, MoxTransition transition, float duration) {
    // Lets through 0 to 33, which is 34 values, as many as makeTransition has cases. A transition
    // added with the number 34 would need a case there and a higher bound here, or this line would
    // drop it silently.
    if (static_cast<unsigned>(transition) > 33u) return;
    // The transition is itself handed over as the scene to run, and it carries the target scene
    // given to create.
    if (TransitionScene* t = makeTransition(scene, transition, duration)) Director::instance().replaceScene(t);
}

// Unlike the form above, this hands the scene to the Director as it is, without a null check, so
// the caller should pass a real scene.
void MoxNavigation::presentView(Scene* scene) { Director::instance().replaceScene(scene); }
void MoxNavigation::pushView(Scene* scene) { Director::instance().pushScene(scene); }
void MoxNavigation::popView() { Director::instance().popScene(); }
void MoxNavigation::popToRootView() { Director::instance().popToRootScene(); }
void MoxNavigation::end() { Director::instance().end(); }
void MoxNavigation::pause() { Director::instance().pause(); }
void MoxNavigation::resume() { Director::instance().resume(); }
