#pragma once
// A running care scene of either character for scenario tests. The images
// the hit tests use are small PNGs of known sizes made in a temporary
// directory, so the tests do not depend on the art; everything else is
// missing and shows blank.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/director/director.h"
#include "engine/fixture.h"
#include "game/activities/care/care_view.h"
#include "game/activities/care/elp_care_view.h"
#include "game/app/globals.h"

namespace caretest {

// One effect event of the trace.
struct Effect {
    std::string op, file;
    bool loop = false;
    unsigned id = 0;
};

// Where a character's tasks are done, in design points.
struct Character {
    const char* name;
    int number;                    // 1 Rhino, 2 Elephant
    stage::Vec2 side1, side2;      // brush centres inside the two brushing regions
    float zoom;                    // brushing zoom
    stage::Vec2 mouthPoint;
};
inline const Character kRhino{"Rhino", 1, {575, 360}, {715, 352}, 3, {390, 505}};
inline const Character kElephant{"Elephant", 2, {427, 205}, {672, 217}, 2, {430, 435}};

inline void PrintTo(const Character& c, std::ostream* os) { *os << c.name; }
inline std::string characterName(const ::testing::TestParamInfo<Character>& info) { return info.param.name; }

class CareTest : public stagetest::EngineTest, public ::testing::WithParamInterface<Character> {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        splishmoor::resetGlobals();
        dir_ = std::filesystem::path(::testing::TempDir()) / ("care_images_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Sizes of the hit-tested images (w x h, anchored at their centre).
        static const std::map<std::string, std::pair<int, int>> sizes = {
            {"brush.png", {120, 110}},       {"nail-cutter.png", {120, 110}},
            {"injection.png", {120, 110}},   {"food.png", {120, 110}},
            {"tooth_brush1.png", {600, 200}}, {"pest.png", {70, 40}},
            {"Nail_Cutter_animation1.png", {170, 440}}, {"Nail_Cutter_animation2.png", {170, 440}},
            {"FRUIT(1).png", {60, 60}}, {"FRUIT(2).png", {60, 60}}, {"FRUIT(3).png", {60, 60}},
            {"FRUIT(4).png", {60, 60}}, {"FRUIT(5).png", {60, 60}}, {"FRUIT(6).png", {60, 60}},
            {"injection_part2.png", {44, 100}},
        };
        for (const auto& [name, wh] : sizes) image(name, wh.first, wh.second);
        stage::FileUtils::setSearchPaths({dir_.string()});
        stage::setLogQuiet(true);
    }
    void TearDown() override {
        stage::setLogQuiet(false);
        stage::FileUtils::setSearchPaths({});
        EngineTest::TearDown();
        std::filesystem::remove_all(dir_);
    }

    // Shows the scene of the character (the test's parameter unless given).
    void open(const Character& who) {
        ::selected_character = who.number;
        stage::Director::instance().runWithScene(who.number == 1 ? CareView::scene() : ElpCareView::scene());
        frames(1);
        care = static_cast<CareScene*>(stage::Director::instance().getRunningScene()->getChildren().front());
    }
    void open() { open(GetParam()); }

