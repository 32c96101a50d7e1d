#pragma once
// The single door for changing the running scene. A change replaces the
// running scene (never stacks it) through one of 34 named transitions; the
// old scene is released when the transition ends. All class-level.

#include "engine/scene/scene.h"

enum MoxTransition {
    CrossFade = 0,
    FadeThroughColor = 1,
    TilesFadeTowardBottomLeft = 2,
    RowsFadeDownward = 3,
    TilesFadeTowardTopRight = 4,
    RowsFadeUpward = 5,
    FlipDiagonal = 6,
    FlipHorizontal = 7,
    FlipVertical = 8,
    JumpZoom = 9,
    MoveInFromBottom = 10,
    MoveInFromLeft = 11,
    MoveInFromRight = 12,
    MoveInFromTop = 13,
    PageTurn = 14,
    ProgressPlain = 15,
    ProgressHorizontal = 16,
    ProgressInOut = 17,
    ProgressOutIn = 18,
    RadialCounterClockwise = 19,
    RadialClockwise = 20,
    ProgressVertical = 21,
    RotoZoom = 22,
    ShrinkGrow = 23,
    SlideInFromBottom = 24,
    SlideInFromLeft = 25,
    SlideInFromRight = 26,
    SlideInFromTop = 27,
    SplitColumns = 28,
    SplitRows = 29,
    TurnOffTiles = 30,
    ZoomFlipDiagonal = 31,
    ZoomFlipHorizontal = 32,
    ZoomFlipVertical = 33,
};

class MoxNavigation {
public:
    MoxNavigation() = delete;

    // Replaces the running scene through the transition over `duration`
    // seconds. A value outside 0..33 does nothing at all: the scene is never
    // shown and goes with the frame's other unowned objects.
    static void presentView(stage::Scene* scene, MoxTransition transition, float duration);
    // Replaces the running scene at once.
    static void presentView(stage::Scene* scene);
    // Suspends the running scene on the scene stack and runs the new one.
    static void pushView(stage::Scene* scene);
    // Ends the running scene and resumes the one below it.
    static void popView();
    // Ends every stacked scene down to the first one.
    static void popToRootView();
    // Ends the scene loop (the game closes).
    static void end();
    // Pauses / resumes actions, timers and touch dispatch.
    static void pause();
    static void resume();

    // The transition object of a value (null outside 0..33 or for a null
    // or running scene), autoreleased.
    static stage::TransitionScene* makeTransition(stage::Scene* scene, MoxTransition transition, float duration);
};
