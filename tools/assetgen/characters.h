#pragma once
// The two characters. Each is drawn around its head centre at a scale
// (1 = a head about 200 units wide). The eye positions are public so that
// eye sprites drawn apart from a face land in its sockets.

#include "draw.h"

namespace assetgen {

enum class Character { Rhino, Elephant };

struct FaceGeometry {
    double eyeX;      // each eye at (±eyeX, eyeY) from the head centre
    double eyeY;
    double eyeRx, eyeRy;
    double browY;     // brows at (±eyeX, browY)
    Rgb skin;         // what closes over an eye
};
const FaceGeometry& faceOf(Character c);

struct Look {
    Mood mood = Mood::Normal;
    // Draw the eyes (open) as part of the face; false leaves plain skin where
    // the eyes go, for an eye sprite laid on top.
    bool eyes = true;
    double lookX = 0.1, lookY = 0.15;
};

// The head alone, centred on (cx, cy).
void drawHead(cairo_t* cr, Character c, double cx, double cy, double scale, const Look& look);
// Shoulders, arms and belly below a head at (cx, cy); each arm hangs or waves.
struct Arms {
    bool leftWaves = false, rightWaves = false;
};
void drawBust(cairo_t* cr, Character c, double cx, double cy, double scale, Arms arms);
// Both eyes as one sprite: eye centres at (cx ± eyeX·scale, cy); `lid` 0..1.
void drawEyePair(cairo_t* cr, Character c, double cx, double cy, double scale, double lid,
                 double lookX = 0.1, double lookY = 0.15);

}  // namespace assetgen
