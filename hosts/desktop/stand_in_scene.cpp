// A small scene that stands in for the game until the game library takes
// over this entry: a calm background, a turning square, the back key ends.
#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "hosts/desktop/game_entry.h"

namespace splishmoor {
namespace {

// Supplies the callbacks through which a host drives a one-layer scene. The first surface callback
// builds the layer and hands its scene to the shared director; the background and foreground
// callbacks then stop and restart the director's animation.
class StandInLayer : public stage::LayerColor {
public:
    const char* kind() const override { return "StandInLayer"; }
    bool init() override {
        if (!initWithColor(stage::Color4B(124, 200, 242, 255), 768, 1024)) return false;
        square_ = stage::LayerColor::create(stage::Color4B(255, 211, 77, 255), 200, 200);
        // Centres the 200-unit square, with the position as its lower-left corner: (768 - 200) / 2
        // = 284 and (1024 - 200) / 2 = 412.
        square_->setPosition(284, 412);
        addChild(square_);
        setKeypadEnabled(true);
        scheduleUpdate();
        return true;
    }
    // Scaled by dt, so speed doesn't depend on frame rate: 1.5 degrees in a 1/60 s frame, a full
    // turn in four seconds.
    void update(float dt) override { square_->setRotation(square_->getRotation() + 90 * dt); }
    void keyBackClicked() override { stage::Director::instance().end(); }

private:
    // Set in init before updates are scheduled, so update needs no null check.
    stage::LayerColor* square_ = nullptr;
};

}  // namespace

GameEntry makeGameEntry() {
    GameEntry e;
    // The flag lives in the closure, so a later surface callback returns early instead of
    // launching a second scene.
    e.surfaceCreated = [launched = false](int, int) mutable {
        if (launched) return;
        launched = true;
        auto& d = stage::Director::instance();
        d.setDesignResolution(stage::Size(768, 1024), stage::ResolutionPolicy::ShowAll);
        auto* layer = new StandInLayer();
        layer->init();
        layer->autorelease();
        auto* scene = stage::Scene::create();
        scene->addChild(layer);
        d.runWithScene(scene);
    };
    e.enterBackground = [] { stage::Director::instance().stopAnimation(); };
    e.enterForeground = [] { stage::Director::instance().startAnimation(); };
    e.globals = [] { return stage::Json::object(); };
    return e;
}

}  // namespace splishmoor
