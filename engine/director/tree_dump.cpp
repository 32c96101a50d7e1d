/*
 * Flattens a node tree into one JSON array and sends the running scene's array to the trace. A
 * recursive walk adds each node before its children, so nesting survives only as the depth number
 * in the entries. Dumping works from whatever root it is given; tracing looks up the scene and
 * adds its layer name.
 */
#include "engine/director/tree_dump.h"

#include <cmath>

#include "engine/director/director.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite.h"

namespace stage {
namespace {

// Trace numbers are rounded to a hundredth so that dumps compare across runs
// without float noise.
double tidy(double v) { return std::round(v * 100.0) / 100.0; }

// All levels append to the same `out`. A node's parent is the nearest earlier entry with a depth
// one less: in depths 0, 1, 2, 1 the last entry belongs to the first.
void walk(Node* node, int depth, Json& out) {
    Json entry = Json::object();
    Vec2 world = node->convertToWorldSpaceAR(Vec2(0, 0));
    entry.set("depth", depth);
    entry.set("kind", node->kind());
    entry.set("file", node->describeFile());
    entry.set("text", node->describeText());
    entry.set("x", tidy(world.x));
    entry.set("y", tidy(world.y));
    entry.set("sx", tidy(node->getScaleX()));
    entry.set("sy", tidy(node->getScaleY()));
    entry.set("rot", tidy(node->getRotation()));
    entry.set("z", node->getZOrder());
    entry.set("tag", node->getTag());
    entry.set("visible", node->isVisible());
    entry.set("shown", node->isShown());
    entry.set("opacity", int(node->getOpacity()));
    // Nodes that aren't sprites report false, so every entry has the same keys.
    auto* sprite = dynamic_cast<Sprite*>(node);
    entry.set("flipX", sprite ? sprite->isFlipX() : false);
    entry.set("flipY", sprite ? sprite->isFlipY() : false);
    entry.set("actions", int(node->numberOfRunningActions()));
    out.push(std::move(entry));

    for (Node* child : node->getChildren()) walk(child, depth + 1, out);
}

}  // namespace

Json dumpNodeTree(Node* root) {
    Json nodes = Json::array();
    if (root) walk(root, 0, nodes);
    return nodes;
}

void traceRunningSceneTree() {
    Scene* scene = Director::instance().getRunningScene();
    if (!scene) return;
    Json fields = Json::object();
    fields.set("scene", scene->layerName());
    fields.set("nodes", dumpNodeTree(scene));
    Trace::event("tree", std::move(fields));
}

}  // namespace stage
