/*
 * Draws cartoon shapes, faces, buttons and text with cairo and saves them as PNG. Path helpers
 * build an outline, the paint functions fill and line it, and the ready-made things further down
 * are put together from these two layers. Later drawing covers earlier drawing, so the order of
 * the calls is part of each picture. Saving takes cairo's premultiplied pixels to straight RGBA,
 * spreads colour into the transparent edge and hands the bytes to libpng. The font is state shared
 * by all canvases: it is loaded before text is drawn and released after the last use.
 */
#include "draw.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include <png.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace assetgen {

namespace {
constexpr double kPi = 3.14159265358979323846;

// A negative red marks a colour as not given; the painters then derive the shade or the line from
// the fill.
bool isUnset(Rgb c) { return c.r < 0; }

struct Pt {
    double x, y;
};

// A closed polygon whose corners are rounded by cutting `t` of each edge.
void roundedPolygon(cairo_t* cr, const std::vector<Pt>& p, double tOuter, double tInner) {
    // Corners with an even index take tOuter and the odd ones tInner, so the number of corners has
    // to be even for the two to alternate across the closing edge as well.
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i) {
        // Adding n before taking one away keeps the unsigned index from wrapping below zero at the
        // first corner.
        const Pt& prev = p[(i + n - 1) % n];
        const Pt& cur = p[i];
        const Pt& next = p[(i + 1) % n];
        // The two cuts share an edge, so tOuter + tInner has to stay below 1 or they would cross.
        // The star's 0.22 and 0.12 leave 66% of each edge straight.
        double t = (i % 2 == 0) ? tOuter : tInner;
        Pt a{cur.x + (prev.x - cur.x) * t, cur.y + (prev.y - cur.y) * t};
        Pt b{cur.x + (next.x - cur.x) * t, cur.y + (next.y - cur.y) * t};
        if (i == 0)
            cairo_move_to(cr, a.x, a.y);
        else
            cairo_line_to(cr, a.x, a.y);
        // Both control points sit on the corner itself, which pulls the curve close to it. With t
        // = 0.22 and the next corner 100 units away, the curve ends 22 units along that edge.
        cairo_curve_to(cr, cur.x, cur.y, cur.x, cur.y, b.x, b.y);
    }
    cairo_close_path(cr);
}

// These three depend on each other in this order: the library owns the face, and cairo's font
// draws from the face without owning it. They are released in the opposite order.
FT_Library g_ft = nullptr;
FT_Face g_face = nullptr;
cairo_font_face_t* g_font = nullptr;

// With no font loaded the context keeps its own face, so text still draws, in another typeface.
// Both settings stay on the context, which is why the callers save and restore around this.
void useFont(cairo_t* cr, double size) {
    if (g_font) cairo_set_font_face(cr, g_font);
    cairo_set_font_size(cr, size);
}
}  // namespace

// --- Canvas ------------------------------------------------------------------

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // Round joins and caps are the starting state of the context; the strokes here rely on them
    // for soft corners and ends.
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

// The context holds a reference to the surface, so the pixels are freed once both have been let
// go.
Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

// The edge bleed works on a copy of the pixels, so the canvas is unchanged and can be drawn on and
// written again. The flush makes pending drawing reach the memory that is read directly.
bool Canvas::writePng(const std::string& path) const {
    cairo_surface_flush(surface_);
    std::vector<uint8_t> rgba = straightRgba(surface_);
    bleedEdges(rgba, width_, height_);
    return writeRgbaPng(path, rgba, width_, height_);
}

// The result is packed at four bytes a pixel with no gap between rows, while the surface's rows
// are `stride` bytes apart, which can be more than the width needs. Hence the two separate row
// offsets.
std::vector<uint8_t> straightRgba(cairo_surface_t* surface) {
    const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<uint8_t> out(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
        uint8_t* o = out.data() + size_t(y) * size_t(w) * 4;
        for (int x = 0; x < w; ++x, o += 4) {
            // cairo's ARGB32: one native word, colour premultiplied by alpha.
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            o[3] = uint8_t(a);
            // Skipping here also avoids dividing by a zero alpha below.
            if (a == 0) continue;  // the vector starts zeroed
            for (int c = 0; c < 3; ++c) {
                // The shifts 16, 8 and 0 pick red, green and blue out of the word, so the bytes
                // come out in RGBA order whatever the machine's byte order.
                const uint32_t v = (p >> (16 - 8 * c)) & 0xff;
                // Undoes the premultiplication, with half of alpha added to round to the nearest
                // value: v = 64 at a = 128 gives (16320 + 64) / 128 = 128. The cap keeps a channel
                // larger than its alpha from wrapping round in a byte.
                o[c] = uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a));
            }
        }
    }
    return out;
}

// Gives see-through pixels the colour of their nearest neighbours, one ring of pixels further out
// per pass, and leaves alpha alone. Without it they would stay black, and scaling or filtering the
// straight-alpha image would mix that black into the edges. The vector must hold width × height ×
// 4 bytes.
void bleedEdges(std::vector<uint8_t>& rgba, int width, int height) {
    // known: 1 where the pixel's colour is its own (or was set by an
    // earlier pass); a pass only reads what the passes before it set, so the
    // result does not depend on the order the pixels are visited in.
    const size_t n = size_t(width) * size_t(height);
    std::vector<uint8_t> known(n), next(n);
    size_t unknown = 0;
    for (size_t i = 0; i < n; ++i) {
        // Faint pixels count as unknown too and lose their own colour. Dividing by a small alpha
        // leaves it very coarse: at alpha 2 a channel can come out as 0, 128 or 255 and nothing
        // between.
        known[i] = rgba[4 * i + 3] >= kBleedTrustedAlpha;
        unknown += !known[i];
    }
    // Ends early once no pixel is left to fill. In an image without a single known pixel nothing
    // can spread, and the passes change nothing.
    for (int pass = 0; pass < kBleedPasses && unknown > 0; ++pass) {
        next = known;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const size_t i = size_t(y) * size_t(width) + size_t(x);
                if (known[i]) continue;
                int sum[3] = {0, 0, 0}, count = 0;
                for (int dy = -1; dy <= 1; ++dy) {
                    const int ny = y + dy;
                    if (ny < 0 || ny >= height) continue;
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        if (nx < 0 || nx >= width) continue;
                        const size_t j = size_t(ny) * size_t(width) + size_t(nx);
                        // The pixel itself is unknown, so this test leaves it out of its own
                        // average along with the other unknown neighbours.
                        if (!known[j]) continue;
                        for (int c = 0; c < 3; ++c) sum[c] += rgba[4 * j + c];
                        ++count;
                    }
                }
                // No known neighbour yet: the pixel waits for a later pass to bring the colour
                // closer.
                if (count == 0) continue;
                // Rounded to the nearest value: 10 and 11 from two neighbours give (21 + 1) / 2 =
                // 11. Writing in place does no harm, because this pixel is still marked unknown in
                // `known` and no other pixel reads it during this pass.
                for (int c = 0; c < 3; ++c) rgba[4 * i + c] = uint8_t((sum[c] + count / 2) / count);
                next[i] = 1;
                --unknown;
            }
        }
        known.swap(next);
    }
}

