#pragma once
// The wardrobe: fifteen items in each of the five categories, each drawn
// once in its own units so that the same drawing serves the list's
// thumbnail, the Rhino's and the Elephant's worn images. Cairo's
// coordinates (y down); the caller places and scales.

#include "draw.h"

namespace assetgen::wardrobe {

// Hat n (1..15): the middle of its base, where it sits on the head, at
// (0, 0); about 150 wide at the brim, rising to about y = -135.
void drawHat(cairo_t* cr, int n);
// The hat's box in its units (for fitting a thumbnail).
void hatExtent(int n, double& x0, double& y0, double& x1, double& y1);

// Glasses n (1..15): lens centres at (-half, 0) and (half, 0), lenses of
// radius r (shapes that are not round keep to about that size).
void drawGoggles(cairo_t* cr, int n, double half, double r);

// Clip-art n (1..15): a sticker inside the circle of radius r round (0, 0).
void drawClipArt(cairo_t* cr, int n, double r);

// One shoe of pair n (1..15) from the front: the middle of its sole's
// bottom at (0, 0), `w` wide; `side` -1 the left foot, 1 the right.
void drawShoe(cairo_t* cr, int n, double w, int side);
// How tall shoe n is for a width w (boots reach higher).
double shoeHeight(int n, double w);
// How far its foot's sole stands above its bottom (on wheels, on a blade).
double shoeLift(int n, double w);

// Where a garment goes on a body (y down): the neckline's middle, the
// shoulders' points, the armpits, the waist and the hem, each a height and
// a half width from the middle.
struct Torso {
    double cx;
    double neckY, neckW;
    double shoulderY, shoulderW;
    double armpitY, armpitW;
    double waistY, waistW;
    double hemY, hemW;
    // How far the neckline dips below the neck's corners, in neck widths.
    double neckDip = 0.55;
};
// Garment n (1..15) on the torso.
void drawDress(cairo_t* cr, int n, const Torso& t);

}  // namespace assetgen::wardrobe
