#include "preview.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "characters.h"
#include "draw.h"

namespace fs = std::filesystem;

namespace assetgen {

namespace {
constexpr double kW = 768, kH = 1024;

class Composer {
public:
    explicit Composer(std::string pack) : pack_(std::move(pack)) {}
    ~Composer() {
        for (auto& [k, s] : images_) cairo_surface_destroy(s);
    }

    cairo_surface_t* image(const std::string& name) {
        auto it = images_.find(name);
        if (it != images_.end()) return it->second;
        cairo_surface_t* s = cairo_image_surface_create_from_png((fs::path(pack_) / name).c_str());
        if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "preview: cannot read %s\n", name.c_str());
            cairo_surface_destroy(s);
            s = nullptr;
        }
        images_[name] = s;
        return s;
    }
    // Draws `name` centred on the design point (x, y), y up; returns its size.
    std::pair<double, double> place(cairo_t* cr, const std::string& name, double x, double y,
                                    double alpha = 1) {
        cairo_surface_t* s = image(name);
        if (!s) return {0, 0};
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_set_source_surface(cr, s, x - w / 2, (kH - y) - h / 2);
        cairo_paint_with_alpha(cr, alpha);
        return {w, h};
    }
    // A child at (cx, cy) in the node space of a parent image centred on (x, y).
    void placeChild(cairo_t* cr, const std::string& parent, double x, double y, const std::string& name,
                    double cx, double cy) {
        cairo_surface_t* p = image(parent);
        if (!p) return;
        double w = cairo_image_surface_get_width(p), h = cairo_image_surface_get_height(p);
        place(cr, name, x - w / 2 + cx, y - h / 2 + cy);
    }
    // The image as a black mask at `alpha` (a menu tinted black).
    void placeTinted(cairo_t* cr, const std::string& name, double x, double y, double alpha) {
        cairo_surface_t* s = image(name);
        if (!s) return;
        double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
        cairo_set_source_rgba(cr, 0, 0, 0, alpha);
        cairo_mask_surface(cr, s, x - w / 2, (kH - y) - h / 2);
    }

private:
    std::string pack_;
    std::map<std::string, cairo_surface_t*> images_;
};

void label(cairo_t* cr, const std::string& s, double x, double y, double size) {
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
    c.place(cr, "sound-on_main_screen.png", 145, 115);
}

void selectCharacter(Composer& c, cairo_t* cr, int eyeFrame) {
    c.place(cr, "bg_select_screen.png", 384, 512);
    c.place(cr, "back_select_character.png", 700, 900);
    c.place(cr, "rhino_select_screen.png", 390, 705);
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
    auto [bw, bh] = c.place(cr, "alert_body.png", 384, 512);
    double bx = 384 - bw / 2, by = 512 - bh / 2;  // body origin, y up
    cairo_surface_t* b1 = c.image("alert_button1.png");
    double w1 = cairo_image_surface_get_width(b1), h1 = cairo_image_surface_get_height(b1);
    double rowW = w1 * 2 + 7;
    double my = by + h1 / 2 + 16;
    double x1 = bx + bw / 2 - rowW / 2 + w1 / 2, x2 = x1 + w1 + 7;
    c.place(cr, "alert_button1.png", x1, my, 180.0 / 255);
    c.place(cr, "alert_button2_down.png", x2, my, 180.0 / 255);
    label(cr, "New Game!", bx + bw / 2, by + bh - 40, 35);
    label(cr, "Would you like to try", bx + bw / 2, by + bh - 112, 30);
    label(cr, "another splashy game?", bx + bw / 2, by + bh - 148, 30);
    label(cr, "Yes", x1 - w1 / 2 + w1 / 2 - 10, my - h1 / 2 + h1 / 2 + 10, 40);
    label(cr, "No", x2 - w1 / 2 + w1 / 2 + 10, my - h1 / 2 + h1 / 2 + 10, 40);
}

bool sheet(Composer& c, const std::string& pack, const std::string& out) {
    std::vector<std::string> names;
    std::ifstream m(fs::path(pack) / "manifest.txt");
    for (std::string line; std::getline(m, line);)
        if (line.size() > 4 && line.substr(line.size() - 4) == ".png") names.push_back(line);
    const int cell = 190, cols = 6;
    int rows = int(names.size() + cols - 1) / cols;
    Canvas canvas(cols * cell, rows * cell);
    cairo_t* cr = canvas.cr();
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
        double k = std::min(1.0, std::min((cell - 16) / w, (cell - 36) / h));
        double x0 = (i % cols) * cell, y0 = (i / cols) * cell;
        cairo_save(cr);
        cairo_translate(cr, x0 + (cell - w * k) / 2, y0 + 6 + (cell - 36 - h * k) / 2);
        cairo_scale(cr, k, k);
        cairo_set_source_surface(cr, s, 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        char cap[160];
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
        const FaceGeometry& g = faceOf(who);
        double hy = 700;
        drawHead(cr, who, x, hy, 0.8, {.mood = Mood::Normal, .eyes = false});
        for (int side : {-1, 1}) {
            double ex = x + side * g.eyeX * 0.8, ey = hy + g.eyeY * 0.8;
            eye(cr, ex, ey, {.rx = g.eyeRx * 0.8, .ry = g.eyeRy * 0.8, .skin = g.skin, .pupil = false});
            eyeball(cr, ex + (i - 1.5) * 3, ey + 2, g.eyeRx * 0.8 * 0.6);
        }
    }
    return canvas.writePng((fs::path(out) / "moods.png").string());
}

bool screen(const std::string& out, const char* name, const std::function<void(cairo_t*)>& draw) {
    Canvas canvas{int(kW), int(kH)};
    draw(canvas.cr());
    return canvas.writePng((fs::path(out) / name).string());
}
}  // namespace

bool writePreviews(const std::string& packDir, const std::string& outDir) {
    std::error_code ec;
    fs::create_directories(outDir, ec);
    Composer c(packDir);
    bool ok = true;
    ok &= screen(outDir, "title.png", [&](cairo_t* cr) { title(c, cr); });
    ok &= screen(outDir, "select_character.png", [&](cairo_t* cr) { selectCharacter(c, cr, 1); });
    ok &= screen(outDir, "select_character_blink.png", [&](cairo_t* cr) { selectCharacter(c, cr, 3); });
    ok &= screen(outDir, "select_activity.png", [&](cairo_t* cr) { selectActivity(c, cr); });
    ok &= screen(outDir, "chrome_drawer_open.png", [&](cairo_t* cr) { chromeOpen(c, cr); });
    ok &= screen(outDir, "alert.png", [&](cairo_t* cr) { alert(c, cr); });
    ok &= sheet(c, packDir, outDir);
    ok &= moods(outDir);
    return ok;
}

}  // namespace assetgen
