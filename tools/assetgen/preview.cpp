/*
 * Composes stills of the game's screens from the images of a finished pack, so that positions,
 * layers and fits can be judged by eye. writePreviews runs everything: it shares one Composer,
 * which loads and caches the pack's images, among scene functions that each draw onto a fresh
 * canvas, and screen or detail writes the canvas as a PNG. Scenes work in design units with y up,
 * and the flip to cairo's y down happens inside the drawing helpers. The bath scenes are driven by
 * a BathShot holding one moment's state, and particles draws repeatable stills of particle
 * systems. A contact sheet and a board of moods close the run.
 */
#include "preview.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "bath_layout.h"
#include "characters.h"
#include "draw.h"
#include "images.h"
#include "particles.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {
// The canvas and the design space have the same size, so one design unit is one pixel and turning
// y over is just kH - y.
constexpr double kW = 768, kH = 1024;
constexpr double kPi = 3.14159265358979323846;

// Loads images by file name from one pack folder and draws them at design points. It owns each
// surface it has loaded and frees them in its destructor, so it is handed on by reference and has
// to outlive the pointers that image gives out.
class Composer {
public:
    explicit Composer(std::string pack) : pack_(std::move(pack)) {}
    ~Composer() {
        // Names that could not be read are held as null, which cairo_surface_destroy ignores.
        for (auto& [k, s] : images_) cairo_surface_destroy(s);
    }

    // Returns a borrowed surface, or null if the file cannot be read; callers must not destroy it.
    cairo_surface_t* image(const std::string& name) {
        auto it = images_.find(name);
        if (it != images_.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((fs::path(pack_) / name).c_str());
        // Cairo reports a failed load through the status of a surface object, not through a null
        // pointer, so the status has to be asked for before the surface is used.
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "preview: cannot read %s\n", name.c_str());
            cairo_surface_destroy(s);
            s = nullptr;
        }
        // Failures are cached too, so a missing image is looked for and reported once, however
        // many scenes draw it.
        images_[name] = s;
        return s;
    }
    // Draws `name` centred on the design point (x, y), y up; returns its size.
    std::pair<double, double> place(cairo_t* cr, const std::string& name, double x, double y,
                                    double alpha = 1) {
        cairo_surface_t* s = image(name);
        // A missing image draws nothing and reports a size of zero, so the rest of the scene still
        // appears.
        if (!s) return {0, 0};
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // Cairo wants the top left corner with y down. An image of 100 by 40 at (384, 300) gets
        // its left edge at 384 - 50 = 334 and its top at 1024 - 300 - 20 = 704.
        cairo_set_source_surface(cr, s, x - w / 2, (kH - y) - h / 2);
        cairo_paint_with_alpha(cr, alpha);
        return {w, h};
    }
    // A child at (cx, cy) in the node space of a parent image centred on (x, y).
    void placeChild(cairo_t* cr, const std::string& parent, double x, double y, const std::string& name,
                    double cx, double cy) {
        // The parent is loaded only for its size and is not drawn here; the caller places it first
        // so that the child lies on top.
        cairo_surface_t* p = image(parent);
        if (!p) return;
        double w = cairo_image_surface_get_width(p), h = cairo_image_surface_get_height(p);
        // The parent's lower left corner is the child's origin. With a parent of 400 by 300 at
        // (390, 705) the corner is (190, 555), so a child at (260, 343) is centred on (450, 898).
        place(cr, name, x - w / 2 + cx, y - h / 2 + cy);
    }
    // Like place, turned `rotation` degrees clockwise about its centre,
    // mirrored and scaled; `anchorLowerLeft` puts its lower-left corner on
    // the point instead of its centre.
    void placeTurned(cairo_t* cr, const std::string& name, double x, double y, double rotation,
                     bool flipX = false, double alpha = 1, double scale = 1, bool anchorLowerLeft = false,
                     bool flipY = false) {
        cairo_surface_t* s = image(name);
        if (!s) return;
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_save(cr);
        // Origin first, then turn, then scale: cairo applies the last call to the image first, so
        // the image is mirrored along its own axes and turned afterwards. Another order would
        // mirror the turn as well.
        cairo_translate(cr, x, kH - y);
        // Positive angles turn clockwise when y points down, so the degrees need no change of
        // sign.
        cairo_rotate(cr, rotation * kPi / 180);
        cairo_scale(cr, flipX ? -scale : scale, flipY ? -scale : scale);
        // The image's rows run downwards, so starting them h above the origin puts the lower left
        // corner on the point; otherwise half the width and height centre it.
        if (anchorLowerLeft)
            cairo_set_source_surface(cr, s, 0, -h);
        else
            cairo_set_source_surface(cr, s, -w / 2, -h / 2);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
    }
    // The image multiplied by a colour (as a particle's tint), centred on
    // the screen point (x, y down), `size` across, turned and faded.
    void placeParticle(cairo_t* cr, const std::string& name, double x, double y, double size, double rotation,
                     double r, double g, double b, double a) {
        cairo_surface_t* s = image(name);
        // A size of zero must not reach cairo_scale, which would put the context into an error
        // state and stop all later drawing on it.
        if (!s || size <= 0 || a <= 0) return;
        int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // The tint is made on a scratch surface, because the cached image is shared by all
        // particles and scenes and must keep its colours.
        cairo_surface_t* t = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* tc = cairo_create(t);
        cairo_set_source_surface(tc, s, 0, 0);
        cairo_paint(tc);
        // Multiplying by an opaque colour tints the image but also fills its transparent parts
        // with that colour, so the next step has to cut the shape out again.
        cairo_set_operator(tc, CAIRO_OPERATOR_MULTIPLY);
        cairo_set_source_rgb(tc, r, g, b);
        cairo_paint(tc);
        // Keeps what has been drawn only as far as the original image is opaque there, which
        // brings back its outline and soft edges.
        cairo_set_operator(tc, CAIRO_OPERATOR_DEST_IN);
        cairo_set_source_surface(tc, s, 0, 0);
        cairo_paint(tc);
        cairo_destroy(tc);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_rotate(cr, rotation * kPi / 180);
        // Both sides are scaled to `size`, so an image that isn't square is drawn as if it were. A
        // sprite 64 across at size 38 is scaled by about 0.59.
        cairo_scale(cr, size / w, size / h);
        cairo_set_source_surface(cr, t, -w / 2.0, -h / 2.0);
        cairo_paint_with_alpha(cr, a);
        cairo_restore(cr);
        // The restore above has put the earlier source back, so this gives up the last hold on the
        // scratch surface; without it each particle would leave one behind.
        cairo_surface_destroy(t);
    }
    // The image as a black mask at `alpha` (a menu tinted black).
    void placeTinted(cairo_t* cr, const std::string& name, double x, double y, double alpha) {
        cairo_surface_t* s = image(name);
        if (!s) return;
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha);
        // Only the image's alpha is used, as a stencil for the black set above; its own colours
        // play no part.
        cairo_mask_surface(cr, s, x - w / 2, (kH - y) - h / 2);
    }