// Returns false when the file can't be opened, when libpng fails or when closing fails; a file
// that was opened stays on disk in whatever state it reached. The pixels must be packed rows of
// straight RGBA.
bool writeRgbaPng(const std::string& path, const std::vector<uint8_t>& rgba, int width, int height) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    // If the first struct can't be made this stays null as well, so one test of `info` covers
    // both, and the destroy call below accepts null pointers.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The row table is built before the setjmp, so a jump back from libpng doesn't skip its
    // construction or its destructor. The const_cast is there because libpng's row type isn't
    // const; writing with the identity transform reads the rows and leaves them as they are.
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[size_t(y)] = const_cast<png_bytep>(rgba.data() + size_t(y) * size_t(width) * 4);
    bool ok = info != nullptr;
    // libpng reports an error by a long jump back to the setjmp; nothing it
    // tests is changed after that.
    if (ok && setjmp(png_jmpbuf(png)) != 0) {
        ok = false;
    } else if (ok) {
        png_init_io(png, f);
        // IHDR, IDAT and IEND alone (no time, no text): the bytes depend on
        // the pixels only.
        png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_rows(png, info, rows.data());
        png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    }
    png_destroy_write_struct(&png, &info);
    // The close comes first in the condition so that it runs after a failure too. Buffered bytes
    // may reach the disk only here, so a full disk can show up as a failed close.
    ok = (std::fclose(f) == 0) && ok;
    return ok;
}

// --- paths -------------------------------------------------------------------

void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side, where the ends become half circles: a 100 × 40
    // box asked for 30 gets 20. Anything more would make the corner arcs overlap.
    r = std::min(r, std::min(w, h) / 2);
    // Starts a part of its own, so that cairo draws no line from an earlier point to the first
    // arc. The shape is added to the current path; clearing what was there before is up to the
    // caller.
    cairo_new_sub_path(cr);
    // Four quarter circles, clockwise on screen from the top right corner; cairo joins each arc to
    // the one before it with a straight line, which makes the sides.
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

// A unit circle drawn under a scale. Points are transformed as they enter the path, so the ellipse
// survives the restore, and a later stroke has an even width because the scale is gone by then.
// Neither radius may be zero: cairo puts the context into an error state for such a scale.
void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void starPath(cairo_t* cr, double cx, double cy, double radius, double inner, double rotation) {
    std::vector<Pt> pts;
    for (int i = 0; i < 10; ++i) {
        // The first corner points straight up and the others follow every 36 degrees. With radius
        // 100 and inner 0.5, corner 0 is 100 above the centre and corner 1 is 50 away from it.
        // Tips have even indexes, which gives them the larger rounding in roundedPolygon.
        double a = -kPi / 2 + rotation + i * kPi / 5;
        double r = (i % 2 == 0) ? radius : radius * inner;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    cairo_new_sub_path(cr);
    roundedPolygon(cr, pts, 0.22, 0.12);
}

void dropPath(cairo_t* cr, double cx, double cy, double r) {
    // (cx, cy) is the centre of the round part, not of the whole drop: with r = 10 the tip is 23
    // above it and the bottom 10 below.
    double tip = cy - 2.3 * r;
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, tip);
    cairo_curve_to(cr, cx + r * 0.3, tip + r * 0.8, cx + r, cy - r * 0.6, cx + r, cy);
    // From 0 to pi the arc passes through the bottom, since y grows downwards, and links the ends
    // of the two side curves.
    cairo_arc(cr, cx, cy, r, 0, kPi);
    cairo_curve_to(cr, cx - r, cy - r * 0.6, cx - r * 0.3, tip + r * 0.8, cx, tip);
    cairo_close_path(cr);
}

// (cx, cy) is the root; at angle 0 the petal grows upwards, and a larger angle turns it clockwise.
// The curves don't reach their control points, so each half is about 0.62 of `width` wide: a width
// of 10 gives a petal about 12 across.
void petalPath(cairo_t* cr, double cx, double cy, double length, double width, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_new_sub_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, width * 0.9, -length * 0.15, width * 0.75, -length * 0.85, 0, -length);
    cairo_curve_to(cr, -width * 0.75, -length * 0.85, -width * 0.9, -length * 0.15, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// Each puff's centre lies its own radius above `bottom`, so all of them rest on that line. For a
// width of 200 the unit is 20, and the largest puff has radius 64 and reaches 128 up. The parts
// overlap and run the same way round, so the winding rule fills them as one cloud while even-odd
// would leave holes.
void cloudPath(cairo_t* cr, double cx, double bottom, double width) {
    double u = width / 10;
    struct Puff {
        double x, r;
    };
    const Puff puffs[] = {{-3.4, 1.6}, {-1.4, 2.6}, {1.2, 3.2}, {3.5, 1.9}};
    for (const Puff& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + p.x * u, bottom - p.r * u, p.r * u, 0, 2 * kPi);
    }
    roundedRectPath(cr, cx - 5 * u, bottom - 2.2 * u, 10 * u, 2.2 * u, 1.1 * u);
}

