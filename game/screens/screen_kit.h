#pragma once
// Small pieces every screen uses: the scene and layer factories of the
// scene lifecycle, scaling to the design scale, and the select click.

#include "engine/render/scene_pictures.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace splishmoor {

inline constexpr const char* kSelectSound = "Object Select.m4a";

// A new layer of class L, initialised and autoreleased; null if init fails.
template <class L>
L* createLayer() {
    auto layer = stage::make<L>();
    if (!layer->init()) return nullptr;
    return layer.handToPool();
}

// A new scene holding a new layer of class L. The pictures its build asks
// for are noted as the scene's, and the scenes it can lead to are named, so
// their pictures are read ahead once it runs.
template <class L>
stage::Scene* sceneWithLayer() {
    stage::ScenePictures& pictures = stage::ScenePictures::instance();
    pictures.beginBuild();
    stage::Scene* scene = stage::Scene::create();
    L* layer = L::create();
    if (layer) scene->addChild(layer);
    pictures.endBuild(layer ? layer->kind() : "");
    if (layer) pictures.expect(layer->kind(), layer->nextScenes());
    return scene;
}

// x-scale W / 768 and y-scale H / 1024, times factor.
void scaleToDesign(stage::Node* node, float factor = 1.f);
// Both scales the uniform design scale, times factor.
void scaleToUniformDesign(stage::Node* node, float factor = 1.f);

// Plays "Object Select.m4a" when sound is on; returns the effect id (0 if not).
unsigned int clickIfSoundOn();

}  // namespace splishmoor