private:
    std::string pack_;
    // Surfaces by file name; null stands for a file that could not be read.
    std::map<std::string, cairo_surface_t*> images_;
};

void label(cairo_t* cr, const std::string& s, double x, double y, double size) {
    // The text helper takes y down, so the design y is turned over here as it is for images.
    text(cr, s, x, kH - y, {.size = size, .fill = pal::white, .outline = 0, .shadow = false});
}

void title(Composer& c, cairo_t* cr) {
    c.place(cr, "bg_main_screen.png", 384, 512);
    c.place(cr, "bg-front_main_screen.png", 384, 512);
    c.place(cr, "splishmoor.png", 395, 595);
    c.place(cr, "play_main_screen.png", 390, 292);
    c.place(cr, "more_main_screen.png", 638, 225);
    for (int n = 1; n <= 4; ++n)
        c.place(cr, "instrument" + std::to_string(n) + ".png", 230 + 35 * (n - 1), 130);
    // Comes after the row of instruments, whose centres run from 230 to 335 in steps of 35.
    c.place(cr, "sound-on_main_screen.png", 145, 115);
}

void selectCharacter(Composer& c, cairo_t* cr, int eyeFrame) {
    c.place(cr, "bg_select_screen.png", 384, 512);
    c.place(cr, "back_select_character.png", 700, 900);
    c.place(cr, "rhino_select_screen.png", 390, 705);
    // The Rhino's eye frame is held at 5 while the Elephant's is used as given, so a call with 6
    // would show frame 5 on the one and frame 6 on the other.
    c.placeChild(cr, "rhino_select_screen.png", 390, 705,
                 "rhn_eye-" + std::to_string(std::min(eyeFrame, 5)) + "_select_screen.png", 260, 343);
    c.place(cr, "elephant_select_screen.png", 390, 235);
    c.placeChild(cr, "elephant_select_screen.png", 390, 235,
                 "elp_eye-" + std::to_string(eyeFrame) + "_select_screen.png", 273, 350);
}

void selectActivity(Composer& c, cairo_t* cr) {
    c.place(cr, "bg_select_activity.png", 384, 512);
    c.place(cr, "back_select_activity.png", 680, 900);
    c.place(cr, "bath_select_activity.png", 205, 650);
    c.place(cr, "care_select_activity.png", 570, 650);
    c.place(cr, "dress-up_select_activity.png", 205, 265);
    c.place(cr, "play-area_select_activity.png", 565, 265);
}

void chromeOpen(Composer& c, cairo_t* cr) {
    c.place(cr, "bg_main_screen.png", 384, 512);
    c.place(cr, "next_Screen.png", 700, 850);
    c.place(cr, "privios_Screen.png", 700, 720);
    c.place(cr, "sound-on.png", 100, 710);
    c.place(cr, "MenuSelectCharacter.png", 240, 850);
    c.place(cr, "HomeMainScreen.png", 370, 850);
    c.place(cr, "setting.png", 100, 850);
    // The other states, for comparison, low on the screen.
    c.place(cr, "sound-off.png", 100, 300);
    c.place(cr, "sound-off_main_screen.png", 260, 300);
}

void alert(Composer& c, cairo_t* cr) {
    title(c, cr);
    // Alert at the centre; its menu at the default position (the centre
    // again, in the alert's space); the button at the centre inside that.
    c.placeTinted(cr, "Background1.png", 384 + 384 + 384, 512 + 512 + 512, 150.0 / 255);
    // The size returned by place sets the text and buttons from the body's own edges, so they
    // follow if the image changes size.
    auto [bw, bh] = c.place(cr, "alert_body.png", 384, 512);
    double bx = 384 - bw / 2, by = 512 - bh / 2;  // body origin, y up
    cairo_surface_t* b1 = c.image("alert_button1.png");
    double w1 = cairo_image_surface_get_width(b1), h1 = cairo_image_surface_get_height(b1);
    // Both buttons are laid out with the first one's width, with a gap of 7 between them.
    double rowW = w1 * 2 + 7;
    // Puts the buttons' lower edge 16 above the lower edge of the body.
    double my = by + h1 / 2 + 16;
    // Centres the pair on the body. Buttons 150 wide make a row of 307, so their centres fall at
    // 305.5 and 462.5, equally far from 384.
    double x1 = bx + bw / 2 - rowW / 2 + w1 / 2, x2 = x1 + w1 + 7;
    c.place(cr, "alert_button1.png", x1, my, 180.0 / 255);
    c.place(cr, "alert_button2_down.png", x2, my, 180.0 / 255);
    label(cr, "New Game!", bx + bw / 2, by + bh - 40, 35);
    label(cr, "Would you like to try", bx + bw / 2, by + bh - 112, 30);
    label(cr, "another splashy game?", bx + bw / 2, by + bh - 148, 30);
    // The half sizes cancel out: the captions sit 10 above the buttons' centres, "Yes" 10 to the
    // left and "No" 10 to the right.
    label(cr, "Yes", x1 - w1 / 2 + w1 / 2 - 10, my - h1 / 2 + h1 / 2 + 10, 40);
    label(cr, "No", x2 - w1 / 2 + w1 / 2 + 10, my - h1 / 2 + h1 / 2 + 10, 40);
}

