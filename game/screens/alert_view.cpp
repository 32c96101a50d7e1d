/*
 * Builds a two-button alert and reports one answer to its owner. create returns the alert only
 * when initWithTitle has built it, and the caller then adds it to the tree. A tap on either button
 * ends in answer, which locks both buttons and queues the owner's callback and then the alert's
 * removal as one sequence. The owner is held as a plain pointer, so it has to stay alive until
 * that sequence has run.
 */
#include "game/screens/alert_view.h"

#include "engine/actions/actions.h"
#include "engine/director/director.h"
#include "game/toolkit/mox_actions.h"

namespace {
constexpr const char* kFont = "angrybirdsregular";
// The title keeps clear of the body's corner ornaments by this much on
// each side; a wider title is scaled down to the room between them.
constexpr float kTitleMargin = 78.f;
}

AlertView* AlertView::create(const std::string& title, const std::string& message, const std::string& button1Text,
                             const std::string& button2Text, stage::Ref* target, stage::SEL_CallFuncO callback1,
                             stage::SEL_CallFuncO callback2) {
    auto alert = stage::make<AlertView>();
    if (!alert->initWithTitle(title, message, button1Text, button2Text, target, callback1, callback2)) return nullptr;
    return alert.handToPool();
}

bool AlertView::initWithTitle(const std::string& title, const std::string& message,
                              const std::string& button1Text, const std::string& button2Text, stage::Ref* target,
                              stage::SEL_CallFuncO callback1, stage::SEL_CallFuncO callback2) {
    if (!stage::Layer::init()) return false;
    target_ = target;
    callback1_ = callback1;
    callback2_ = callback2;
    setTouchEnabled(true);
    stage::Size win = stage::Director::instance().getWinSize();
    setPosition(win.width / 2, win.height / 2);

    // The dimmer: one big button that does nothing but take the taps.
    auto* dimmer = MoxButtonImage::imageAdd("Background1.png", "Background1.png", this, menu_selector(AlertView::blank));
    if (!dimmer) return false;
    dimmer->setPosition(win.width / 2, win.height / 2);
    backgroundMenu_ = MoxButton::btnAdd(dimmer, nullptr);
    if (!backgroundMenu_) return false;
    backgroundMenu_->setColor(stage::Color3B{0, 0, 0});
    // Starts fully clear; the fade at the end of this method brings the black to 150 of 255 in 0.1
    // s.
    backgroundMenu_->setOpacity(0);
    addChild(backgroundMenu_);

    body_ = MoxImage::imageAdd("alert_body.png");
    body_->setPosition(0, 0);
    // The high order keeps the body above the dimmer, which is added without one.
    addChild(body_, 1001);
    stage::Size bodySize = body_->getContentSize();

    button1_ = MoxButtonImage::imageAdd("alert_button1.png", "alert_button1_down.png", this,
                                        menu_selector(AlertView::button1Callback));
    button2_ = MoxButtonImage::imageAdd("alert_button2.png", "alert_button2_down.png", this,
                                        menu_selector(AlertView::button2Callback));
    if (!button1_ || !button2_) return false;
    button1_->setOpacity(180);
    button2_->setOpacity(180);
    // Both buttons sit in one menu so that the alignment below can space them as a row, 7 points
    // apart.
    auto* buttons = MoxButton::btnAdd(button1_, nullptr);
    if (!buttons) return false;
    buttons->addChild(button2_);
    buttons->alignItemsHorizontallyWithPadding(7);
    stage::Size b1 = button1_->getContentSize();
    stage::Size b2 = button2_->getContentSize();
    // Half the button's height plus 16 leaves a 16 point gap under the row: a button 80 high puts
    // its centre at 56.
    buttons->setPosition(bodySize.width / 2, b1.height / 2 + 16);
    body_->addChild(buttons);

    titleLabel_ = stage::Label::create(title, kFont, 35);
    titleLabel_->setPosition(bodySize.width / 2, bodySize.height - 40);
    // For example, a body 556 wide leaves 556 - 156 = 400 of room, so a title 500 wide is scaled
    // to 0.8. A body of 156 or less leaves no room, and the title then keeps its size instead of
    // getting a zero or negative scale.
    float room = bodySize.width - 2 * kTitleMargin;
    float titleWidth = titleLabel_->getContentSize().width;
    if (room > 0 && titleWidth > room) titleLabel_->setScale(room / titleWidth);
    body_->addChild(titleLabel_);
    // The wrap width leaves 10 points free on each side of the body.
    messageLabel_ = stage::Label::create(message, kFont, 30, bodySize.width - 20, stage::TextAlignment::Center);
    messageLabel_->setPosition(bodySize.width / 2, bodySize.height - 130);
    body_->addChild(messageLabel_);
    auto* label1 = stage::Label::create(button1Text, kFont, 40);
    label1->setPosition(b2.width / 2 - 10, b2.height / 2 + 10);
    button1_->addChild(label1);
    auto* label2 = stage::Label::create(button2Text, kFont, 40);
    label2->setPosition(b1.width / 2 + 10, b1.height / 2 + 10);
    button2_->addChild(label2);

    backgroundMenu_->runAction(MoxFadeTo::applyFade(0.1f, 150));
    // The pop lasts 0.3 s in all: past full size, a little under it, then to rest at exactly 1.0.
    body_->runAction(MoxSequence::applySequence(MoxScaleTo::applyScale(0.15f, 1.1f),
                                                MoxScaleTo::applyScale(0.1f, 0.9f),
                                                MoxScaleTo::applyScale(0.05f, 1.0f), nullptr));
    return true;
}

void AlertView::button1Callback(stage::Ref*) { answer(callfunc_selector(AlertView::callbackOne)); }
void AlertView::button2Callback(stage::Ref*) { answer(callfunc_selector(AlertView::callbackTwo)); }

// The callback runs first and the removal second, so the owner is called while the alert is still
// in the tree. Both are actions of the alert, so neither happens unless its actions are running.
void AlertView::answer(stage::SEL_CallFunc call) {
    // One answer per alert: a second tap before the alert is gone calls nothing.
    if (answered_) return;
    answered_ = true;
    button1_->setEnabled(false);
    button2_->setEnabled(false);
    // The call actions hold the alert while they run, so it can take itself
    // out of the tree from inside its own sequence.
    runAction(MoxSequence::applySequence(stage::CallFunc::create(this, call),
                                         stage::CallFunc::create(this, callfunc_selector(AlertView::cleanUpCallback)),
                                         nullptr));
}

// With a null target or a null callback nothing is called, and the sequence still goes on to
// remove the alert.
void AlertView::callbackOne() {
    if (target_ && callback1_) (target_->*callback1_)(target_);
}

void AlertView::callbackTwo() {
    if (target_ && callback2_) (target_->*callback2_)(target_);
}

void AlertView::cleanUpCallback() {
    removeFromParent(true);
    stopAllActions();
}

void AlertView::blank(stage::Ref*) {}
