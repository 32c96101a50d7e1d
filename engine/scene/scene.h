#pragma once
// A scene: the root of a tree that the director runs. TransitionScene is the
// base of the scene transitions: it holds the outgoing and the incoming scene
// while both draw and both run, and hands over to the incoming one when its
// time is up.

#include <string>

#include "engine/scene/node.h"

namespace stage {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* kind() const override { return "Scene"; }
    // The class name of the scene's layer (its first child), for traces.
    std::string layerName();
};

class TransitionScene : public Scene {
public:
    ~TransitionScene() override;
    // `incoming` is retained; the outgoing scene is the director's running one.
    bool initWithDuration(float duration, Scene* incoming);
    const char* kind() const override { return "TransitionScene"; }
    // The transition's name, for traces.
    virtual const char* transitionName() const { return "TransitionScene"; }

    Scene* inScene() const { return in_; }
    Scene* outScene() const { return out_; }
    float duration() const { return duration_; }
    float elapsed() const { return elapsed_; }
    // Progress 0..1.
    float progress() const;
    bool isFinished() const { return finished_; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(const DrawContext& ctx) override;

protected:
    // Draws both scenes at progress t; the base draws the outgoing scene,
    // then the incoming one over it.
    virtual void drawTransition(const DrawContext& ctx, float t);
    // Called once the time is up, before handing over.
    virtual void onFinish() {}
    void finish();

    Scene* in_ = nullptr;    // retained
    Scene* out_ = nullptr;   // retained
    float duration_ = 0;
    float elapsed_ = 0;
    bool finished_ = false;
    // The incoming scene was handed to the director as the running scene;
    // a transition replaced before that takes its incoming scene down too.
    bool handedOver_ = false;
};

}  // namespace stage
