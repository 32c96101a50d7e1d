/*
 * Lists what can be touched in the scene that takes input, by one walk down its node tree. The
 * scene's direct children are searched first for the buttons that leave it, since the walk needs
 * them to sort each menu item into leaving or buttons. Both kinds of item, and the sprites, pass
 * the same clipping to the canvas, so every centre handed out lies on it.
 */
#include "tools/monkey/targets.h"

#include <algorithm>

#include "engine/director/director.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/screens/activity_chrome.h"
#include "game/screens/select_activity.h"
#include "game/screens/select_character.h"

namespace monkey {

namespace {

constexpr float kCanvasW = 768, kCanvasH = 1024;

// The node's content box in world space, or an empty box when it lies off
// the canvas (parked nodes stand 30000 points away).
bool worldBox(stage::Node* node, stage::Rect& out) {
    stage::Size s = node->getContentSize();
    if (s.width <= 0 || s.height <= 0) return false;
    stage::Affine m = node->nodeToWorldTransform();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (stage::Vec2 corner : {stage::Vec2(0, 0), stage::Vec2(s.width, 0), stage::Vec2(0, s.height),
                               stage::Vec2(s.width, s.height)}) {
        // Rotation or a negative scale can make any corner the extreme one, so all four are
        // measured: 100 x 50 turned a quarter gives a box 50 x 100.
        stage::Vec2 w = m.apply(corner);
        minX = std::min(minX, w.x), maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y), maxY = std::max(maxY, w.y);
    }
    minX = std::max(minX, 0.f), minY = std::max(minY, 0.f);
    maxX = std::min(maxX, kCanvasW), maxY = std::min(maxY, kCanvasH);
    // Clipping a node that is wholly outside gives a negative side, so this rejects it along with
    // slivers under 4 points. A box from x 700 to 800 is cut to 700..768, with its centre at 734.
    if (maxX - minX < 4 || maxY - minY < 4) return false;
    out = stage::Rect(minX, minY, maxX - minX, maxY - minY);
    return true;
}

// The buttons that end what the child is at: leaving an activity, or going
// back from a selection screen.
struct Ways {
    const stage::Node* out[4] = {};
    bool activity = false;

    explicit Ways(stage::Scene* scene) {
        for (stage::Node* layer : scene->getChildren()) {
            if (auto* c = dynamic_cast<ActivityChrome*>(layer)) {
                activity = true;
                const stage::Node* chrome[] = {c->nextItem, c->prevItem, c->homeItem, c->menuItem};
                std::copy(std::begin(chrome), std::end(chrome), out);
            } else if (auto* s = dynamic_cast<SelectCharacter*>(layer)) {
                out[0] = s->backItem();
            } else if (auto* s = dynamic_cast<SelectActivity*>(layer)) {
                out[0] = s->backItem();
            }
        }
    }
    // Unfilled slots are null, so without the first test a null item would match one.
    bool leaves(const stage::Node* item) const { return item && std::find(out, out + 4, item) != out + 4; }
};

void walk(stage::Node* node, bool menuEnabled, const Ways& ways, Targets& out) {
    if (!node->isVisible() || node->getOpacity() == 0) return;
    // The nearest menu decides: its flag replaces the inherited one for its subtree, and siblings
    // keep theirs.
    if (auto* menu = dynamic_cast<stage::Menu*>(node)) menuEnabled = menu->isEnabled();
    stage::Rect box;
    if (auto* item = dynamic_cast<stage::MenuItem*>(node)) {
        bool leaves = ways.leaves(item);
        if (menuEnabled && item->isEnabled() && worldBox(item, box))
            (leaves ? out.leaving : out.buttons).push_back({{box.midX(), box.midY()}, box, item->describeFile()});
        // Its images are not for holding: a hold there is a tap.
        if (leaves) return;
    } else if (dynamic_cast<stage::Sprite*>(node) && worldBox(node, box) &&
               box.size.width * box.size.height < 0.4f * kCanvasW * kCanvasH) {
        // The limit is about 314573 square points of the clipped box: 768 x 400 passes, 768 x 410
        // counts as background.
        out.grabbable.push_back({{box.midX(), box.midY()}, box, node->describeFile()});
    }
    for (stage::Node* child : node->getChildren()) walk(child, menuEnabled, ways, out);
}

}  // namespace

// The result holds no node pointers, but its points go stale once nodes move.
Targets liveTargets() {
    Targets t;
    if (stage::Scene* scene = stage::Director::instance().inputScene()) {
        Ways ways(scene);
        t.activity = ways.activity;
        walk(scene, true, ways, t);
    }
    return t;
}

std::string runningSceneName() {
    stage::Scene* s = stage::Director::instance().getRunningScene();
    return s ? s->layerName() : "";
}

std::string inputSceneName() {
    stage::Scene* s = stage::Director::instance().inputScene();
    return s ? s->layerName() : "";
}

}  // namespace monkey