void gearPath(cairo_t* cr, double cx, double cy, double radius, int teeth) {
    // 24 points per tooth, with the last point falling on the first. There has to be at least one
    // tooth, or the angle would be zero divided by zero.
    const int steps = teeth * 24;
    cairo_new_sub_path(cr);
    for (int i = 0; i <= steps; ++i) {
        double a = 2 * kPi * i / steps;
        // A smoothed square wave: flat-topped, rounded teeth.
        double w = std::tanh(3.2 * std::cos(a * teeth)) / std::tanh(3.2);
        double r = radius * (0.84 + 0.16 * w);
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// --- paint -------------------------------------------------------------------

void setColor(cairo_t* cr, Rgb c, double alpha) { cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha); }

// The path is kept so that the caller can stroke it afterwards; whoever doesn't must clear it
// before starting another shape.
void fillFlat(cairo_t* cr, Rgb fill, double alpha) {
    setColor(cr, fill, alpha);
    cairo_fill_preserve(cr);
}

// The colours run from y0 to y1 in the caller's units and stay at the end colours beyond them. The
// path is kept, as in fillFlat.
void fillVertical(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(g, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(g, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern as its source, so ours can be given up at
    // once.
    cairo_pattern_destroy(g);
}

// Fills the current path, lays the shade on its lower right, then draws the outline. The path is
// used up, and the colour and line width of the outline stay set on the context. The copy is
// needed because clipping consumes the path, which is wanted twice more.
void paintShape(cairo_t* cr, const Style& s) {
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    setColor(cr, s.fill);
    cairo_fill_preserve(cr);
    if (s.shade > 0) {
        // The shape moved towards the light; what it leaves uncovered inside
        // the real shape is the shaded side.
        cairo_clip(cr);
        Rgb shade = isUnset(s.shadeColor) ? pal::shadeOf(s.fill) : s.shadeColor;
        double x0, y0, x1, y1;
        cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
        cairo_new_path(cr);
        // The box takes in the whole clip with one unit to spare, so its own edges fall outside
        // the shape. Filled even-odd together with the moved shape, it is painted except where
        // that shape lies.
        cairo_rectangle(cr, x0 - 1, y0 - 1, x1 - x0 + 2, y1 - y0 + 2);
        cairo_save(cr);
        // A shade of 10 moves the copy 5.5 left and 10 up, which leaves a crescent along the
        // bottom and the right.
        cairo_translate(cr, -s.shade * 0.55, -s.shade);
        cairo_append_path(cr, path);
        cairo_restore(cr);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColor(cr, shade);
        cairo_fill(cr);
    }
    // The clip has to go before the outline is stroked: the line is centred on the edge, and its
    // outer half would be cut away.
    cairo_restore(cr);
    cairo_new_path(cr);
    if (s.outline && s.width > 0) {
        cairo_append_path(cr, path);
        setColor(cr, isUnset(s.line) ? pal::outlineOf(s.fill) : s.line);
        cairo_set_line_width(cr, s.width);
        cairo_stroke(cr);
    }
    cairo_path_destroy(path);
}

// Two strokes of the same path, the wider one underneath: width 20 with outline 3 is stroked at 26
// and then at 20, leaving 3 on each side. With round caps the outline goes round the ends too. The
// path is used up.
void outlinedStroke(cairo_t* cr, double width, Rgb fill, double outline, Rgb line) {
    cairo_path_t* p = cairo_copy_path(cr);
    setColor(cr, isUnset(line) ? pal::outlineOf(fill) : line);
    cairo_set_line_width(cr, width + 2 * outline);
    cairo_stroke(cr);
    cairo_append_path(cr, p);
    setColor(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_path_destroy(p);
}

// A white spot that keeps most of its strength up to 60% of the way out and then fades to nothing.
// It clears the current path, so an outline that is still needed has to be built again afterwards.
void highlight(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Turning before scaling tilts the ellipse as a whole, about 34 degrees anticlockwise on
    // screen; the other way round would skew it.
    cairo_rotate(cr, -0.6);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 1, 1, 1, alpha * 0.85);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 1, 1, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// Works like the highlight but upright and in the characters' line colour, and it starts to fade
// nearer the middle.
void softShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    Rgb c = pal::characterLine;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.55, c.r, c.g, c.b, alpha * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
}

// A circle needs no transform, so the gradient is given directly in the caller's units. It is down
// to 55% of its strength at about a third of the radius, then trails off slowly.
void glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 0.35, c.r, c.g, c.b, alpha * 0.55);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// --- things ------------------------------------------------------------------

void star(cairo_t* cr, double cx, double cy, double radius, Rgb fill, double rotation, double width) {
    starPath(cr, cx, cy, radius, 0.5, rotation);
    // Shade and highlight grow with the radius, while the outline has the width given by the
    // caller at any size.
    paintShape(cr, {.fill = fill, .width = width, .shade = radius * 0.14});
    highlight(cr, cx - radius * 0.2, cy - radius * 0.22, radius * 0.18, radius * 0.1, 0.7);
}

void bubble(cairo_t* cr, double cx, double cy, double r, Rgb tint) {
    // The gradient starts from a small circle up and left of the centre, so the clear part sits
    // off centre and the tint thickens towards the rim, where it is still see-through.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.18);
    cairo_pattern_add_color_stop_rgba(g, 0.7, tint.r, tint.g, tint.b, 0.22);
    cairo_pattern_add_color_stop_rgba(g, 1, tint.r, tint.g, tint.b, 0.55);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    Rgb rim = tint.darker(0.25);
    setColor(cr, rim, 0.8);
    // Small bubbles keep a visible rim: r = 10 would give 0.8 and gets 1.5, while r = 50 gives 4.
    cairo_set_line_width(cr, std::max(1.5, r * 0.08));
    cairo_stroke(cr);
    highlight(cr, cx - r * 0.38, cy - r * 0.4, r * 0.3, r * 0.17, 0.9);
    glow(cr, cx + r * 0.45, cy + r * 0.42, r * 0.12, pal::white, 0.8);
}

void flower(cairo_t* cr, double cx, double cy, double r, Rgb petal, int petals) {
    double w = std::max(line::small * 0.6, r * 0.09);
    // The petals are painted one over the other in turn, so the last one lies over the first. The
    // middle comes after them all and hides where their roots meet.
    for (int i = 0; i < petals; ++i) {
        double a = 2 * kPi * i / petals;
        petalPath(cr, cx, cy, r, r * 0.62, a);
        paintShape(cr, {.fill = petal, .width = w, .shade = r * 0.1});
    }
    ellipsePath(cr, cx, cy, r * 0.34, r * 0.34);
    paintShape(cr, {.fill = pal::sun, .width = w, .shade = r * 0.08});
}

void beachBall(cairo_t* cr, double bx, double by, double r, double outline) {
    const Rgb slices[] = {pal::red, pal::white, pal::sky, pal::white, pal::sun, pal::white};
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        // Each slice is a sixth of a turn, matching the six colours in the table; the 0.3 radians
        // turn the whole pattern a little anticlockwise.
        cairo_arc(cr, bx, by, r, i * kPi / 3 - 0.3, (i + 1) * kPi / 3 - 0.3);
        cairo_close_path(cr);
        setColor(cr, slices[i]);
        cairo_fill(cr);
    }
    cairo_save(cr);
    ellipsePath(cr, bx, by, r, r);
    cairo_clip(cr);
    // Under the even-odd rule the parts covered by just one of these two shifted circles are
    // darkened. The clip keeps the shade on the ball.
    ellipsePath(cr, bx + r * 0.2, by + r * 0.3, r, r);
    ellipsePath(cr, bx - r * 0.1, by - r * 0.15, r * 1.02, r * 1.02);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, pal::characterLine, 0.14);
    cairo_fill(cr);
    cairo_restore(cr);
    ellipsePath(cr, bx, by, r * 0.18, r * 0.18);
    paintShape(cr, {.fill = pal::white, .width = line::small, .shade = 0, .line = pal::ink});
    // The rim is stroked after the clip is gone, so it has its full width and covers the edges of
    // the slices and the shade.
    ellipsePath(cr, bx, by, r, r);
    setColor(cr, pal::ink);
    cairo_set_line_width(cr, outline);
    cairo_stroke(cr);
    highlight(cr, bx - r * 0.4, by - r * 0.42, r * 0.25, r * 0.12, 0.7);
}

