#pragma once
// Canned entry, exit and pulse effects, run as one action on a sprite, a
// menu item or a whole menu (each treated alike: its position and scale).

namespace stage {
class Node;
}

enum ActionEffects {
    EnterFromTop = 0,
    EnterFromBottom = 1,
    EnterFromLeft = 2,
    EnterFromRightBounce = 3,
    ExitToTop = 4,
    ExitToBottom = 5,
    ExitToLeft = 6,
    ExitToRight = 7,
    PressPulse = 8,
    Shake = 9,
    DoublePulse = 10,
};

class MoxActionEffects {
public:
    // Positions come from the window size and the uniform design scale at
    // the time of the call; a value outside the enumeration does nothing.
    static void MoxEntryAction(stage::Node* node, float duration, float delay, int effect);
    static void MoxEntryAction(stage::Node* node, float duration, int effect);
    static void MoxEntryAction(stage::Node* node, int effect);
};