// Lays out every PNG the pack's manifest names, six to a row, each with its name and size. An
// unreadable image leaves its cell empty, as the cell comes from the position in the list.
bool sheet(Composer& c, const std::string& pack, const std::string& out) {
    std::vector<std::string> names;
    std::ifstream m(fs::path(pack) / "manifest.txt");
    for (std::string line; std::getline(m, line);)
        if (line.size() > 4 && line.substr(line.size() - 4) == ".png") names.push_back(line);
    const int cell = 190, cols = 6;
    // Rounds up to whole rows: 12 names give 17 / 6 = 2 rows, 13 give 18 / 6 = 3.
    int rows = int(names.size() + cols - 1) / cols;
    Canvas canvas(cols * cell, rows * cell);
    cairo_t* cr = canvas.cr();
    // A chequered ground shows which parts of an image are transparent; both of its colours would
    // have to be in the image to hide an edge.
    for (int y = 0; y < rows * cell; y += 16)
        for (int x = 0; x < cols * cell; x += 16) {
            cairo_rectangle(cr, x, y, 16, 16);
            setColor(cr, ((x + y) / 16) % 2 ? pal::mist : pal::stone.lighter(0.5));
            cairo_fill(cr);
        }
    for (size_t i = 0; i < names.size(); ++i) {
        cairo_surface_t* s = c.image(names[i]);
        if (!s) continue;
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        // Shrinks to fit but never enlarges, keeping 36 of the height for margin and caption. A
        // background of 768 by 1024 is limited by its height: 154 / 1024 is about 0.15, so it is
        // drawn 115.5 by 154.
        double k = std::min(1.0, std::min((cell - 16) / w, (cell - 36) / h));
        double x0 = (i % cols) * cell, y0 = (i / cols) * cell;
        cairo_save(cr);
        cairo_translate(cr, x0 + (cell - w * k) / 2, y0 + 6 + (cell - 36 - h * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        char cap[160];
        // snprintf cuts a very long name short instead of writing past the buffer.
        std::snprintf(cap, sizeof cap, "%s %dx%d", names[i].c_str(), int(w), int(h));
        text(cr, cap, x0 + cell / 2.0, y0 + cell - 14, {.size = 10, .fill = pal::ink, .outline = 0,
                                                         .shadow = false});
    }
    return canvas.writePng((fs::path(out) / "sheet.png").string());
}

// Both characters in every mood, with the sockets-and-eyeballs form below:
// the faces the scenes will build on.
bool moods(const std::string& out) {
    const Mood all[] = {Mood::Sad, Mood::Normal, Mood::Happy, Mood::Closed};
    const char* names[] = {"sad", "normal", "happy", "closed"};
    Canvas canvas{4 * 260, 3 * 280};
    cairo_t* cr = canvas.cr();
    cairo_rectangle(cr, 0, 0, canvas.width(), canvas.height());
    setColor(cr, pal::cream);
    cairo_fill(cr);
    for (int i = 0; i < 4; ++i) {
        double x = 130 + 260 * i;
        drawHead(cr, Character::Rhino, x, 140, 0.95, {.mood = all[i]});
        drawHead(cr, Character::Elephant, x, 420, 0.8, {.mood = all[i]});
        text(cr, names[i], x, 262, {.size = 24, .fill = pal::ink, .outline = 0, .shadow = false});
        // Empty sockets with the eyeballs laid on as separate sprites would be.
        Character who = i % 2 ? Character::Elephant : Character::Rhino;
        // The geometry is in the head's own units, so every measure taken from it below is
        // multiplied by 0.8, the scale the head is drawn at. Change one and the eyes leave the
        // face.
        const FaceGeometry& g = faceOf(who);
        double hy = 700;
        drawHead(cr, who, x, hy, 0.8, {.mood = Mood::Normal, .eyes = false});
        for (int side : {-1, 1}) {
            double ex = x + side * g.eyeX * 0.8, ey = hy + g.eyeY * 0.8;
            eye(cr, ex, ey, {.rx = g.eyeRx * 0.8, .ry = g.eyeRy * 0.8, .skin = g.skin, .pupil = false});
            // The shift runs over the four columns as -4.5, -1.5, 1.5 and 4.5, so the eyeballs are
            // seen at several places within their sockets.
            eyeball(cr, ex + (i - 1.5) * 3, ey + 2, g.eyeRx * 0.8 * 0.6);
        }
    }
    return canvas.writePng((fs::path(out) / "moods.png").string());
}

// --- the bath ------------------------------------------------------------------------

const ParticleDef* particleDef(const std::string& name) {
    // Built on the first call and kept until the program ends, which is why the pointers returned
    // into it stay valid.
    static const std::vector<ParticleDef> defs = particleFiles();
    for (const ParticleDef& d : defs)
        if (d.name == name) return &d;
    std::fprintf(stderr, "preview: no particle file %s\n", name.c_str());
    return nullptr;
}

// A still of a particle system that has run long enough to be full: one
// particle of each age, each from its own draw of the file's variances,
// moved as the engine moves gravity-mode particles. The system is at the
// design point (x, y), turned `rotation` degrees clockwise.
void particles(Composer& c, cairo_t* cr, const std::string& file, double x, double y, double rotation,
               unsigned seed) {
    const ParticleDef* d = particleDef(file);
    if (!d) return;
    // A small generator giving values from -1 to 1, by which each variance is multiplied. It works
    // on the function's own copy of the seed, so the same seed gives the same picture on every
    // run. Adding, removing or moving a draw changes all the particles after it.
    auto rnd = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xffff) / 65535.0 * 2 - 1;
    };
    // With a turn of 90, cs is 0 and sn is 1, so an offset straight up (0, 1) comes out as (1, 0),
    // to the right. The turn acts on the finished offset, so gravity's share is turned too.
    double cs = std::cos(rotation * kPi / 180), sn = std::sin(rotation * kPi / 180);
    for (int i = 0; i < d->maxParticles; ++i) {
        double life = d->lifespan + d->lifespanVariance * rnd();
        // Spreads the ages evenly, oldest first, so younger particles are drawn over older ones.
        // With 36 particles and a life of 0.7 the first is about 0.69 old and the last about 0.01.
        double age = life * (d->maxParticles - i - 0.5) / d->maxParticles;
        double a = (d->angle + d->angleVariance * rnd()) * kPi / 180;
        double v = d->speed + d->speedVariance * rnd();
        // Starting offset plus speed times age plus half of gravity times age squared. At speed
        // 240 straight up, gravity -380 and age 0.5, the height gained is 120 - 47.5 = 72.5.
        double px = d->sourceVarianceX * rnd() + std::cos(a) * v * age + 0.5 * d->gravityX * age * age;
        double py = d->sourceVarianceY * rnd() + std::sin(a) * v * age + 0.5 * d->gravityY * age * age;
        // The share of life used up, from 0 to 1, which drives size, spin and colour; the test
        // avoids dividing by zero when the variance eats up the whole life.
        double k = life > 0 ? age / life : 1;
        double size0 = d->startSize + d->startSizeVariance * rnd();
        double size1 = d->finishSize + d->finishSizeVariance * rnd();
        double spin0 = d->rotationStart + d->rotationStartVariance * rnd();
        double spin1 = d->rotationEnd + d->rotationEndVariance * rnd();
        // Draws both end colours with their variances, channel by channel, then mixes them by the
        // particle's share of life. The braces fix the order of the draws from left to right,
        // which keeps the picture repeatable.
        auto lerpColor = [&](const ParticleColor& s, const ParticleColor& sv, const ParticleColor& f,
                             const ParticleColor& fv) {
            ParticleColor from{s.r + sv.r * rnd(), s.g + sv.g * rnd(), s.b + sv.b * rnd(), s.a + sv.a * rnd()};
            ParticleColor to{f.r + fv.r * rnd(), f.g + fv.g * rnd(), f.b + fv.b * rnd(), f.a + fv.a * rnd()};
            return ParticleColor{from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k,
                                 from.b + (to.b - from.b) * k, from.a + (to.a - from.a) * k};
        };
        ParticleColor col = lerpColor(d->startColor, d->startColorVariance, d->finishColor, d->finishColorVariance);
        // A particle with no life is dropped only after all its draws, so each particle uses up
        // the same number and the ones after it do not change.
        if (life <= 0) continue;
        // Clockwise turn in a y-up space.
        double wx = x + px * cs + py * sn, wy = y - px * sn + py * cs;
        // placeParticle takes y down, hence kH - wy. The colours are clamped because a base plus
        // its variance can leave the range 0 to 1.
        c.placeParticle(cr, d->texture, wx, kH - wy, size0 + (size1 - size0) * k,
                        rotation + spin0 + (spin1 - spin0) * k, std::clamp(col.r, 0.0, 1.0),
                        std::clamp(col.g, 0.0, 1.0), std::clamp(col.b, 0.0, 1.0), std::clamp(col.a, 0.0, 1.0));
    }
}

