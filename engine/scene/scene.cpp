#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/base/trace.h"
#include "engine/director/director.h"

namespace stage {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init() {
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::instance().getWinSize());
    return true;
}

std::string Scene::layerName() {
    const auto& kids = getChildren();
    if (kids.empty()) return kind();
    // The first child by arrival, whatever its z.
    Node* first = *std::min_element(kids.begin(), kids.end(),
                                    [](Node* a, Node* b) { return a->arrival() < b->arrival(); });
    return first->kind();
}

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* incoming) {
    if (!Scene::init() || !incoming) return false;
    duration_ = duration;
    in_ = incoming;
    in_->retain();
    out_ = Director::instance().getRunningScene();
    if (!out_) {
        // Nothing to leave: a blank scene stands in for the old one.
        out_ = new Scene();
        out_->init();
    } else {
        out_->retain();
    }
    return in_ != out_;
}

float TransitionScene::progress() const {
    if (duration_ <= 0.f) return 1.f;
    return std::clamp(elapsed_ / duration_, 0.f, 1.f);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::instance().touchDispatcher().setDispatchEvents(false);
    out_->onExitTransitionDidStart();
    in_->onEnter();
    Trace::event("transition", Json::object()
                                   .set("kind", transitionName())
                                   .set("duration", duration_)
                                   .set("to", in_->layerName()));
    scheduleUpdateWithPriority(-1000);
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    if (elapsed_ + 1e-5f >= duration_) finish();
}

void TransitionScene::finish() {
    if (finished_) return;
    finished_ = true;
    elapsed_ = duration_;
    onFinish();
    // Only while this is still the running scene with no other change
    // pending: a scene change asked for meanwhile (the back key reaches the
    // incoming scene) wins, and a transition that is itself being left
    // behind by a newer one hands over nothing.
    Director& d = Director::instance();
    if (d.getRunningScene() == this && !d.getNextScene()) {
        handedOver_ = true;
        d.transitionFinished(in_);
    }
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::instance().touchDispatcher().setDispatchEvents(true);
    out_->onExit();
    if (handedOver_) {
        in_->onEnterTransitionDidFinish();
    } else if (in_->isRunning()) {
        in_->onExitTransitionDidStart();
        in_->onExit();
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (Director::instance().isSendCleanupToScene()) {
        out_->cleanup();
        if (!handedOver_) in_->cleanup();
    }
}

void TransitionScene::visit(const DrawContext& ctx) {
    if (!visible_) return;
    drawTransition(ctx, progress());
}

void TransitionScene::drawTransition(const DrawContext& ctx, float) {
    out_->visit(ctx);
    in_->visit(ctx);
}

}  // namespace stage
