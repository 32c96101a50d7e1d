#pragma once
// A clean engine for each test: a director with the 768 x 1024 show-all
// canvas on a frame of the given size, a recording renderer, and helpers to
// run frames and inject touches in canvas points.

#include <gtest/gtest.h>

#include "engine/base/engine.h"
#include "engine/base/trace.h"
#include "engine/director/director.h"
#include "engine/render/renderer.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"

namespace stagetest {

// The asset-missing events in the trace so far.
inline int assetMissingLines() {
    int n = 0;
    for (const auto& line : stage::Trace::captured())
        if (line.find("\"asset-missing\"") != std::string::npos) ++n;
    return n;
}

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage::Engine::initLibraries();
        stage::Trace::capture(true);
        stage::Trace::clearCaptured();
        start(stage::Size(768, 1024));
    }
    void TearDown() override {
        stage::Engine::shutdown();
        stage::Trace::capture(false);
        stage::Trace::clearCaptured();
    }

    void start(stage::Size frame) {
        auto& d = stage::Director::instance();
        d.setFrameSize(frame);
        d.setDesignResolution(stage::Size(768, 1024), stage::ResolutionPolicy::ShowAll);
        auto r = std::make_unique<stage::RecordingRenderer>(frame);
        renderer = r.get();
        d.setRenderer(std::move(r));
    }

    // A running scene holding one plain layer; returns the layer.
    stage::Layer* runScene() {
        auto* scene = stage::Scene::create();
        auto* layer = stage::Layer::create();
        scene->addChild(layer);
        stage::Director::instance().runWithScene(scene);
        frames(1);
        return layer;
    }

    void frames(int n) {
        for (int i = 0; i < n; ++i) stage::Director::instance().mainLoop(1.0 / 60.0);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    // Touch phases at canvas points (converted to frame pixels first).
    void touch(stage::InputEvent::Kind kind, float x, float y, int id = 0) {
        auto& d = stage::Director::instance();
        d.queueInput({kind, id, d.convertToUI({x, y})});
        frames(1);
    }
    void down(float x, float y, int id = 0) { touch(stage::InputEvent::TouchBegan, x, y, id); }
    void move(float x, float y, int id = 0) { touch(stage::InputEvent::TouchMoved, x, y, id); }
    void up(float x, float y, int id = 0) { touch(stage::InputEvent::TouchEnded, x, y, id); }
    void tap(float x, float y) {
        down(x, y);
        up(x, y);
    }

    stage::RecordingRenderer* renderer = nullptr;
};

}  // namespace stagetest
