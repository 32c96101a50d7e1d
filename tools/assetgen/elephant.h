#pragma once
// The Elephant's images that its four scenes share (elephant_layout.h says
// where each scene puts them), and the face they are drawn with, which the
// play scene's own faces use too.

#include <vector>

#include "draw.h"
#include "images.h"

namespace assetgen {

// "Elp_Back-Lag.png", "Elp_Front-Lag.png", "Body_dressup.png",
// "Elp_phs4_Body.png", the three "Elp_*_dressup.png" faces,
// "elp_Eye_Ball.png" and the white and the yellow teeth.
std::vector<ImageSpec> elephantImages();

// The Elephant's head with its low mouth under the trunk, drawn round its
// centre (cx, cy) at scale 1, in cairo's units (y down). Head units below
// are the same, counted from the head's centre.
struct ElephantFace {
    Mood mood = Mood::Normal;
    // The eyes, brows, cheeks and trunk moved by this much on a head that
    // stays where it is, the eyes `eyeSpread` times the usual distance apart.
    double shiftX = 0, shiftY = 0, eyeSpread = 1;
    // The middle of the upper teeth (head units), which the mouth opens round.
    double teethX = -23, teethY = 115;
    // Open where teeth sprites lie under the face (each tooth cut out of it);
    // otherwise the face paints its own teeth there.
    bool teethBeneath = false;
};
void drawElephantFace(cairo_t* cr, double cx, double cy, const ElephantFace& face);

}  // namespace assetgen