void duck(cairo_t* cr, double cx, double cy, double size) {
    // The drawing is laid out for a body 100 units wide, so size 200 doubles every offset. (cx,
    // cy) lies in the body; the head rises about 65 units above it.
    double u = size / 100;
    double w = std::max(line::small, 5 * u);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 50 * u, cy - 10 * u);
    cairo_curve_to(cr, cx - 46 * u, cy + 30 * u, cx + 40 * u, cy + 34 * u, cx + 50 * u, cy - 2 * u);
    cairo_curve_to(cr, cx + 52 * u, cy - 20 * u, cx + 20 * u, cy - 22 * u, cx, cy - 16 * u);
    cairo_curve_to(cr, cx - 20 * u, cy - 12 * u, cx - 36 * u, cy - 40 * u, cx - 50 * u, cy - 10 * u);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::sun, .width = w, .shade = 8 * u});
    // The head goes over the body and hides its outline at the neck; the beak then goes over the
    // head in the same way.
    ellipsePath(cr, cx + 18 * u, cy - 40 * u, 26 * u, 25 * u);
    paintShape(cr, {.fill = pal::sun, .width = w, .shade = 6 * u});
    cairo_new_path(cr);
    cairo_move_to(cr, cx + 40 * u, cy - 44 * u);
    cairo_curve_to(cr, cx + 56 * u, cy - 48 * u, cx + 66 * u, cy - 40 * u, cx + 62 * u, cy - 34 * u);
    cairo_curve_to(cr, cx + 56 * u, cy - 30 * u, cx + 46 * u, cy - 32 * u, cx + 40 * u, cy - 34 * u);
    cairo_close_path(cr);
    paintShape(cr, {.fill = pal::coral, .width = w * 0.8, .shade = 0});
    cairo_new_path(cr);
    cairo_arc(cr, cx + 26 * u, cy - 46 * u, 5 * u, 0, 2 * kPi);
    setColor(cr, pal::pupil);
    cairo_fill(cr);
    cairo_arc(cr, cx + 24.5 * u, cy - 47.5 * u, 1.8 * u, 0, 2 * kPi);
    setColor(cr, pal::white);
    cairo_fill(cr);
    // The wing.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 22 * u, cy + 2 * u);
    cairo_curve_to(cr, cx - 10 * u, cy + 18 * u, cx + 14 * u, cy + 14 * u, cx + 20 * u, cy);
    setColor(cr, pal::outlineOf(pal::sun));
    cairo_set_line_width(cr, w * 0.7);
    cairo_stroke(cr);
    highlight(cr, cx + 8 * u, cy - 52 * u, 8 * u, 4 * u, 0.7);
}

void waterBand(cairo_t* cr, double x0, double x1, double y, double bottom, double wave, Rgb top,
               Rgb deep) {
    // The same curve serves the filled body and the line on top, so the two match. One full wave
    // is 2π × 46, about 289 units long. The points are 4 apart, and the half unit of slack keeps
    // rounding from dropping the last one when the span is a multiple of 4.
    auto wavyTop = [&](double yy, double amp, double phase) {
        for (double x = x0; x <= x1 + 0.5; x += 4) {
            double yv = yy + amp * std::sin((x - x0) / 46.0 + phase);
            if (x == x0)
                cairo_move_to(cr, x, yv);
            else
                cairo_line_to(cr, x, yv);
        }
    };
    cairo_new_path(cr);
    wavyTop(y, wave, 0);
    cairo_line_to(cr, x1, bottom);
    cairo_line_to(cr, x0, bottom);
    cairo_close_path(cr);
    // The gradient starts at the height of the crests, so the lighter colour belongs to the
    // highest water.
    fillVertical(cr, top, deep, y - wave, bottom);
    setColor(cr, pal::outlineOf(top));
    cairo_set_line_width(cr, line::small);
    // The fill kept the closed outline; dropping it and tracing the surface again leaves the sides
    // and the bottom without a line.
    cairo_new_path(cr);
    wavyTop(y, wave, 0);
    cairo_stroke(cr);
    // Glints on the surface.
    setColor(cr, pal::white, 0.55);
    cairo_set_line_width(cr, 3);
    // Short dashes 120 apart: a span of 300 gets two, starting 30 and 150 from the left. Their
    // heights follow a wave of the same length as the surface, at another phase.
    for (double x = x0 + 30; x < x1 - 30; x += 120) {
        double yv = y + 16 + wave * std::sin((x - x0) / 46.0 + 1.6);
        cairo_move_to(cr, x, yv);
        cairo_line_to(cr, x + 34, yv);
        cairo_stroke(cr);
    }
}

void grassBand(cairo_t* cr, double x0, double x1, double y, double bottom, Rgb fill) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, bottom);
    cairo_line_to(cr, x0, y);
    const double blade = 26;
    int i = 0;
    for (double x = x0; x < x1; x += blade, ++i) {
        // The middle blade of each three is taller. The curve rises to three quarters of its
        // control points, so 16 gives a blade 12 high and 10 gives one of 7.5.
        double tip = y - ((i % 3 == 1) ? 16 : 10);
        // Blades are drawn whole, so the last one can reach past x1: a span of 60 takes three and
        // ends at 78. Bands are best given an end that may run over.
        cairo_curve_to(cr, x + blade * 0.25, tip, x + blade * 0.75, tip, x + blade, y);
    }
    cairo_line_to(cr, x1, bottom);
    cairo_close_path(cr);
    paintShape(cr, {.fill = fill, .width = line::small, .shade = 0});
}

void heart(cairo_t* cr, double cx, double cy, double size, Rgb fill) {
    double u = size / 100;
    cairo_new_path(cr);
    // Both halves run between the bottom point and the notch with mirrored control points. At size
    // 100 the point is 40 below cy and the notch 24 above it.
    cairo_move_to(cr, cx, cy + 40 * u);
    cairo_curve_to(cr, cx - 60 * u, cy, cx - 50 * u, cy - 50 * u, cx, cy - 24 * u);
    cairo_curve_to(cr, cx + 50 * u, cy - 50 * u, cx + 60 * u, cy, cx, cy + 40 * u);
    cairo_close_path(cr);
    paintShape(cr, {.fill = fill, .width = line::small, .shade = 8 * u});
    highlight(cr, cx - 22 * u, cy - 18 * u, 9 * u, 5 * u, 0.7);
}

void sparkle(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        double a = i * kPi / 2;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        double mx = cx + r * 0.18 * std::cos(a + kPi / 4), my = cy + r * 0.18 * std::sin(a + kPi / 4);
        if (i == 0) cairo_move_to(cr, x, y);
        // The first control point is the tip itself and the second lies close to the centre, at
        // 0.18 of the radius, so the sides bend inwards. Each curve ends on the next tip, where
        // the following one begins.
        cairo_curve_to(cr, x, y, mx, my, cx + r * std::cos(a + kPi / 2), cy + r * std::sin(a + kPi / 2));
    }
    cairo_close_path(cr);
    setColor(cr, c, alpha);
    cairo_fill(cr);
}

void foam(cairo_t* cr, double x0, double x1, double y, double r) {
    // Puffs of lather along a line: outlines first, then the fills, so
    // they read as one cloud.
    std::vector<std::array<double, 3>> puffs;
    int i = 0;
    for (double x = x0; x <= x1; x += r * 1.1, ++i) {
        // The sizes vary by a fixed pattern and not by chance, so the picture is the same on each
        // run. With r = 20 the first puff has radius 16 and the second 20 × (0.8 + 0.125) = 18.5.
        double rr = r * (0.8 + 0.25 * ((i * 7) % 5) / 4.0);
        puffs.push_back({x, y - ((i % 2) ? r * 0.35 : 0), rr});
    }
    for (auto& p : puffs) {
        cairo_new_path(cr);
        cairo_arc(cr, p[0], p[1], p[2] + line::small, 0, 2 * kPi);
        setColor(cr, pal::outlineOf(pal::mist));
        cairo_fill(cr);
    }
    for (auto& p : puffs) {
        cairo_new_path(cr);
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
        setColor(cr, pal::mist);
        cairo_fill(cr);
        // A slightly smaller white circle moved up and left leaves a crescent of mist as the
        // shaded side.
        cairo_arc(cr, p[0] - p[2] * 0.12, p[1] - p[2] * 0.12, p[2] * 0.82, 0, 2 * kPi);
        setColor(cr, pal::white);
        cairo_fill(cr);
    }
}

