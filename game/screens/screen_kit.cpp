/*
 * Stateless helpers for the screens: two overwrite a node's scale from the current design scale,
 * and one plays the select click only while mainbgsound and tempsound are both 1.
 */
#include "game/screens/screen_kit.h"

#include "game/app/design_space.h"
#include "game/app/globals.h"
#include "game/toolkit/mox_sound.h"

namespace splishmoor {

void scaleToDesign(stage::Node* node, float factor) {
    if (!node) return;
    stage::Vec2 s = designScale();
    node->setScaleX(s.x * factor);
    node->setScaleY(s.y * factor);
}

void scaleToUniformDesign(stage::Node* node, float factor) {
    if (node) node->setScale(uniformDesignScale() * factor);
}

unsigned int clickIfSoundOn() {
    if (mainbgsound == 1 && tempsound == 1) return MoxSound::playEffect(kSelectSound);
    return 0;
}

}  // namespace splishmoor
