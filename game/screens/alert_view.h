#pragma once
// The game's two-button alert: a dimmed background that swallows taps, a
// framed body that pops in, a title, a wrapped message and two labelled
// buttons. A button calls back into its owner and then removes the alert.
// Sizes and distances are in points. The title is one line at size 35; one
// too wide for the body is scaled down to fit between its corner ornaments.

#include <string>

#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"

class AlertView : public stage::Layer {
public:
    // The callbacks are member functions of target (not retained) taking
    // one object argument: the target itself. The caller adds the alert to
    // its layer. Null if it cannot be built.
    static AlertView* create(const std::string& title, const std::string& message, const std::string& button1Text,
                             const std::string& button2Text, stage::Ref* target, stage::SEL_CallFuncO callback1,
                             stage::SEL_CallFuncO callback2);
    const char* kind() const override { return "AlertView"; }

    void button1Callback(stage::Ref* sender);
    void button2Callback(stage::Ref* sender);
    void cleanUpCallback();
    void blank(stage::Ref* sender);

    MoxButton* backgroundMenu() const { return backgroundMenu_; }
    MoxImage* body() const { return body_; }
    MoxButtonImage* button1() const { return button1_; }
    MoxButtonImage* button2() const { return button2_; }
    stage::Label* titleLabel() const { return titleLabel_; }
    stage::Label* messageLabel() const { return messageLabel_; }

private:
    bool initWithTitle(const std::string& title, const std::string& message, const std::string& button1Text,
                       const std::string& button2Text, stage::Ref* target, stage::SEL_CallFuncO callback1,
                       stage::SEL_CallFuncO callback2);
    // Runs the callback, then cleanUpCallback, as one sequence on the alert.
    void answer(stage::SEL_CallFunc call);
    void callbackOne();
    void callbackTwo();

    stage::Ref* target_ = nullptr;  // not retained
    stage::SEL_CallFuncO callback1_ = nullptr;
    stage::SEL_CallFuncO callback2_ = nullptr;
    MoxButton* backgroundMenu_ = nullptr;
    MoxImage* body_ = nullptr;
    MoxButtonImage* button1_ = nullptr;
    MoxButtonImage* button2_ = nullptr;
    stage::Label* titleLabel_ = nullptr;
    stage::Label* messageLabel_ = nullptr;
    bool answered_ = false;
};