// A sprite placed by the scene: image, position (design, y up), turn
// (degrees clockwise), mirror.
struct Sprite {
    std::string image;
    bath::Point at;
    double rotation = 0;
    bool flipX = false;
    // bathScene passes on flipX alone; this one is read where the tool poses are drawn beside the
    // shelf pages.
    bool flipY = false;
};

// One moment of the Rhino's bath: what shows and where, following the
// scene's node tree and its drawing order.
struct BathShot {
    std::string face = "SAD_FACE.png";
    double dirt = 1;  // the dirt mask's opacity
    // Centres of the lather sprites, all drawn at latherAlpha.
    std::vector<bath::Point> lather;
    double latherAlpha = 1;
    bool drops = false;
    int lids = 1;
    bool finger = false;  // the eyes follow a finger at `fingerAt`
    bath::Point fingerAt{0, 0};
    // Hairs go in order from the first: 0 shows all six, 2 shows the third to the sixth, 6 shows
    // none.
    int hairsCut = 0;
    // Added to the turn of the hair layer itself, so 0 means lying as the layer does.
    double hairRotation = 0;
    int hairFrame = 1;
    // The stream needs tapRunning, the water in the tub needs filled, and the splash needs both.
    bool tapRunning = false, filled = false;
    int waterFrame = 1, streamFrame = 1, splashFrame = 1;
    // Particle files run at the tub's one emitter point, drawn in this order.
    std::vector<std::string> tubSystems;
    std::string falling;
    bath::Point fallingAt{0, 0};
    bath::Point shower = {bath::kShower.x, bath::kShower.y};
    bool spray = false;
    bath::Point sprayAt = bath::kShowerSpray;
    // Counts from 1 to 3 and picks an entry of the page table directly, so no other value may be
    // used.
    int page = 1;
    // Has to be spelt exactly like the slot's image name, since that comparison is what takes the
    // tool off the shelf; empty means nothing is held.
    std::string heldTool;  // an image lifted off the page, drawn as `held`
    Sprite held;
    std::vector<Sprite> swimming;  // toys in the tub, under its front
    bool toyIcon = true;
    std::string toyIconImage = "TOYS1.png";
    bool hint = false;
    bath::Point hintAt{0, 0};
    double hintRotation = 0;
};

