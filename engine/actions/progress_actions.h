#pragma once
// Timed changes of a progress gauge's percentage. Run on anything else they
// do nothing.

#include "engine/actions/action.h"

namespace stage {

class ProgressTimer;

// From the gauge's percentage when started to `percent`.
class ProgressTo : public ActionInterval {
public:
    static ProgressTo* create(float duration, float percent);
    bool init() { return true; }
    const char* kind() const override { return "ProgressTo"; }
    Action* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float to_ = 0, from_ = 0;
};

// From `from` to `to` percent.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercent, float toPercent);
    bool init() { return true; }
    const char* kind() const override { return "ProgressFromTo"; }
    Action* clone() const override;
    void update(float t) override;

private:
    float from_ = 0, to_ = 0;
};

}  // namespace stage
