/*
 * Runs the game frame by frame and keeps the stack of scenes. A scene change is only a request:
 * push, pop and replace edit the stack and leave the new scene in nextScene_, and mainLoop swaps
 * it in through setNextScene once the frame's updates are done. A frame goes through input,
 * actions, scheduler, completed requests, scene swap, drawing and the autorelease pool, in that
 * order. The stack, runningScene_ and nextScene_ each hold a reference of their own, so a scene
 * can leave the stack while it is still running.
 */
#include "engine/director/director.h"

#include <algorithm>
#include <chrono>

#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/http/http_client.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_pictures.h"
#include "engine/render/texture_cache.h"

namespace stage {

namespace {
Director* g_director = nullptr;

double seconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

// Made on first use, and made anew after destroy(), so a reference must not be kept across that
// call.
Director& Director::instance() {
    if (!g_director) g_director = new Director();
    return *g_director;
}

bool Director::exists() { return g_director != nullptr; }

void Director::destroy() {
    if (!g_director) return;
    // g_director stays set during the purge, so scene callbacks that ask for instance() reach this
    // director and do not create a second one.
    g_director->purge();
    delete g_director;
    g_director = nullptr;
}

Director::Director() {
    // Step 3 of the frame: finished HTTP requests reach the game here.
    completions_ = [] {
        if (HttpClient::exists()) HttpClient::instance().dispatchCompleted();
    };
}

Director::~Director() = default;

void Director::purge() {
    // Leave every scene for good, then drop what is left of the frame.
    if (runningScene_) {
        if (runningScene_->isRunning()) {
            runningScene_->onExitTransitionDidStart();
            runningScene_->onExit();
        }
        runningScene_->cleanup();
    }
    for (Scene* s : stack_) {
        // The running scene had its cleanup above, but its stack reference is still dropped here.
        // It may also be missing from the stack, when a replacement was waiting, so its own
        // reference is released separately below.
        if (s != runningScene_) s->cleanup();
        s->release();
    }
    stack_.clear();
    if (runningScene_) runningScene_->release();
    runningScene_ = nullptr;
    if (nextScene_) nextScene_->release();
    nextScene_ = nullptr;
    touches_.clear();
    input_.clear();
    // Drained once before the managers are cleared and again at the end, for objects that the
    // clearing may have put into the pool.
    AutoreleasePool::drain();
    actionManager_.clear();
    scheduler_.clear();
    touchDispatcher_.removeAllDelegates();
    keypadDispatcher_.removeAll();
    notifications_.clear();
    AutoreleasePool::drain();
}

// --- canvas ------------------------------------------------------------------

void Director::setFrameSize(Size pixels) { frameSize_ = pixels; }

void Director::setDesignResolution(Size design, ResolutionPolicy policy) {
    designSize_ = design;
    policy_ = policy;
    // A design size with a side of zero or less counts as none; the canvas is then the frame
    // itself, at scale 1.
    hasDesign_ = design.width > 0 && design.height > 0;
}

Size Director::getWinSize() const { return hasDesign_ ? designSize_ : frameSize_; }

float Director::canvasScale() const {
    Size win = getWinSize();
    if (frameSize_.width <= 0 || frameSize_.height <= 0 || win.width <= 0 || win.height <= 0) return 0.f;
    // The smaller ratio lets the whole canvas fit. A 1920 x 1080 frame with a 960 x 640 design
    // gives 2 and 1.6875, so the scale is 1.6875. A result of 0 tells callers there is no canvas.
    return std::min(frameSize_.width / win.width, frameSize_.height / win.height);
}

Rect Director::canvasRectInPixels() const {
    float s = canvasScale();
    if (s <= 0.f) return Rect();
    Size win = getWinSize();
    float w = win.width * s, h = win.height * s;
    // Centred, with the spare room split evenly: in the example above the canvas is 1620 x 1080
    // with 150 pixels free on either side.
    return Rect((frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h);
}

bool Director::convertToGL(Vec2 pixel, Vec2& point) const {
    float s = canvasScale();
    if (s <= 0.f) return false;
    Rect r = canvasRectInPixels();
    Size win = getWinSize();
    point.x = (pixel.x - r.origin.x) / s;
    // Pixels count down from the top and points up from the bottom, so pixel (960, 0) of that
    // example becomes point (480, 640). Nothing is clamped: a touch in the side margin gets an x
    // below 0 or beyond the width.
    point.y = win.height - (pixel.y - r.origin.y) / s;
    return true;
}

Vec2 Director::convertToUI(Vec2 point) const {
    float s = canvasScale();
    Rect r = canvasRectInPixels();
    Size win = getWinSize();
    return {r.origin.x + point.x * s, r.origin.y + (win.height - point.y) * s};
}

void Director::setRenderer(std::unique_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }

// --- scenes --------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene || runningScene_) {
        if (runningScene_) log("Director: runWithScene called with a scene already running");
        return;
    }
    pushScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (stack_.empty()) {
        pushScene(scene);
        return;
    }
    sendCleanupToScene_ = true;
    // One reference for the stack slot and, below, one for nextScene_. This one is taken before
    // the old top is released, so replacing a scene with itself cannot destroy it.
    scene->retain();
    stack_.back()->release();
    stack_.back() = scene;
    scene->retain();
    // A scene requested earlier and not yet swapped in gives way: the last request before the swap
    // wins.
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) return;
    // The scene underneath stays on the stack to be returned to, so it will exit without cleanup.
    sendCleanupToScene_ = false;
    scene->retain();
    stack_.push_back(scene);
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::popScene() {
    if (stack_.empty()) return;
    stack_.back()->release();
    stack_.pop_back();
    if (stack_.empty()) {
        // Popping the last scene ends the game and queues no other scene.
        end();
        return;
    }
    sendCleanupToScene_ = true;
    Scene* s = stack_.back();
    s->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = s;
}

void Director::popToRootScene() {
    // With a single scene on the stack this acts as popScene, and so ends the game.
    if (stack_.size() <= 1) {
        popScene();
        return;
    }
    while (stack_.size() > 1) {
        Scene* top = stack_.back();
        stack_.pop_back();
        // The running scene is left for setNextScene to exit and clean up at the swap; doing it
        // here as well would run its callbacks twice.
        if (top != runningScene_ && top->isRunning()) {
            top->onExitTransitionDidStart();
            top->onExit();
        }
        if (top != runningScene_) top->cleanup();
        top->release();
    }
    sendCleanupToScene_ = true;
    Scene* s = stack_.back();
    s->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = s;
}

void Director::transitionFinished(Scene* incoming) {
    // The transition stands at the top of the stack; its incoming scene
    // takes its place.
    replaceScene(incoming);
}

void Director::end() {
    if (ended_) return;
    ended_ = true;
    Trace::event("quit");
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

Scene* Director::inputScene() const {
    // During a transition the back key belongs to the scene coming in, not to the transition
    // itself.
    if (auto* t = dynamic_cast<TransitionScene*>(runningScene_)) return t->inScene();
    return runningScene_;
}

void Director::setNextScene() {
    bool newIsTransition = dynamic_cast<TransitionScene*>(nextScene_) != nullptr;

    Scene* old = runningScene_;
    // When a transition comes in, the old scene is neither exited nor cleaned up here, as it is
    // still to be shown leaving.
    if (!newIsTransition && old) {
        if (old->isRunning()) {
            old->onExitTransitionDidStart();
            old->onExit();
        }
        if (sendCleanupToScene_) old->cleanup();
    }
    runningScene_ = nextScene_;  // takes over nextScene_'s reference
    nextScene_ = nullptr;
    // This may destroy the old scene, so it waits until runningScene_ points to the new one.
    if (old) old->release();

    // A transition that hands over has entered its incoming scene already;
    // any other scene (one replacing an unfinished transition included)
    // enters now.
    if (runningScene_ && !newIsTransition && !runningScene_->isRunning()) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    } else if (newIsTransition) {
        // A transition gets onEnter alone; the second call is kept for scenes that have fully
        // arrived.
        runningScene_->onEnter();
    }
    if (runningScene_ && !newIsTransition) {
        // Not set for a transition, so mainLoop looks for unused textures once, after the real
        // scene has taken over.
        sceneLeft_ = true;
        Trace::event("scene", Json::object().set("name", runningScene_->layerName()));
        if (sceneChanged_) sceneChanged_(runningScene_);
    }
}

// --- frame -----------------------------------------------------------------------

void Director::queueInput(const InputEvent& e) { input_.push_back(e); }

void Director::dispatchInput() {
    std::vector<InputEvent> events;
    // Taken out by swap, so an event queued by a handler during this loop waits for the next frame
    // and does not disturb the iteration.
    events.swap(input_);
    for (const InputEvent& e : events) {
        if (e.kind == InputEvent::BackKey || e.kind == InputEvent::MenuKey) {
            if (paused_) continue;
            if (e.kind == InputEvent::BackKey) keypadDispatcher_.dispatchBack(inputScene());
            continue;
        }
        Vec2 point;
        // Without a canvas a touch has no point and is dropped, even an end; the touch left behind
        // is replaced when its id begins again.
        if (!convertToGL(e.pixel, point)) continue;
        RefPtr<Touch> touch;
        auto it = std::find_if(touches_.begin(), touches_.end(),
                               [&](const RefPtr<Touch>& t) { return t->getID() == e.id; });
        TouchPhase phase;
        switch (e.kind) {
            case InputEvent::TouchBegan:
                if (it != touches_.end()) touches_.erase(it);  // a lost end: start afresh
                touch = make<Touch>(e.id);
                touch->setTouchInfo(point, e.pixel, true);
                touches_.push_back(touch);
                phase = TouchPhase::Began;
                break;
            case InputEvent::TouchMoved:
                if (it == touches_.end()) continue;
                touch = *it;
                touch->setTouchInfo(point, e.pixel, false);
                phase = TouchPhase::Moved;
                break;
            default:
                if (it == touches_.end()) continue;
                // This handle keeps the touch alive through the dispatch below, after its entry in
                // touches_ is erased.
                touch = *it;
                touch->setTouchInfo(point, e.pixel, false);
                touches_.erase(it);
                phase = e.kind == InputEvent::TouchEnded ? TouchPhase::Ended : TouchPhase::Cancelled;
                break;
        }
        // While paused, touches are still followed, so positions and ends stay right, but handlers
        // are not told.
        if (paused_) continue;
        TouchSet set{touch.get()};
        touchDispatcher_.dispatch(phase, set);
    }
}

void Director::mainLoop(double dt) {
    if (ended_) {
        AutoreleasePool::drain();
        return;
    }
    ++frames_;  // the number of the frame being run
    const double start = seconds();
    // The very first scene enters before input and updates, so it takes part in the whole of this
    // frame.
    if (nextScene_ && !runningScene_) setNextScene();

    dispatchInput();
    // A pause stops game time, actions and the scheduler; completed requests, scene changes and
    // drawing go on.
    if (!paused_) {
        totalTime_ += dt;
        // Set before the steps below, so events they trace carry this frame's time; those traced
        // during input still carry the previous one.
        Trace::setTime(totalTime_);
        actionManager_.step(static_cast<float>(dt));
        scheduler_.step(dt);
    }
    if (completions_) completions_();
    // Swapped only after the updates, so a scene is not torn down in the middle of its own
    // callbacks, and the new one is drawn in this same frame.
    if (nextScene_) setNextScene();
    timing_.update = seconds() - start;
    drawScene();
    AutoreleasePool::drain();
    if (sceneLeft_) {
        // The scene left behind is gone with the pool: its pictures that no
        // other node holds go too, and their GPU copies with them.
        sceneLeft_ = false;
        TextureCache::instance().removeUnusedTextures();
        // Now that only its own pictures are held, what the new scene may
        // lead to is read ahead.
        if (ScenePictures::exists() && runningScene_) ScenePictures::instance().sceneStarted(runningScene_->layerName());
    }
    timing_.total = seconds() - start;
}

void Director::drawScene() {
    timing_.draw = timing_.present = 0;
    if (!renderer_) return;
    const double start = seconds();
    renderer_->beginFrame();
    Rect canvas = canvasRectInPixels();
    // With no canvas or no scene, the frame is still begun and presented, just with nothing
    // visited.
    if (canvas.size.width > 0 && canvas.size.height > 0 && runningScene_) {
        renderer_->setCanvas(canvas, getWinSize());
        DrawContext ctx;
        ctx.renderer = renderer_.get();
        runningScene_->visit(ctx);
        renderer_->flush();
    }
    // Read before present(), so time spent waiting there is not counted as drawing.
    const double drawn = seconds();
    renderer_->present();
    timing_.draw = drawn - start;
    timing_.present = seconds() - drawn;
}

}  // namespace stage