// Draws one moment from back to front, so the order of the calls is the layering: the tub's back,
// the body and all that lies on it, the water, then the tub's front over them, and the buttons
// last.
void bathScene(Composer& c, cairo_t* cr, const BathShot& s) {
    using namespace bath;
    auto num = [](const char* pattern, int n) {
        char buf[64];
        std::snprintf(buf, sizeof buf, pattern, n);
        return std::string(buf);
    };
    c.place(cr, "Phase1_BG.png", kBackground.x, kBackground.y);
    c.place(cr, "PHASE1_SHELF.png", kShelf.x, kShelf.y);
    c.place(cr, "TUB-1.png", kTub.x, kTub.y);
    if (s.tapRunning) c.place(cr, num("water_anim%d.png", s.streamFrame), kTapStream.x, kTapStream.y);
    if (s.tapRunning && s.filled) c.place(cr, num("water_punching%d.png", s.splashFrame), kTapSplash.x, kTapSplash.y);
    // The body layer: limbs, head (face, eyeballs, lids, hairs, drops), dirt, lather.
    c.place(cr, "PHASE1_BODY.png", kBody.x, kBody.y);
    c.place(cr, s.face, kFace.x, kFace.y);
    for (Point rest : {kLeftEye, kRightEye}) {
        Point at = rest;
        // Each eye moves 3 % of the way to the finger, so a finger 100 units to the right shifts
        // it by 3.
        if (s.finger) at = {rest.x + 0.03 * (s.fingerAt.x - rest.x), rest.y + 0.03 * (s.fingerAt.y - rest.y)};
        c.place(cr, "Rhinoeyeball.png", at.x, at.y);
    }
    c.place(cr, num("EYE%d.png", s.lids), kEyeLids.x, kEyeLids.y);
    double lr = kHairLayerRotation * kPi / 180;
    // The middle of the hair layer, about which the layer is turned; the offsets below are
    // measured from it.
    double mx = kHairLayer.x + kHairLayerW / 2, my = kHairLayer.y + kHairLayerH / 2;
    for (int k = s.hairsCut + 1; k <= 6; ++k) {
        // Hairs stand 15 apart along the layer, from 10 for the first to 85 for the sixth. Their
        // offset from the middle is turned clockwise with the layer, so the row tilts as a whole.
        double dx = 10 + 15 * (k - 1) - kHairLayerW / 2, dy = 20 - kHairLayerH / 2;
        double x = mx + dx * std::cos(lr) + dy * std::sin(lr), y = my - dx * std::sin(lr) + dy * std::cos(lr);
        c.placeTurned(cr, num("Hair%d.png", s.hairFrame), x, y, kHairLayerRotation + s.hairRotation);
    }
    if (s.drops) c.placeTurned(cr, "drops.png", kDropsOnHead.x, kDropsOnHead.y, 0, false, 1, kDropsScale, true);
    if (s.dirt > 0) c.place(cr, "DIRTY-MASK.png", kDirt.x, kDirt.y, s.dirt);
    for (Point p : s.lather) c.place(cr, "soap_bubble.png", p.x, p.y, s.latherAlpha);
    if (s.filled) c.place(cr, num("water%d.png", s.waterFrame), kTubWater.x, kTubWater.y);
    // Each system gets its own seed, counting up from 5; with a shared one, files with like
    // settings would put their particles in the same places.
    unsigned seed = 5;
    for (const std::string& sys : s.tubSystems) particles(c, cr, sys, kTubParticles.x, kTubParticles.y, 0, seed++);
    // Turned half round, so particles that the file sends up come down from the pouring tool.
    if (!s.falling.empty()) particles(c, cr, s.falling, s.fallingAt.x, s.fallingAt.y, 180, 77);
    c.place(cr, "SHOWER.png", s.shower.x, s.shower.y);
    if (s.spray) particles(c, cr, "WaterShower.plist", s.sprayAt.x, s.sprayAt.y, 0, 91);
    c.place(cr, "SHELF_DUMMY.png", kMat.x, kMat.y);
    c.place(cr, "tab-1.png", kTapButton.x, kTapButton.y);
    for (const Sprite& t : s.swimming) c.placeTurned(cr, t.image, t.at.x, t.at.y, t.rotation, t.flipX);
    // Covers the lower part of the body, the water and the swimming toys, which therefore have to
    // be drawn before it.
    c.place(cr, "TUB-2.png", kTub.x, kTub.y);
    // The shelf strip at rest on its page.
    struct Slot {
        const char* image;
        Point at;
    };
    const std::vector<Slot> pages[] = {
        {{"Soap.png", kSoapAt}, {"shempoo_button.png", kShampooAt}, {"Dryer.1.png", kDryerAt}},
        {{"Comb.png", kCombAt}, {"Treemar.png", kTrimmerAt}, {"Bubble-Bottel Butten.png", kBubbleBottleAt}},
        {{"Bowl1.png", kBowlAt}},
    };
    for (const Slot& slot : pages[s.page - 1])
        if (s.heldTool != slot.image) c.place(cr, slot.image, slot.at.x, slot.at.y);
    if (s.page == 3 && s.toyIcon) c.place(cr, s.toyIconImage, kToyAt.x, kToyAt.y);
    // heldTool decides whether a tool is shown, but the image, place and turn come from `held`, so
    // a shot has to set both.
    if (!s.heldTool.empty()) c.placeTurned(cr, s.held.image, s.held.at.x, s.held.at.y, s.held.rotation, s.held.flipX);
    if (s.hint) c.placeTurned(cr, "indication_hand.png", s.hintAt.x, s.hintAt.y, s.hintRotation);
    c.place(cr, "setting.png", kSettingsButton.x, kSettingsButton.y);
    c.place(cr, "next_Screen.png", kNextButton.x, kNextButton.y);
    c.place(cr, "privios_Screen.png", kPrevButton.x, kPrevButton.y);
}

// Lather sprites where a soaping finger went: the grid places it passed.
std::vector<bath::Point> soapedLather() {
    std::vector<bath::Point> p;
    // One row of four at the top, then four rows of five: 24 sprites in all.
    for (double x : {320.0, 370.0, 420.0, 470.0}) p.push_back({x, 540});
    for (double y : {500.0, 460.0, 420.0, 380.0})
        for (double x : {300.0, 350.0, 400.0, 450.0, 500.0}) p.push_back({x, y});
    return p;
}

