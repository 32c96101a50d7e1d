#pragma once
// The Elephant's bath, phase 1 of its chain: the bath of BathScene with the
// Elephant's look and its few steps of its own. Its face turns happy under
// the shower, its eyes close there, its hair lies under its face, and it has
// no dirt to wash off.

#include "engine/scene/scene.h"
#include "game/activities/bath/bath_scene.h"

class ElpBathView : public BathScene {
public:
    static stage::Scene* scene();
    static ElpBathView* create();
    ElpBathView();
    bool init() override { return initBath(); }
    const char* kind() const override { return "ElpBathView"; }

    // The Elephant as the bath shows it.
    static bath::BathLook elephantLook();

protected:
    // Leaving, this scene clicks first and then stops its sounds.
    bool clicksBeforeStopping() const override { return true; }

    void resetHead() override;
    void showerOverHead() override;
    void showerReleased() override;
    void hairCut() override;
    void toolLiftedAway() override;
    void eyesTouchBegan() override;
    void eyelidsMoved() override;
    void eyesTouchEnded() override;

private:
    // The eyes against the lather, in the order of the 70 sprites: open at
    // the first one that shows; before it, shut (and, on a touch that
    // begins, the scene paused) for each one that is hidden.
    void eyesByLather(bool pause);
};
