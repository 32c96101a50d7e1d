// Several fingers in a session script, played in-process on a scene that
// writes down every touch it is handed: each finger is its own touch, and
// a second finger never takes over the first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/director/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "hosts/desktop/script.h"
#include "hosts/desktop/session.h"

using namespace splishmoor;

namespace {

// Every touch handed to the layer ends up here as one line of phase, touch id, x and y, such as
// "began 0 100 200". It lives as long as the process, so the test clears it before it starts a
// session.
std::vector<std::string> g_seen;

class TouchLog : public stage::Layer {
public:
    static TouchLog* create() { return stage::makeAutoreleased<TouchLog>(); }
    bool init() override {
        if (!Layer::init()) return false;
        setTouchEnabled(true);
        return true;
    }
    void touchesBegan(const stage::TouchSet& t) override { note("began", t); }
    void touchesMoved(const stage::TouchSet& t) override { note("moved", t); }
    void touchesEnded(const stage::TouchSet& t) override { note("ended", t); }

private:
    // One call can carry several touches, and each gets its own entry. Locations are rounded to
    // whole points so that the steps of a drag compare as text.
    static void note(const char* phase, const stage::TouchSet& touches) {
        for (stage::Touch* t : touches) {
            stage::Vec2 p = t->getLocation();
            g_seen.push_back(std::string(phase) + " " + std::to_string(t->getID()) + " " +
                             std::to_string(std::lround(p.x)) + " " + std::to_string(std::lround(p.y)));
        }
    }
};

GameEntry touchLogEntry() {
    GameEntry e;
    e.surfaceCreated = [](int, int) {
        auto& d = stage::Director::instance();
        // A repeated call leaves the running scene alone, so a second log layer is never stacked
        // up.
        if (d.getRunningScene()) return;
        d.setDesignResolution(stage::Size(768, 1024), stage::ResolutionPolicy::ShowAll);
        auto* scene = stage::Scene::create();
        scene->addChild(TouchLog::create());
        d.runWithScene(scene);
    };
    return e;
}

TEST(ScriptFingers, EachFingerIsItsOwnTouch) {
    g_seen.clear();
    Options o;
    o.headless = true;
    // Half the design size in both directions, so the canvas fills the window without bars. The
    // script's coordinates still come back in design points: 100 200 is logged as 100 200.
    o.width = 384;
    o.height = 512;
    o.assets = SPLISHMOOR_ASSET_DIR;
    Session session(o);
    std::string error;
    ASSERT_TRUE(session.start(touchLogEntry(), error)) << error;
    Script s = parseScript(
        "down 100 200\n"       // finger 1 held
        "tap 2 300 400\n"      // finger 2 taps meanwhile
        "move 110 210\n"       // finger 1 goes on where it was
        "down 3 500 600\n"
        "drag 2 10 20 30 40 0.05\n"
        "up 3 500 600\n"
        "up 1 110 210\n",
        "fingers.txt");
    ASSERT_EQ(s.error, "");
    EXPECT_EQ(session.runScript(s), 0);
    // Finger n has touch id n - 1. The drag's 0.05 s make three moves, each a third of the way: x
    // goes 16.67, 23.33, 30 and is logged as 17, 23, 30.
    EXPECT_EQ(g_seen, (std::vector<std::string>{
                          "began 0 100 200", "began 1 300 400", "ended 1 300 400", "moved 0 110 210",
                          "began 2 500 600", "began 1 10 20", "moved 1 17 27", "moved 1 23 33",
                          "moved 1 30 40", "ended 1 30 40", "ended 2 500 600", "ended 0 110 210"}));
}

}  // namespace