std::vector<BathShot> bathShots() {
    using namespace bath;
    std::vector<BathShot> shots;
    // Arrival: sad and muddy, the hand pointing at the tap.
    BathShot arrival;
    arrival.hint = true;
    arrival.hintAt = {250, 180};
    arrival.hintRotation = 90;
    shots.push_back(arrival);
    // Soaped: lather over the body, the soap still in hand.
    BathShot soaped;
    soaped.face = "NORMAL-MOUTH-CLOSE_FACE.png";
    soaped.lather = soapedLather();
    soaped.finger = true;
    soaped.fingerAt = {470, 400};
    soaped.heldTool = "Soap.png";
    soaped.held = {"Soap.png", {470, 400}};
    shots.push_back(soaped);
    // Rinsed: the shower over the body (grabbed at (415, 900)), lather and dirt fading.
    BathShot rinsed;
    rinsed.face = "SMILE_FACE.png";
    rinsed.dirt = 0.45;
    rinsed.lather = soapedLather();
    rinsed.latherAlpha = 0.4;
    rinsed.finger = true;
    rinsed.fingerAt = {400, 660};
    // The finger has gone from y 900 to 660, so the shower hangs 240 below its rest and its centre
    // stays 100 to the right of the finger.
    rinsed.shower = {400 + 100, kShower.y - 900 + 660};
    rinsed.spray = true;
    // Works out to the spray's rest height less 245: the 240 the shower has moved and 5 more. It
    // must follow the finger as the shower does, or the water parts from it.
    rinsed.sprayAt = {400 - 25, 660 - (900 - kShowerSpray.y + 5)};
    shots.push_back(rinsed);
    // The tub filled, bubbles of all three colours, the bowl pouring from the left.
    BathShot tub;
    tub.face = "NORMAL_FACE.png";
    tub.dirt = 0;
    tub.filled = true;
    tub.tubSystems = {"GREENBUBBLE_TUB.plist", "PINKBUBBLE_TUB.plist", "BLUEBUBBLE_TUB.plist",
                      "BLUEFLOWER_TUB.plist", "GREENFLOWER_TUB.plist"};
    tub.falling = "PinkFlower.plist";
    tub.fallingAt = {kPourLeft.x + 90, kPourLeft.y - 30};
    tub.page = 3;
    tub.heldTool = "Bowl1.png";
    tub.held = {"Bowl1.png", kPourLeft, 45};
    shots.push_back(tub);
    // The tap running into the empty tub, the bubble bottle pouring from the right.
    BathShot tap;
    tap.face = "NORMAL_FACE.png";
    tap.dirt = 0;
    tap.tapRunning = true;
    // Set along with tapRunning because bathScene draws the splash only when both hold.
    tap.filled = true;
    tap.streamFrame = 2;
    tap.splashFrame = 3;
    tap.waterFrame = 2;
    tap.tubSystems = {"GREENBUBBLE_TUB.plist"};
    tap.falling = "PinkBubble.plist";
    tap.fallingAt = {kPourRight.x - 40, kPourRight.y};
    tap.page = 2;
    tap.heldTool = "Bubble-Bottel Butten.png";
    tap.held = {"Bubble-Bottel Butten.png", kPourRight, -45};
    shots.push_back(tap);
    // Three toys swimming among bubbles and flowers.
    BathShot toys = tub;
    // The shot began as a copy of the filled tub, so what was being poured has to be cleared; with
    // heldTool empty the bowl is back in its slot on page 3.
    toys.falling.clear();
    toys.heldTool.clear();
    toys.tubSystems.push_back("PINKFLOWER_TUB.plist");
    toys.swimming = {{"TOYS1.png", {300, 330}, 0, true}, {"TOYS2.png", {430, 330}}, {"TOYS3.png", {530, 340}, 45}};
    toys.toyIcon = false;
    toys.face = "SMILE_FACE.png";
    shots.push_back(toys);
    // Grooming: shampoo drops and head lather, the trimmer at the tuft.
    BathShot groom;
    groom.face = "NORMAL_FACE.png";
    groom.dirt = 0;
    groom.drops = true;
    for (double x : {290.0, 330.0, 370.0}) groom.lather.push_back({x, 650});
    groom.page = 2;
    // Leaves the third to the sixth hair standing.
    groom.hairsCut = 2;
    groom.finger = true;
    groom.fingerAt = {340, 565};
    groom.heldTool = "Treemar.png";
    groom.held = {"Treemar.png", {340, 565}, 90};
    groom.hint = true;
    groom.hintAt = {350, 720};
    shots.push_back(groom);
    // Blowing and combing: the dryer over the hair (right side), the hairs laid down.
    BathShot dry;
    dry.face = "SMILE_FACE.png";
    dry.dirt = 0;
    dry.hairFrame = 2;
    dry.hairRotation = 80;
    dry.lids = 3;
    dry.finger = true;
    dry.fingerAt = {420, 720};
    dry.heldTool = "Dryer.1.png";
    dry.held = {"Dryer.1.png", {420, 720}, -90};
    shots.push_back(dry);
    return shots;
}

// --- the Elephant in its four scenes ---------------------------------------------
// Where each scene puts the Elephant's pieces (design units, y up), so its
// shared images can be seen composing in all of them.

using Pt = bath::Point;


// The shots are written as plain lists in writePreviews, so the order of these fields matters.
// Teeth and lids have their own places in each shot because they sit differently on each face.
struct ElpCareShot {
    const char* face;
    Pt teeth, lids;
    bool yellow = true;
    Pt finger{0, 0};  // where a finger pulls the eyes (0: at rest)
};

// The eyeballs at their rests, pulled 3 % of the way to a finger.
Pt eyeAt(Pt rest, Pt finger) {
    // The origin stands for no finger, so a finger exactly at (0, 0) cannot be shown.
    if (finger.x == 0 && finger.y == 0) return rest;
    // An eye resting at (350, 570) with the finger at (640, 80) moves to (358.7, 555.3).
    return {rest.x + (finger.x - rest.x) * 0.03, rest.y + (finger.y - rest.y) * 0.03};
}

void elpCare(Composer& c, cairo_t* cr, const ElpCareShot& s) {
    c.place(cr, "Main_BG_Phase2.png", 384, 512);
    c.place(cr, "Elp_Back-Lag.png", 405, 275);
    c.place(cr, "Elp_Front-Lag.png", 380, 245);
    c.place(cr, "Body_dressup.png", 400, 445);
    c.place(cr, "elp_full-character-teeth.png", s.teeth.x, s.teeth.y);
    // Lies exactly on the other teeth image, so leaving it out is what shows the teeth below.
    if (s.yellow) c.place(cr, "elp_full-character-yellow-teeth.png", s.teeth.x, s.teeth.y);
    c.place(cr, s.face, 395, 500);
    for (Pt e : {Pt{350, 570}, Pt{435, 570}}) {
        Pt at = eyeAt(e, s.finger);
        c.place(cr, "elp_Eye_Ball.png", at.x, at.y);
    }
    c.place(cr, "elp_eye-1_select_screen.png", s.lids.x, s.lids.y);
    const struct {
        Pt at;
        double scale;
    } nails[12] = {{{293, 173}, 0.3},  {{315, 168}, 0.3}, {{335, 168}, 0.3}, {{352, 177}, 0.3},
                   {{363, 195}, 0.25}, {{382, 206}, 0.25}, {{400, 170}, 0.3}, {{422, 160}, 0.3},
                   {{441, 160}, 0.3},  {{465, 170}, 0.3}, {{473, 195}, 0.3}, {{491, 205}, 0.3}};
    // File numbers start at 1 and the table at 0, so entry 0 places nail 1.
    for (int i = 0; i < 12; ++i)
        c.placeTurned(cr, numbered("elp_full_nail%d.png", i + 1), nails[i].at.x, nails[i].at.y, 0, false, 1,
                      nails[i].scale);
}