    void image(const std::string& name, int w, int h) {
        std::filesystem::path path = dir_ / name;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 160, 200, 255));
        IMG_SavePNG(s, path.string().c_str());
        SDL_FreeSurface(s);
    }

    // --- gestures -------------------------------------------------------------------
    void tapIcon(int tool) {
        static const stage::Vec2 icons[] = {{105, 80}, {270, 75}, {450, 80}, {640, 80}};
        tap(icons[tool - 1].x, icons[tool - 1].y);
    }
    // Grabs the brush where it lies and makes n moves about p (the brush
    // follows, so from the second move on it lies at p); the finger stays down.
    // Returns the smallest x-scale the paste had after any of the moves.
    float brushAt(stage::Vec2 p, int n) {
        stage::Vec2 b = care->toothbrush->getPosition();
        down(b.x, b.y);
        float least = care->pest->getScaleX();
        for (int i = 0; i < n; ++i) {
            move(p.x + (i % 2), p.y);
            least = std::min(least, care->pest->getScaleX());
        }
        return least;
    }
    // The brushing cycle: brush selected, both sides foamed, released.
    void brushBothSides() {
        tapIcon(CareScene::kBrush);
        seconds(1.1);
        brushAt(GetParam().side1, 90);
        up(GetParam().side1.x, GetParam().side1.y);
        brushAt(GetParam().side2, 90);
        up(GetParam().side2.x, GetParam().side2.y);
    }
    // The nail cutter held over the middle of nail i's region for s seconds of moves.
    void holdCutterOver(int i, double s) {
        const CareBox& r = care->look().nails[i].region;
        stage::Vec2 p{(r.minX + r.maxX) / 2, (r.minY + r.maxY) / 2};
        for (int f = 0; f < static_cast<int>(s * 60); ++f) move(p.x + (f % 2), p.y);
    }
    void cutAllNails() {
        tapIcon(CareScene::kNailCutter);
        seconds(1.3);
        down(200, 250);
        for (int i = 0; i < care->nailCount(); ++i) holdCutterOver(i, 1.05);
    }
    // The syringe dragged from its place beside the panel onto the outline.
    void placeSyringe() {
        tapIcon(CareScene::kInjection);
        down(443, 70);
        move(300, 300);
        move(200, 470);
        up(200, 470);
    }
    // One pressing stroke along the plunger: `moves` moves rightwards in the band.
    void press(int moves) {
        down(95, 490);
        for (int i = 1; i <= moves; ++i) move(95 + 65.f * i / moves, 492);
    }
    // Fruit n dragged into the mouth and eaten: the snap, then the move
    // that starts the eating; the finger is lifted.
    // A point of fruit n's box that no fruit tested before it covers.
    static stage::Vec2 grip(int n) {
        static const stage::Vec2 grips[] = {{630, 100}, {560, 110}, {700, 80}, {665, 150}, {725, 140}, {600, 150}};
        return grips[n - 1];
    }
    void feed(int n) {
        stage::Vec2 g = grip(n);
        stage::Vec2 m = GetParam().mouthPoint;
        down(g.x, g.y);
        move(m.x, m.y - 60);
        move(m.x, m.y - 60);
        move(m.x, m.y - 60);
        up(m.x, m.y - 60);
    }

    // --- what happened -------------------------------------------------------------
    std::vector<Effect> effects(size_t from = 0) const {
        std::vector<Effect> out;
        const auto& lines = stage::Trace::captured();
        for (size_t i = from; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            if (line.find(R"("ev":"effect")") == std::string::npos) continue;
            Effect e;
            e.op = field(line, "op");
            e.file = field(line, "file");
            e.loop = field(line, "loop") == "true";
            std::string id = field(line, "id");
            e.id = id.empty() ? 0 : static_cast<unsigned>(std::stoul(id));
            out.push_back(e);
        }
        return out;
    }
    size_t mark() const { return stage::Trace::captured().size(); }
    // Files of the looping effects started and not stopped.
    std::vector<std::string> loopsPlaying() const {
        std::map<unsigned, std::string> live;
        for (const Effect& e : effects()) {
            if (e.op == "play" && e.loop) live[e.id] = e.file;
            if (e.op == "stop") live.erase(e.id);
            if (e.op == "stopAll") live.clear();
        }
        std::vector<std::string> out;
        for (const auto& [id, file] : live) out.push_back(file);
        return out;
    }
    int plays(const std::string& file, size_t from = 0) const {
        int n = 0;
        for (const Effect& e : effects(from)) n += e.op == "play" && e.file == file;
        return n;
    }
    int stars() const { return care->starBursts; }
    bool zoomedTo(float s) const {
        return std::abs(care->contentLayer->getScaleX() - s) < 1e-4f && std::abs(care->contentLayer->getScaleY() - s) < 1e-4f;
    }

    CareScene* care = nullptr;

private:
    static std::string field(const std::string& line, const char* name) {
        std::string key = std::string("\"") + name + "\":";
        auto p = line.find(key);
        if (p == std::string::npos) return {};
        p += key.size();
        auto e = line.find_first_of(",}", p);
        std::string v = line.substr(p, e - p);
        if (!v.empty() && v.front() == '"') v = v.substr(1, v.size() - 2);
        return v;
    }
    std::filesystem::path dir_;
};

}  // namespace caretest
