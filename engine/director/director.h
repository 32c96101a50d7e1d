#pragma once
// The director: owns the running scene, the frame loop, the scheduler, the
// action manager and the input dispatchers.
//
// One frame, in this order:
//   1. deliver queued input (touches, back key) to the running scene;
//   2. run the scheduler: the action manager steps every running action,
//      then the per-frame updates and timers fire;
//   3. hand over finished HTTP requests;
//   4. switch to a requested next scene;
//   5. draw;
//   6. empty the autorelease pool.
//
// Window size: once a design resolution is set (show-all), the size the
// director reports is the design canvas; show-all maps it uniformly onto the
// output frame, centred, with bars on the side that does not match.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/action_manager.h"
#include "engine/director/notification.h"
#include "engine/director/scheduler.h"
#include "engine/director/touch.h"
#include "engine/scene/scene.h"

namespace stage {

class Renderer;

enum class ResolutionPolicy { ExactFit, NoBorder, ShowAll };

struct InputEvent {
    enum Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, BackKey, MenuKey } kind;
    int id = 0;          // touch id
    Vec2 pixel;          // output pixels, origin top left, y down
};

class Director {
public:
    static Director& instance();
    static bool exists();
    // Ends everything: scenes, timers, actions, handlers, caches stay to the
    // caller (see Engine::shutdown). A fresh director is made on next use.
    static void destroy();

    // --- view and canvas -----------------------------------------------------
    // The output frame in pixels (window or surface size).
    void setFrameSize(Size pixels);
    Size getFrameSize() const { return frameSize_; }
    bool hasView() const { return hasView_; }
    void setHasView(bool v) { hasView_ = v; }

    void setDesignResolution(Size design, ResolutionPolicy policy);
    // The window size the game sees: the design canvas once one is set.
    Size getWinSize() const;
    Size getWinSizeInPixels() const { return frameSize_; }
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return {}; }
    // Where the canvas lies on the output frame, in pixels (top-left origin),
    // and the points-to-pixels factor. Zero for a zero-sized frame.
    Rect canvasRectInPixels() const;
    float canvasScale() const;
    // Output pixel (top left, y down) -> canvas point; false when the frame
    // is zero-sized.
    bool convertToGL(Vec2 pixel, Vec2& point) const;
    Vec2 convertToUI(Vec2 point) const;

    void setRenderer(std::unique_ptr<Renderer> renderer);
    Renderer* renderer() const { return renderer_.get(); }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setProjection2D() {}

    // --- scenes --------------------------------------------------------------
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    void popScene();
    void popToRootScene();
    // Ends the scene loop at the end of this frame.
    void end();
    bool hasEnded() const { return ended_; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }
    // The host's frame loop (stopped in the background).
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }
    // The scene that takes input now: the running one, or the incoming scene
    // of a running transition.
    Scene* inputScene() const;
    size_t sceneStackSize() const { return stack_.size(); }
    bool isSendCleanupToScene() const { return sendCleanupToScene_; }

    // Called when a scene becomes the running scene (trace `scene` event).
    void setSceneChangedHook(std::function<void(Scene*)> hook) { sceneChanged_ = std::move(hook); }
    // Called by the transition when it has finished.
    void transitionFinished(Scene* incoming);

    // --- frame ---------------------------------------------------------------
    void queueInput(const InputEvent& e);
    // Runs one frame of dt seconds (the fixed step; 1/60 s by default).
    void mainLoop(double dt);
    void mainLoop() { mainLoop(animationInterval_); }
    // Draws the current state without advancing (screenshots, re-exposure).
    void drawScene();
    double totalTime() const { return totalTime_; }
    unsigned long frameCount() const { return frames_; }

    // Where the last frame's time went, in seconds of the steady clock:
    // steps 1 to 4 (input, actions, timers, completions, the scene switch),
    // drawing (visiting the tree and sending its triangles) and presenting
    // (the renderer's present, which waits for the GPU where the surface
    // does), and the whole of mainLoop.
    struct FrameTiming {
        double update = 0, draw = 0, present = 0, total = 0;
    };
    const FrameTiming& lastFrameTiming() const { return timing_; }

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actionManager_; }
    TouchDispatcher& touchDispatcher() { return touchDispatcher_; }
    KeypadDispatcher& keypadDispatcher() { return keypadDispatcher_; }
    NotificationCenter& notificationCenter() { return notifications_; }

    // Hook run at step 3 of the frame (HTTP completions).
    void setCompletionsHook(std::function<void()> hook) { completions_ = std::move(hook); }

    ~Director();

private:
    Director();
    void dispatchInput();
    void setNextScene();
    void purge();

    Size frameSize_;
    Size designSize_;
    bool hasDesign_ = false;
    bool hasView_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::ShowAll;
    std::unique_ptr<Renderer> renderer_;
    double animationInterval_ = 1.0 / 60.0;
    bool displayStats_ = false;

    Scene* runningScene_ = nullptr;   // retained
    Scene* nextScene_ = nullptr;      // retained
    std::vector<Scene*> stack_;       // retained
    bool sendCleanupToScene_ = false;
    bool ended_ = false;
    bool paused_ = false;
    bool animating_ = true;
    double totalTime_ = 0;
    unsigned long frames_ = 0;
    FrameTiming timing_;
    bool sceneLeft_ = false;  // a scene became the running one this frame

    std::vector<InputEvent> input_;
    std::vector<RefPtr<Touch>> touches_;  // live touches by id

    Scheduler scheduler_;
    ActionManager actionManager_;
    TouchDispatcher touchDispatcher_;
    KeypadDispatcher keypadDispatcher_;
    NotificationCenter notifications_;
    std::function<void(Scene*)> sceneChanged_;
    std::function<void()> completions_;
};

}  // namespace stage