// The dress-up's layers stand 10 above the scene.
void elpDressUp(Composer& c, cairo_t* cr, int n) {
    c.place(cr, "BackGround.png", 384, 512);
    c.place(cr, "Hippo-Stend.png", 410, 125);
    c.place(cr, "Elp_Back-Lag.png", 405, 310);
    // n picks one set of clothes, with 0 for none; each piece is drawn right after the part it
    // covers, so later parts overlap it properly.
    if (n) c.place(cr, numbered("Elp_Back-Shoes_%d.png", n), 400, 240);
    c.place(cr, "Elp_Front-Lag.png", 380, 280);
    if (n) c.place(cr, numbered("Elp_Front-Shoes_%d.png", n), 378, 210);
    c.place(cr, "Body_dressup.png", 400, 480);
    if (n) c.place(cr, numbered("Elp_Dress_%d.png", n), 383, 445);
    if (n) c.place(cr, numbered("Elp_Clip-Arts_%d.png", n), 380, 460);
    c.place(cr, "Elp_Normal_dressup.png", 390, 560);
    c.place(cr, "elp_Eye_Ball.png", 350, 635);
    c.place(cr, "elp_Eye_Ball.png", 430, 635);
    c.place(cr, "elp_eye-1_select_screen.png", 388, 630);
    if (n) c.place(cr, numbered("Elp_Goggles_%d.png", n), 385, 630);
    if (n) c.place(cr, numbered("Elp_Hat_%d.png", n), 385, 725);
}

// The eyes' places are handed in with the face, because the eyeballs rest differently in each
// mood.
void elpPlay(Composer& c, cairo_t* cr, int n, const char* face, Pt left, Pt right) {
    c.place(cr, "PlayWithToyBG.png", 384, 512);
    c.place(cr, "Elp_Back-Lag.png", 380, 320);
    if (n) c.place(cr, numbered("Elp_Back-Shoes_%d.png", n), 375, 245);
    c.place(cr, "Elp_Front-Lag.png", 355, 290);
    c.place(cr, "Elp_phs4_Body.png", 375, 490);
    if (n) c.place(cr, numbered("Elp_Dress_%d.png", n), 356, 456);
    if (n) c.place(cr, numbered("Elp_Clip-Arts_%d.png", n), 355, 485);
    c.place(cr, face, 365, 576);
    c.place(cr, "ElpPlayWithToyEye_Ball.png", left.x, left.y);
    c.place(cr, "ElpPlayWithToyEye_Ball.png", right.x, right.y);
    if (n) c.place(cr, numbered("Elp_Hat_%d.png", n), 350, 745);
    if (n) c.place(cr, numbered("Elp_Goggles_%d.png", n), 350, 640);
    // Unlike in the dress-up, the front shoes come last and lie over everything else.
    if (n) c.place(cr, numbered("Elp_Front-Shoes_%d.png", n), 350, 215);
}

void elpBath(Composer& c, cairo_t* cr, bool happy) {
    c.place(cr, "Phase1_BG.png", 384, 512);
    c.place(cr, "TUB-1.png", 410, 260);
    c.place(cr, "Elp_Back-Lag.png", 405, 270);
    c.place(cr, "Elp_Front-Lag.png", 380, 240);
    c.place(cr, "Body_dressup.png", 400, 440);
    c.place(cr, happy ? "Elp_Happy_dressup.png" : "Elp_Normal_dressup.png", 390, 520);
    c.place(cr, "elp_Eye_Ball.png", 345, 585);
    c.place(cr, "elp_Eye_Ball.png", 430, 585);
    // The lids' image and place change together with the face; the eyeballs stay where they are.
    if (happy)
        c.place(cr, "elp_eye-6_select_screen.png", 387, 579);
    else
        c.place(cr, "elp_eye-1_select_screen.png", 388, 589);
    c.place(cr, "TUB-2.png", 410, 260);
}

bool screen(const std::string& out, const char* name, const std::function<void(cairo_t*)>& draw) {
    // A new canvas for each screen, so nothing drawn or set for one can show in the next.
    Canvas canvas{int(kW), int(kH)};
    draw(canvas.cr());
    return canvas.writePng((fs::path(out) / name).string());
}
// A square of a composed screen (screen coordinates, y down) enlarged.
bool detail(const std::string& out, const char* name, double x, double y, double size, double zoom,
            const std::function<void(cairo_t*)>& draw) {
    Canvas full{int(kW), int(kH)};
    draw(full.cr());
    Canvas canvas{int(size * zoom), int(size * zoom)};
    cairo_t* cr = canvas.cr();
    // Scaled before the source is set, so the offset of the crop counts in design units and is
    // enlarged along with the picture.
    cairo_scale(cr, zoom, zoom);
    cairo_set_source_surface(cr, full.surface(), -x, -y);
    // Applies to the current source only, so it has to follow the line that sets it. Taking the
    // nearest pixel keeps edges hard, which lets a gap of one pixel be seen.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    return canvas.writePng((fs::path(out) / name).string());
}
}  // namespace

