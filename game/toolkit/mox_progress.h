#pragma once
// A progress gauge whose image changes with the percentage. Each state pairs
// an image with a closed percentage range; the gauge shows the image of the
// state whose range holds the percentage last set through setPercentage.

#include <map>
#include <string>

#include "engine/base/ref.h"
#include "engine/scene/progress_timer.h"

// One state of the gauge.
struct ProgressStates {
    stage::RefPtr<stage::Sprite> image;  // shown while the state is current
    float minimum = 0.f;                 // percent, inclusive
    float maximum = 0.f;                 // percent, inclusive
};

class MoxProgressTimerMulti : public stage::ProgressTimer {
public:
    // An empty gauge: no states, no current state (key -1, range -1..-1).
    MoxProgressTimerMulti() = default;

    // A state for [min, max] showing the file's image at the opacity's low
    // byte. Keys are 0, 1, 2... in the order the states are added. The first
    // state becomes current at once, but the gauge shows a separate copy of
    // its image at full opacity until a change of state selects it.
    // Ranges are not checked: they may overlap or leave gaps.
    void addState(float min, float max, const std::string& file, int opacity = 255);

    // Keeps the current state while its range holds p; otherwise the last
    // state (by key) whose range holds p becomes current, or nothing changes
    // when none does. Then fills the gauge to p percent. (The engine's own
    // setPercentage, used by progress actions, changes no state.)
    void setPercentage(float p);

    int currentStateKey() const { return currentKey_; }
    float currentMinimum() const { return currentMin_; }
    float currentMaximum() const { return currentMax_; }
    const std::map<int, ProgressStates>& states() const { return states_; }

private:
    std::map<int, ProgressStates> states_;
    int currentKey_ = -1;
    float currentMin_ = -1.f;
    float currentMax_ = -1.f;
};

class MoxProgressBar {
public:
    // A vertical bar gauge at position with the one state [min, max] of the
    // file, filled from the bottom up to percent. The image file is drawn as
    // a horizontal bar, turned a quarter clockwise. Autoreleased like every
    // other factory's node: a parent that takes it owns it.
    static MoxProgressTimerMulti* addProgressBar(const std::string& file, float min, float max, float percent,
                                                 stage::Vec2 position);
};