void latherHeap(cairo_t* cr, double cx, double cy, double r) {
    // A middle puff and a ring of smaller ones: a soft blue-grey underside
    // (the shading step), white puffs with a light rim, so that heaps laid
    // close together melt into one lather.
    std::vector<std::array<double, 3>> puffs{{cx, cy, r * 0.5}};
    for (int i = 0; i < 7; ++i) {
        double a = 2 * kPi * i / 7 + 0.3;
        // The ring repeats the sizes 0.34, 0.46 and 0.40 of r, a fixed pattern that keeps it from
        // looking regular.
        double rr = r * (0.34 + 0.06 * ((i * 5) % 3));
        // The centre moves in by the puff's own radius, so the puff stays within r: for r = 100
        // and a puff of 34 it reaches at most 62.7 + 34 = 96.7.
        puffs.push_back({cx + (r - rr) * 0.95 * std::cos(a), cy + (r - rr) * 0.85 * std::sin(a), rr});
    }
    const double lw = std::max(1.5, r * 0.05);
    // Three passes over all the puffs, not three circles per puff: that way no puff's dark
    // underside lands on the white of a neighbour.
    for (auto& p : puffs) {
        cairo_new_path(cr);
        cairo_arc(cr, p[0] + 1, p[1] + 2, p[2] + lw, 0, 2 * kPi);
        setColor(cr, pal::mist.mix(pal::sky, 0.45).darker(0.08));
        cairo_fill(cr);
    }
    for (auto& p : puffs) {
        cairo_new_path(cr);
        cairo_arc(cr, p[0], p[1], p[2], 0, 2 * kPi);
        setColor(cr, pal::mist.mix(pal::sky, 0.2));
        cairo_fill(cr);
    }
    for (auto& p : puffs) {
        cairo_new_path(cr);
        cairo_arc(cr, p[0] - p[2] * 0.14, p[1] - p[2] * 0.16, p[2] * 0.8, 0, 2 * kPi);
        setColor(cr, pal::white);
        cairo_fill(cr);
    }
    highlight(cr, cx - r * 0.2, cy - r * 0.3, r * 0.2, r * 0.09, 0.6);
}

void pointingHand(cairo_t* cr, double tipX, double tipY, double size) {
    // The hand points down. The fingertip is the origin and everything else lies above it in
    // hundredths of `size`, up to the top of the cuff at -100, so placing the hand means giving
    // the spot it points at.
    double u = size / 100;
    auto X = [&](double v) { return tipX + v * u; };
    auto Y = [&](double v) { return tipY + v * u; };
    const double lw = line::small;
    Style glove{.fill = pal::white, .width = lw, .shade = 5 * u, .line = pal::ink, .shadeColor = pal::mist};
    // The cuff.
    roundedRectPath(cr, X(-27), Y(-100), 58 * u, 20 * u, 7 * u);
    paintShape(cr, {.fill = pal::sky, .width = lw, .shade = 3 * u, .line = pal::ink});
    // The pointing finger, then the palm over its root.
    roundedRectPath(cr, X(-10), Y(-52), 21 * u, 52 * u, 10 * u);
    paintShape(cr, glove);
    // The palm covers the root of the finger and the lower edge of the cuff, which is why it
    // follows both.
    roundedRectPath(cr, X(-24), Y(-84), 52 * u, 44 * u, 18 * u);
    paintShape(cr, glove);
    // Curled fingers and the thumb.
    for (int i = 0; i < 3; ++i) {
        ellipsePath(cr, X(19 - i * 0.5), Y(-46 - i * 11), 10 * u, 7 * u);
        paintShape(cr, {.fill = pal::white, .width = lw * 0.8, .shade = 2 * u, .line = pal::ink,
                        .shadeColor = pal::mist});
    }
    ellipsePath(cr, X(-24), Y(-58), 8 * u, 14 * u);
    paintShape(cr, {.fill = pal::white, .width = lw * 0.8, .shade = 2 * u, .line = pal::ink,
                    .shadeColor = pal::mist});
    // Glove stitching.
    setColor(cr, pal::stone);
    cairo_set_line_width(cr, 2);
    for (double x : {-8.0, 6.0}) {
        cairo_move_to(cr, X(x), Y(-80));
        cairo_line_to(cr, X(x), Y(-66));
        cairo_stroke(cr);
    }
    highlight(cr, X(-12), Y(-76), 9 * u, 4 * u, 0.8);
    (void)size;
}