bool writePreviews(const std::string& packDir, const std::string& outDir) {
    // With the error code given, create_directories does not throw; an existing folder is no
    // error.
    std::error_code ec;
    fs::create_directories(outDir, ec);
    Composer c(packDir);
    // Joined with &=, which runs its right side even after a failure, so one unwritten file does
    // not hold back the others. An unreadable image is only printed and does not change this
    // result.
    bool ok = true;
    ok &= screen(outDir, "title.png", [&](cairo_t* cr) { title(c, cr); });
    ok &= screen(outDir, "select_character.png", [&](cairo_t* cr) { selectCharacter(c, cr, 1); });
    ok &= screen(outDir, "select_character_blink.png", [&](cairo_t* cr) { selectCharacter(c, cr, 3); });
    // The crop is given with y down: 60 to 340 from the top is design y 964 to 684, the Rhino's
    // upper half, enlarged to 700 by 700.
    ok &= detail(outDir, "select_character_eyes.png", 250, 60, 280, 2.5,
                 [&](cairo_t* cr) { selectCharacter(c, cr, 2); });
    ok &= screen(outDir, "select_activity.png", [&](cairo_t* cr) { selectActivity(c, cr); });
    ok &= screen(outDir, "chrome_drawer_open.png", [&](cairo_t* cr) { chromeOpen(c, cr); });
    ok &= screen(outDir, "alert.png", [&](cairo_t* cr) { alert(c, cr); });
    // Paired with the shots by position, so a shot added or moved in bathShots needs the same
    // change here.
    const char* bathNames[] = {"bath_arrival.png", "bath_soaped.png", "bath_rinsed.png", "bath_tub_filled.png",
                               "bath_tap_running.png", "bath_toys.png", "bath_grooming.png", "bath_drying.png"};
    std::vector<BathShot> shots = bathShots();
    for (size_t i = 0; i < shots.size(); ++i)
        ok &= screen(outDir, bathNames[i], [&](cairo_t* cr) { bathScene(c, cr, shots[i]); });
    // The head three times as big, eyes following a finger low on the
    // right: sockets, eyeballs, lids and hairs must line up.
    BathShot look = shots[0];
    look.finger = true;
    look.fingerAt = {700, 40};
    look.lids = 2;
    // The crop's top edge is at design y 680 and reaches down to 440; 240 units at 3 times give an
    // image of 720 by 720. The drawing happens within the call, so `look` may be changed
    // afterwards for the next one.
    ok &= detail(outDir, "bath_head_detail.png", 255, 1024 - 680, 240, 3,
                 [&](cairo_t* cr) { bathScene(c, cr, look); });
    look.lids = 5;  // eyes touched: shut
    look.face = "SMILE_FACE.png";
    ok &= detail(outDir, "bath_head_shut.png", 255, 1024 - 680, 240, 3,
                 [&](cairo_t* cr) { bathScene(c, cr, look); });
    // The three shelf pages one above the other, as each rests in view,
    // with the tools in the poses the scene turns them to beside them.
    ok &= screen(outDir, "bath_shelf_pages.png", [&](cairo_t* cr) {
        for (int page = 1; page <= 3; ++page) {
            BathShot s = shots[0];
            s.page = page;
            s.toyIcon = true;
            cairo_save(cr);
            // Clipped before the shift, so the band stays put on the canvas while the scene moves
            // under it, and the rest of the scene cannot spill over the other bands.
            cairo_rectangle(cr, 0, (page - 1) * 220, kW, 220);
            cairo_clip(cr);
            // Brings the scene's lowest 220 units, which start 804 from the top, up to the page's
            // band: page 1 moves by -804, page 2 by -584.
            cairo_translate(cr, 0, (page - 1) * 220 - (kH - 220));
            bathScene(c, cr, s);
            cairo_restore(cr);
        }
        // The three bands end 660 from the top, leaving design y below 364 free; every pose is
        // centred at 330 or lower.
        const Sprite poses[] = {{"Soap.png", {120, 300}},
                                {"shempoo_button.png", {290, 300}, -45},
                                {"Dryer.1.png", {450, 330}, -90},
                                {"Dryer.1.png", {640, 330}, -90, false, true},
                                {"Comb.png", {130, 150}, 180},
                                {"Treemar.png", {330, 170}, 90},
                                {"Bubble-Bottel Butten.png", {480, 150}, -45},
                                {"Bowl1.png", {650, 150}, 45}};
        for (const Sprite& p : poses)
            c.placeTurned(cr, p.image, p.at.x, p.at.y, p.rotation, p.flipX, 1, 1, false, p.flipY);
    });
    // The Elephant's shared images where each of its four scenes puts them.
    ok &= screen(outDir, "elp_care.png", [&](cairo_t* cr) {
        elpCare(c, cr, {"Elp_Normal_dressup.png", {370, 425}, {393, 570}});
    });
    ok &= screen(outDir, "elp_care_sad.png", [&](cairo_t* cr) {
        elpCare(c, cr, {"Elp_Sad_dressup.png", {380, 430}, {378, 570}, true, {185, 465}});
    });
    ok &= screen(outDir, "elp_care_happy.png", [&](cairo_t* cr) {
        elpCare(c, cr, {"Elp_Happy_dressup.png", {375, 510}, {390, 563}, false, {640, 80}});
    });
    // The head three times as big, the eyes following a finger low on the
    // left, sad: sockets, eyeballs, lids, teeth and mouth must line up.
    ok &= detail(outDir, "elp_care_head_detail.png", 270, 1024 - 660, 250, 3, [&](cairo_t* cr) {
        elpCare(c, cr, {"Elp_Sad_dressup.png", {380, 430}, {378, 570}, true, {100, 60}});
    });
    ok &= screen(outDir, "elp_bath.png", [&](cairo_t* cr) { elpBath(c, cr, false); });
    ok &= screen(outDir, "elp_bath_shower.png", [&](cairo_t* cr) { elpBath(c, cr, true); });
    ok &= screen(outDir, "elp_dressup.png", [&](cairo_t* cr) { elpDressUp(c, cr, 0); });
    ok &= screen(outDir, "elp_play.png", [&](cairo_t* cr) {
        // The same eye places as kElpEyesSad in play_layout.h, written out again here, so the two
        // have to be changed together.
        elpPlay(c, cr, 0, "ElpPlayWithToySad.png", {300, 640}, {390, 640});
    });
    // Every item on it, the character's middle of the screen, in the
    // dress-up and in play.
    for (int play = 0; play < 2; ++play) {
        // Each cell shows a window 440 design units wide; at that scale, about 0.68, its height of
        // 464 takes in roughly 680 units.
        const double cellW = 300, cellH = 464, k = cellW / 440;
        Canvas canvas{int(5 * cellW), int(3 * cellH)};
        cairo_t* cr = canvas.cr();
        for (int n = 1; n <= 15; ++n) {
            // Five to a row: item 7 lands in the second column of the second row, at (300, 464).
            double x0 = ((n - 1) % 5) * cellW, y0 = ((n - 1) / 5) * cellH;
            cairo_save(cr);
            cairo_rectangle(cr, x0, y0, cellW, cellH);
            cairo_clip(cr);
            cairo_translate(cr, x0, y0);
            cairo_scale(cr, k, k);
            // Comes after the scale, so it counts in design units: the window starts at x 160 and
            // at design y 830, and reaches down to about 150.
            cairo_translate(cr, -160, -(kH - 830));
            if (play)
                elpPlay(c, cr, n, "ElpPlayWithToyNormal.png", {315, 650}, {400, 650});
            else
                elpDressUp(c, cr, n);
            cairo_restore(cr);
        }
        ok &= canvas.writePng((fs::path(outDir) / (play ? "elp_wardrobe_play.png" : "elp_wardrobe.png")).string());
    }
    // Uses the same Composer, so images already drawn in the scenes are not read again.
    ok &= sheet(c, packDir, outDir);
    ok &= moods(outDir);
    return ok;
}

}  // namespace assetgen
