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
    // With `eyes` false: empty white sockets instead of skin, for separate
    // eyeball sprites with lid sprites over them (drawEyeLids).
    bool sockets = false;
    // The eyes sit `eyeSpread` times the usual distance apart (a bigger
    // head whose eyes must land on given points).
    double eyeSpread = 1;
    // The head turned by this many radians (clockwise on screen) about its centre.
    double tilt = 0;
    // The Rhino's tuft of hair; off where the hairs are sprites of their own.
    bool tuft = true;
    // The Elephant's eyes, brows, mouth and trunk moved by this much (head
    // units, y down) on a head that stays where it is: a face turned a
    // little, so the eyes land on given points while the head keeps its
    // place under a hat.
    double featureShiftX = 0, featureShiftY = 0;
    // The mouth; off where the mouth is a sprite of its own (the Rhino's
    // care scene) or drawn by the caller (the Elephant's, with its trunk).
    bool mouth = true;
    // The Rhino's muzzle reaches this many head units further down (its top,
    // by the eyes, where it is), the horn standing on it half as much lower.
    double snout = 0;
    // false: the horn stays between the eyes however long the muzzle.
    bool hornOnSnout = true;
    // The Elephant's trunk; off where the caller draws one of its own
    // (drawTrunk) to go with a mouth of its own.
    bool trunk = true;
};

// Where a head goes so that its eyes land on two points of the image (left
// and right eye centres, y down), drawn at `scale`: its centre and the
// Look fields (eyeSpread, tilt) that put the eyes there.
struct HeadPlacement {
    double cx, cy, scale, eyeSpread, tilt;
};
HeadPlacement headOnEyes(Character c, double leftX, double leftY, double rightX, double rightY,
                         double scale);
// A point given in the head's own units (scale 1, y down, from the head
// centre) where it lands in the image.
void headPoint(const HeadPlacement& p, double hx, double hy, double& x, double& y);

// The head alone, centred on (cx, cy).
void drawHead(cairo_t* cr, Character c, double cx, double cy, double scale, const Look& look);
// Strokes the current path as the Elephant's trunk, `width` thick, with its
// outline and the shade along its lower side, in the caller's units; the
// path is cleared.
void drawTrunk(cairo_t* cr, double width, double lineWidth);

// Shoulders, arms and belly below a head at (cx, cy); each arm hangs or waves.
struct Arms {
    bool leftWaves = false, rightWaves = false;
};
void drawBust(cairo_t* cr, Character c, double cx, double cy, double scale, Arms arms);
// The whole body standing under a head at (cx, cy): the bust's shoulders,
// belly and arms, with the body going on `below` head units further down
// (into a tub, say) and the hands hanging low. The body's middle sits
// `lean` head units right of the head.
struct Standing {
    double below = 120;
    double lean = 0;
};
void drawStandingBody(cairo_t* cr, Character c, double cx, double cy, double scale, Standing pose);
// The outline of drawStandingBody's body without the arms (for clipping
// dirt or lather to the body), as the current path.
void standingBodyPath(cairo_t* cr, Character c, double cx, double cy, double scale, Standing pose);
// One lock of a tuft (the Rhino's unless another colour is given): from its
// root at (x, y) up, `length` long, leaning `angle` radians to the right.
void drawHairLock(cairo_t* cr, double x, double y, double length, double width, double angle,
                  Rgb colour = pal::rhinoTuft);
// The lids over both eyes of a face drawn with sockets: transparent inside
// the socket (the eyeball shows), a rim of skin around it that hides an
// eyeball looking far off, the lid closed to `lid` (0..1) and the outline.
// The rim reaches this far past the socket (design units): a little above,
// where the brows are near, more at the sides and below.
struct LidRim {
    double side = 5, top = 2, bottom = 7;
};
// With `face`, the rim and the closing lid are that face itself drawn again
// there (for lids over faces with features close round the eyes: the
// Rhino's horn), else plain skin with the head's sheen.
void drawEyeLids(cairo_t* cr, Character c, const HeadPlacement& head, double lid, LidRim rim = {},
                 const Look* face = nullptr);
// The selection screen's blink sprites ("rhn_eye-%d_select_screen.png",
// "elp_eye-%d_select_screen.png"), which the activity scenes lay over
// their own eyeballs too, so a face drawn for them takes these: the eyes
// this many times the usual distance apart (the Rhino's closer, where its
// care scene rests the eyeballs), and the rim of skin round each socket.
double selectionEyeSpread(Character c);
LidRim selectionLidRim(Character c);
// The eyeball sprite's radius for a head at `scale`.
double eyeballRadius(Character c, double scale);
// Both eyes as one sprite: eye centres at (cx ± eyeX·scale, cy); `lid` 0..1.
void drawEyePair(cairo_t* cr, Character c, double cx, double cy, double scale, double lid,
                 double lookX = 0.1, double lookY = 0.15);

}  // namespace assetgen