void waterStream(cairo_t* cr, double x, double y, double w, double h, double phase) {
    double cx = x + w / 2;
    // One edge of the stream at depth t, from 0 at the top to 1 at the bottom, with side -1 for
    // the left and 1 for the right. For w = 100 the half width grows from 30 to 44 and the sway
    // adds up to 7 either way. The side shifts the sway, so the edges don't move in step.
    auto edge = [&](double t, int side) {
        double yy = y + t * h;
        double spread = w * (0.3 + 0.14 * t);  // widens as it falls
        double wob = w * 0.07 * std::sin(t * 7 + phase + side * 1.3);
        return std::array<double, 2>{cx + side * spread + wob, yy};
    };
    cairo_new_path(cr);
    const int n = 24;
    for (int i = 0; i <= n; ++i) {
        auto p = edge(double(i) / n, -1);
        if (i == 0)
            cairo_move_to(cr, p[0], p[1]);
        else
            cairo_line_to(cr, p[0], p[1]);
    }
    // The right edge is walked upwards, from the bottom of the left one, so the closed outline
    // doesn't cross itself.
    for (int i = n; i >= 0; --i) {
        auto p = edge(double(i) / n, 1);
        cairo_line_to(cr, p[0], p[1]);
    }
    cairo_close_path(cr);
    cairo_pattern_t* g = cairo_pattern_create_linear(x, 0, x + w, 0);
    Rgb a = pal::water, b = pal::sky.lighter(0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.1, a.r, a.g, a.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.45, b.r, b.g, b.b, 0.95);
    cairo_pattern_add_color_stop_rgba(g, 0.9, a.r, a.g, a.b, 0.95);
    cairo_set_source(cr, g);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(g);
    setColor(cr, pal::outlineOf(pal::water), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // Streaks running down it.
    setColor(cr, pal::white, 0.8);
    cairo_set_line_width(cr, std::max(2.0, w * 0.07));
    for (int k = 0; k < 2; ++k) {
        double off = (k ? 0.12 : -0.1) * w;
        // The start wraps within 0.6 and a streak is 0.3 long, so for a phase of zero or more it
        // ends before 0.9 of the height. At phase 2 the second streak starts at 0.43 + 0.32 =
        // 0.75, which wraps to 0.15.
        double t0 = std::fmod(0.1 + 0.33 * k + phase * 0.16, 0.6);
        cairo_move_to(cr, cx + off + w * 0.05 * std::sin(t0 * 7 + phase), y + t0 * h);
        cairo_line_to(cr, cx + off + w * 0.05 * std::sin((t0 + 0.3) * 7 + phase), y + (t0 + 0.3) * h);
        cairo_stroke(cr);
    }
}

void tiles(cairo_t* cr, double x, double y, double w, double h, double size, Rgb tile, Rgb grout) {
    cairo_save(cr);
    // The loops below lay whole tiles from the upper left; the clip cuts off those that run over
    // the right and bottom edges. It also keeps the grout paint inside the area.
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    setColor(cr, grout);
    cairo_paint(cr);
    const double gap = std::max(2.0, size * 0.06);
    for (double ty = y; ty < y + h; ty += size)
        for (double tx = x; tx < x + w; tx += size) {
            // Each tile gives up half a gap on every side, so neighbours are one full gap apart:
            // at size 100 the gap is 6 and the tile 94.
            roundedRectPath(cr, tx + gap / 2, ty + gap / 2, size - gap, size - gap, size * 0.12);
            setColor(cr, tile);
            cairo_fill(cr);
            // A soft sheen on each tile's upper left.
            roundedRectPath(cr, tx + gap, ty + gap, size * 0.5, size * 0.16, size * 0.08);
            setColor(cr, pal::white, 0.35);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// --- faces -------------------------------------------------------------------

void eye(cairo_t* cr, double cx, double cy, const EyeStyle& e, double lid) {
    Rgb ink = pal::characterLine;
    // A closed eye needs no ball, pupil or socket line, so it is finished here. The skin reaches a
    // full line width past the socket, enough to hide the outline of an open eye already drawn
    // there.
    if (lid >= 1) {
        // Closed: skin over the socket and a happy lash line.
        ellipsePath(cr, cx, cy, e.rx + e.width, e.ry + e.width);
        setColor(cr, e.skin);
        cairo_fill(cr);
        setColor(cr, ink);
        cairo_set_line_width(cr, e.width);
        cairo_move_to(cr, cx - e.rx * 0.85, cy + e.ry * 0.05);
        cairo_curve_to(cr, cx - e.rx * 0.4, cy + e.ry * 0.55, cx + e.rx * 0.4, cy + e.ry * 0.55,
                       cx + e.rx * 0.85, cy + e.ry * 0.05);
        cairo_stroke(cr);
        return;
    }
    ellipsePath(cr, cx, cy, e.rx, e.ry);
    setColor(cr, pal::white);
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // From here to the restore everything is cut to the ball: the shade, a pupil at the edge and
    // the lid.
    cairo_clip(cr);
    // A touch of shade low right inside the ball.
    ellipsePath(cr, cx + e.rx * 0.25, cy + e.ry * 0.3, e.rx * 0.95, e.ry * 0.9);
    ellipsePath(cr, cx - e.rx * 0.08, cy - e.ry * 0.08, e.rx * 0.98, e.ry * 0.98);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setColor(cr, pal::mist.mix(pal::stone, 0.4));
    cairo_fill(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    double pr = std::min(e.rx, e.ry) * 0.6;
    // A look of 1 or -1 brings the pupil to the edge. With rx = 20 and ry = 25 its radius is 12
    // and it moves up to 20 - 9.6 = 10.4, so 2.4 of it disappears behind the rim.
    double px = cx + e.lookX * (e.rx - pr * 0.8), py = cy + e.lookY * (e.ry - pr * 0.8);
    if (e.pupil) eyeball(cr, px, py, pr);
    if (lid > 0) {
        // The edge runs from the top of the ball at 0 to its bottom at 1: with ry = 20 and a lid
        // of 0.25 it is 10 above the centre. The curve lets the middle hang a little lower.
        double edge = cy - e.ry + 2 * e.ry * lid;
        cairo_new_path(cr);
        // The lid starts 4 units outside the ball, so its sides and the ends of its line fall
        // outside the clip and don't show.
        cairo_move_to(cr, cx - e.rx - 4, cy - e.ry - 4);
        cairo_line_to(cr, cx + e.rx + 4, cy - e.ry - 4);
        cairo_line_to(cr, cx + e.rx + 4, edge);
        cairo_curve_to(cr, cx + e.rx * 0.4, edge + e.ry * 0.22, cx - e.rx * 0.4, edge + e.ry * 0.22,
                       cx - e.rx - 4, edge);
        cairo_close_path(cr);
        setColor(cr, e.skin);
        cairo_fill(cr);
        setColor(cr, ink);
        cairo_set_line_width(cr, e.width);
        cairo_move_to(cr, cx - e.rx - 4, edge);
        cairo_curve_to(cr, cx - e.rx * 0.4, edge + e.ry * 0.22, cx + e.rx * 0.4, edge + e.ry * 0.22,
                       cx + e.rx + 4, edge);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Drawn after the clip is lifted, for the full line width, and over the lid, so the socket
    // stays outlined however far the lid is down.
    ellipsePath(cr, cx, cy, e.rx, e.ry);
    setColor(cr, ink);
    cairo_set_line_width(cr, e.width);
    cairo_stroke(cr);
}

// The glints are placed by the radius, the larger one towards the light at the upper left. Each
// fill empties the path, so the next circle starts afresh.
void eyeball(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    setColor(cr, pal::pupil);
    cairo_fill(cr);
    cairo_arc(cr, cx - r * 0.34, cy - r * 0.36, r * 0.34, 0, 2 * kPi);
    setColor(cr, pal::white);
    cairo_fill(cr);
    cairo_arc(cr, cx + r * 0.38, cy + r * 0.36, r * 0.13, 0, 2 * kPi);
    setColor(cr, pal::white, 0.85);
    cairo_fill(cr);
}

void eyeLid(cairo_t* cr, double cx, double cy, const EyeStyle& e, double lid, double rimSide,
            double rimTop, double rimBottom, EyeLidLayer layer) {
    // Skin and lines can be asked for separately, so that something else can be drawn between
    // them; any other layer value gives both in one call. Unlike eye(), this paints no white and
    // no pupil, and the open part of the socket stays see-through.
    const bool skin = layer != EyeLidLayer::Lines, lines = layer != EyeLidLayer::Skin;
    Rgb ink = pal::characterLine;
    // The lid's lower edge when it is part-way down.
    double edge = cy - e.ry + 2 * e.ry * lid;
    // The same curve closes the skin shape below, in the other direction, and eye() has it too.
    // They have to change together, or the line would leave the edge of the skin.
    auto edgePath = [&] {
        cairo_move_to(cr, cx - e.rx - 4, edge);
        cairo_curve_to(cr, cx - e.rx * 0.4, edge + e.ry * 0.22, cx + e.rx * 0.4, edge + e.ry * 0.22,
                       cx + e.rx + 4, edge);
    };
    if (skin) {
        cairo_new_path(cr);
        // Moves and stretches the outer ellipse to fit uneven rims: with ry = 20, top 2 and bottom
        // 7 the centre drops by 2.5 and the radius is 24.5, so it reaches from 22 above to 27
        // below. The second ellipse cuts the socket out under the even-odd rule.
        ellipsePath(cr, cx, cy + (rimBottom - rimTop) / 2, e.rx + rimSide, e.ry + (rimTop + rimBottom) / 2);
        ellipsePath(cr, cx, cy, e.rx, e.ry);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        setColor(cr, e.skin);
        cairo_fill(cr);
        // No save surrounds this change, so the rule is put back by hand; otherwise it would stay
        // on for the lid and for the caller.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        if (lid >= 1) {
            // Fills the hole and laps over the rim by a line width, so no thin gap shows where the
            // two meet.
            ellipsePath(cr, cx, cy, e.rx + e.width, e.ry + e.width);
            cairo_fill(cr);
        } else if (lid > 0) {
            cairo_save(cr);
            ellipsePath(cr, cx, cy, e.rx, e.ry);
            cairo_clip(cr);
            cairo_new_path(cr);
            cairo_move_to(cr, cx - e.rx - 4, cy - e.ry - 4);
            cairo_line_to(cr, cx + e.rx + 4, cy - e.ry - 4);
            cairo_line_to(cr, cx + e.rx + 4, edge);
            cairo_curve_to(cr, cx + e.rx * 0.4, edge + e.ry * 0.22, cx - e.rx * 0.4, edge + e.ry * 0.22,
                           cx - e.rx - 4, edge);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_restore(cr);
        }
    }
    if (!lines) return;
    setColor(cr, ink);
    cairo_set_line_width(cr, e.width);
    cairo_new_path(cr);
    if (lid >= 1) {
        // Shut: a happy lash line.
        cairo_move_to(cr, cx - e.rx * 0.85, cy + e.ry * 0.05);
        cairo_curve_to(cr, cx - e.rx * 0.4, cy + e.ry * 0.55, cx + e.rx * 0.4, cy + e.ry * 0.55,
                       cx + e.rx * 0.85, cy + e.ry * 0.05);
        cairo_stroke(cr);
        return;
    }
    // The lid's line is clipped to the socket, since its ends lie 4 units outside. The socket
    // outline comes after the restore and isn't cut.
    if (lid > 0) {
        cairo_save(cr);
        ellipsePath(cr, cx, cy, e.rx, e.ry);
        cairo_clip(cr);
        cairo_new_path(cr);
        edgePath();
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    ellipsePath(cr, cx, cy, e.rx, e.ry);
    cairo_stroke(cr);
}

void brow(cairo_t* cr, double cx, double cy, double size, int side, Mood mood) {
    // `side` is the direction from the nose outwards, 1 or -1. With side 1 and size 100 the inner
    // end is 42 left of cx and the outer end 42 right of it; -1 mirrors that.
    double inX = cx - side * size * 0.42, outX = cx + side * size * 0.42;
    double inY = cy, outY = cy, bend = -size * 0.12;
    switch (mood) {
        case Mood::Sad:
            // With y growing downwards, this lifts the inner end and lowers the outer one a
            // little, which gives the worried slant.
            inY = cy - size * 0.26;
            outY = cy + size * 0.06;
            bend = -size * 0.02;
            break;
        case Mood::Happy:
            inY = outY = cy - size * 0.04;
            bend = -size * 0.24;
            break;
        // Both keep the level brow with its slight arch, set before the switch.
        case Mood::Normal:
        case Mood::Closed:
            break;
    }
    setColor(cr, pal::characterLine);
    cairo_set_line_width(cr, std::max(3.0, size * 0.13));
    cairo_new_path(cr);
    cairo_move_to(cr, outX, outY);
    cairo_curve_to(cr, outX + (inX - outX) * 0.33, outY + bend, outX + (inX - outX) * 0.66,
                   inY + bend, inX, inY);
    cairo_stroke(cr);
}

namespace {
// One tooth of a row: straight sides from just above the box's top, a
// rounded tip at its bottom.
void toothPath(cairo_t* cr, double tx, double tw, double y, double h) {
    // Starting 2 above the box lets the top edge tuck under whatever is drawn there, and 1 unit
    // off each side leaves a gap of 2 between teeth. The curve stops just short of the box's
    // bottom: by 1.75 for a tooth 20 wide.
    cairo_move_to(cr, tx + 1, y - 2);
    cairo_line_to(cr, tx + 1, y + h - tw * 0.35);
    cairo_curve_to(cr, tx + 1, y + h, tx + tw - 1, y + h, tx + tw - 1, y + h - tw * 0.35);
    cairo_line_to(cr, tx + tw - 1, y - 2);
    cairo_close_path(cr);
}
}  // namespace

void teethRowPath(cairo_t* cr, double x, double y, double w, double h, int n) {
    cairo_new_path(cr);
    // The teeth come from the same helper and the same spacing as in teethRow, so this path used
    // as a clip fits the painted row. It replaces the current path.
    for (int i = 0; i < n; ++i) toothPath(cr, x + i * w / n, w / n, y, h);
}

void teethRow(cairo_t* cr, double x, double y, double w, double h, int n, Rgb fill, bool stains) {
    double tw = w / n;
    for (int i = 0; i < n; ++i) {
        double tx = x + i * tw;
        cairo_new_path(cr);
        toothPath(cr, tx, tw, y, h);
        paintShape(cr, {.fill = fill, .width = 2.5, .shade = 3, .line = fill.darker(0.55)});
        if (stains) {
            // The spot sits left of the middle on odd teeth and right of it on even ones, so a
            // dirty row doesn't look stamped. A stained tooth gets no highlight.
            ellipsePath(cr, tx + tw * (i % 2 ? 0.35 : 0.62), y + h * 0.55, tw * 0.16, h * 0.14);
            setColor(cr, pal::darkWood, 0.55);
            cairo_fill(cr);
        } else {
            highlight(cr, tx + tw * 0.35, y + h * 0.35, tw * 0.12, h * 0.2, 0.8);
        }
    }
}

void mouth(cairo_t* cr, double cx, double cy, double size, Mood mood, Rgb inside) {
    Rgb ink = pal::characterLine;
    // The line width is set once, before the moods part, and the save and restore in the happy
    // mouth leave it as it is. `inside` matters to that mouth alone; the others are single
    // strokes.
    double w = std::max(3.0, size * 0.09);
    cairo_set_line_width(cr, w);
    cairo_new_path(cr);
    switch (mood) {
        case Mood::Sad:
            cairo_move_to(cr, cx - size * 0.4, cy + size * 0.14);
            cairo_curve_to(cr, cx - size * 0.15, cy - size * 0.16, cx + size * 0.15, cy - size * 0.16,
                           cx + size * 0.4, cy + size * 0.14);
            setColor(cr, ink);
            cairo_stroke(cr);
            break;
        case Mood::Normal:
            cairo_move_to(cr, cx - size * 0.36, cy - size * 0.04);
            cairo_curve_to(cr, cx - size * 0.15, cy + size * 0.24, cx + size * 0.15, cy + size * 0.24,
                           cx + size * 0.36, cy - size * 0.04);
            setColor(cr, ink);
            cairo_stroke(cr);
            break;
        case Mood::Happy: {
            double top = cy - size * 0.12, deep = cy + size * 0.42;
            cairo_move_to(cr, cx - size * 0.5, top);
            cairo_curve_to(cr, cx - size * 0.2, top + size * 0.06, cx + size * 0.2, top + size * 0.06,
                           cx + size * 0.5, top);
            cairo_curve_to(cr, cx + size * 0.42, deep, cx - size * 0.42, deep, cx - size * 0.5, top);
            cairo_close_path(cr);
            // The clip and the tongue use up the path, so a copy is kept for the outline, which
            // goes on last to cover the tongue's cut edge.
            cairo_path_t* p = cairo_copy_path(cr);
            setColor(cr, inside.darker(0.35));
            cairo_fill_preserve(cr);
            cairo_save(cr);
            cairo_clip(cr);
            // The tongue's centre lies below the mouth and the clip leaves just its top. At size
            // 100 the lower lip reaches 28.5 below cy and the tongue starts at 22, so a thin strip
            // shows.
            ellipsePath(cr, cx + size * 0.06, deep, size * 0.3, size * 0.2);
            setColor(cr, pal::pink);
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_append_path(cr, p);
            cairo_path_destroy(p);
            setColor(cr, ink);
            cairo_stroke(cr);
            break;
        }
        case Mood::Closed:
            cairo_move_to(cr, cx - size * 0.22, cy);
            cairo_curve_to(cr, cx - size * 0.08, cy + size * 0.08, cx + size * 0.08, cy + size * 0.08,
                           cx + size * 0.22, cy);
            setColor(cr, ink);
            cairo_stroke(cr);
            break;
    }
}

// --- text --------------------------------------------------------------------

bool loadFont(const std::string& path) {
    // Once a font is in place any further call succeeds without looking at `path`; changing the
    // font means unloading first. After a failed face the library stays open and the next attempt
    // uses it again.
    if (g_font) return true;
    if (!g_ft && FT_Init_FreeType(&g_ft) != 0) return false;
    if (FT_New_Face(g_ft, path.c_str(), 0, &g_face) != 0) return false;
    g_font = cairo_ft_font_face_create_for_ft_face(g_face, 0);
    return g_font != nullptr;
}

// The order matters. Cairo's font goes first, then the caches in which cairo may still hold on to
// it, then the face and the library beneath. No canvas or other cairo object may be alive at this
// point, since the reset assumes none is. Afterwards loadFont can start over.
void unloadFont() {
    if (g_font) cairo_font_face_destroy(g_font);
    g_font = nullptr;
    cairo_debug_reset_static_data();
    if (g_face) FT_Done_Face(g_face);
    g_face = nullptr;
    if (g_ft) FT_Done_FreeType(g_ft);
    g_ft = nullptr;
    // cairo's FreeType back end keeps a fontconfig pattern around.
    FcFini();
}

double textWidth(cairo_t* cr, const std::string& s, double size) {
    cairo_save(cr);
    useFont(cr, size);
    cairo_text_extents_t ex;
    cairo_text_extents(cr, s.c_str(), &ex);
    cairo_restore(cr);
    // The advance, not the inked width: it includes the space around the letters, and it is what
    // text() centres by, so the two agree.
    return ex.x_advance;
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, const TextStyle& t) {
    cairo_save(cr);
    useFont(cr, t.size);
    cairo_text_extents_t ex, cap;
    cairo_text_extents(cr, s.c_str(), &ex);
    // The height of a capital centres the line, not the height of the string, so labels with and
    // without descenders share one baseline. With capitals 20 high and cy = 100 the baseline is at
    // 110.
    cairo_text_extents(cr, "H", &cap);
    double x = cx - ex.x_advance / 2, y = cy + cap.height / 2;
    // A stroke or fill uses up the path, so each layer builds the letters again, the shadow with
    // an offset.
    auto path = [&](double dx, double dy) {
        cairo_new_path(cr);
        cairo_move_to(cr, x + dx, y + dy);
        cairo_text_path(cr, s.c_str());
    };
    if (t.shadow) {
        // The shadow falls 7% of the size straight down, 3.5 units for size 50, and goes first so
        // that the letters cover it.
        path(0, t.size * 0.07);
        setColor(cr, t.line, 0.35);
        cairo_set_line_width(cr, t.outline * 2);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
    }
    if (t.outline > 0) {
        path(0, 0);
        setColor(cr, t.line);
        // The stroke is centred on the letter's edge and the fill later hides the inner half, so
        // twice the width leaves `outline` visible outside.
        cairo_set_line_width(cr, t.outline * 2);
        cairo_stroke(cr);
    }
    path(0, 0);
    setColor(cr, t.fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// --- buttons -----------------------------------------------------------------

Plate buttonPlate(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb fill,
                  bool pressed, double rim) {
    // The box is drawn in by half a line on each side, so the outline stays within the given w ×
    // h. If the line were 6 wide, h = 100 and rim = 10 would leave a plate 84 high, with its dark
    // base ending 97 below the top.
    const double lw = line::small + 1;
    double in = lw / 2;
    x += in;
    y += in;
    w -= 2 * in;
    h -= 2 * in;
    double ph = h - rim;  // the plate's own height
    Rgb line = pal::outlineOf(fill);
    // The base is the same shape moved down by `rim`, of which the lower strip shows. A pressed
    // button has none: the plate sinks and darkens instead, and stays in its box as long as the
    // press depth is no more than the rim.
    if (!pressed) {
        roundedRectPath(cr, x, y + rim, w, ph, radius);
        paintShape(cr, {.fill = fill.darker(0.32), .width = lw, .shade = 0, .line = line});
    }
    double py = y + (pressed ? kPressDepth : 0);
    Rgb face = pressed ? fill.darker(kPressedDarken) : fill;
    roundedRectPath(cr, x, py, w, ph, radius);
    fillVertical(cr, face.lighter(0.2), face.darker(0.04), py, py + ph);
    // The gradient fill kept the plate's path; without this the gloss would be filled together
    // with it. The plate is therefore built again for the outline.
    cairo_new_path(cr);
    double gi = std::min(w, ph) * 0.08 + 3;
    // The corner radius shrinks with the inset so that the gloss runs parallel to the plate's
    // corners, but not below 2.
    roundedRectPath(cr, x + gi, py + gi * 0.7, w - 2 * gi, ph * 0.36, std::max(2.0, radius - gi));
    setColor(cr, pal::white, pressed ? 0.16 : 0.28);
    cairo_fill(cr);
    roundedRectPath(cr, x, py, w, ph, radius);
    setColor(cr, line);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // The returned box already includes the press, so a label or icon centred in it moves down
    // with the plate.
    return {x, py, w, ph};
}

Plate roundButton(cairo_t* cr, double x, double y, double size, Rgb fill, bool pressed, double rim) {
    const double lw = line::small + 1;
    // The rim takes its room from the height, and the circle becomes narrower with it: size 100
    // with a line of 6 and a rim of 10 gives a plate 84 across, centred with 8 free on the left
    // and right.
    double d = size - lw - rim;  // the plate's diameter
    double cx = x + size / 2, top = y + lw / 2;
    Rgb line = pal::outlineOf(fill);
    if (!pressed) {
        ellipsePath(cr, cx, top + rim + d / 2, d / 2, d / 2);
        paintShape(cr, {.fill = fill.darker(0.32), .width = lw, .shade = 0, .line = line});
    }
    double py = top + (pressed ? kPressDepth : 0);
    Rgb face = pressed ? fill.darker(kPressedDarken) : fill;
    ellipsePath(cr, cx, py + d / 2, d / 2, d / 2);
    fillVertical(cr, face.lighter(0.2), face.darker(0.05), py, py + d);
    cairo_new_path(cr);
    highlight(cr, cx - d * 0.2, py + d * 0.22, d * 0.2, d * 0.1, pressed ? 0.3 : 0.5);
    // The highlight has cleared the path, so the circle is built once more for the outline.
    ellipsePath(cr, cx, py + d / 2, d / 2, d / 2);
    setColor(cr, line);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    return {cx - d / 2, py, d, d};
}

}  // namespace assetgen
