#pragma once
// The running scene's node tree as a trace event: depth-first in drawing
// order, one entry per node with its kind, file, text, world position of its
// anchor in canvas points, scale, rotation, z, tag, visibility, opacity,
// flips and the number of running actions.

#include "engine/base/trace.h"

namespace stage {

class Node;

Json dumpNodeTree(Node* root);
// Writes a `tree` event for the running scene (nothing when there is none).
void traceRunningSceneTree();

}  // namespace stage
