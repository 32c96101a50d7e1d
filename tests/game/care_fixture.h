#pragma once
// A running care scene of either character for scenario tests, on the asset
// pack: the tools, the fruits and the syringe are hit where they stand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "game/activities/care/care_view.h"
#include "game/activities/care/elp_care_view.h"
#include "screens_fixture.h"

namespace caretest {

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

class CareTest : public screenstest::ScreensTest, public ::testing::WithParamInterface<Character> {
protected:
    // Shows the scene of the character (the test's parameter unless given).
    void open(const Character& who) {
        selected_character = who.number;
        show(who.number == 1 ? CareView::scene() : ElpCareView::scene());
        care = layer<CareScene>();
        ASSERT_NE(care, nullptr);
    }
    void open() { open(GetParam()); }

    // --- gestures -------------------------------------------------------------------
    // The icon of a tool from Brush to Food.
    void tapIcon(CareScene::Tool tool) {
        static const stage::Vec2 icons[] = {{105, 80}, {270, 75}, {450, 80}, {640, 80}};
        stage::Vec2 at = icons[static_cast<int>(tool) - 1];
        tap(at.x, at.y);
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
        tapIcon(CareScene::Tool::Brush);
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
        tapIcon(CareScene::Tool::NailCutter);
        seconds(1.3);
        down(200, 250);
        for (int i = 0; i < care->nailCount(); ++i) holdCutterOver(i, 1.05);
    }
    // The syringe dragged from its place beside the panel onto the outline.
    void placeSyringe() {
        tapIcon(CareScene::Tool::Injection);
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
    size_t mark() const { return stage::Trace::captured().size(); }
    // The effect events from trace line `from` on.
    std::vector<screenstest::Event> effectsSince(size_t from) const {
        std::vector<screenstest::Event> out;
        const auto& lines = stage::Trace::captured();
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].find(R"("ev":"effect")") != std::string::npos) out.push_back({lines[i]});
        return out;
    }
    // Files of the looping effects started and not stopped.
    std::vector<std::string> loopsPlaying() const {
        std::map<std::string, std::string> live;  // id -> file
        for (const screenstest::Event& e : effectsSince(0)) {
            std::string op = e.field("op");
            if (op == "play" && e.field("loop") == "true") live[e.field("id")] = e.field("file");
            if (op == "stop") live.erase(e.field("id"));
            if (op == "stopAll") live.clear();
        }
        std::vector<std::string> out;
        for (const auto& [id, file] : live) out.push_back(file);
        return out;
    }
    int plays(const std::string& file, size_t from = 0) const {
        int n = 0;
        for (const screenstest::Event& e : effectsSince(from)) n += e.field("op") == "play" && e.field("file") == file;
        return n;
    }
    int stars() const { return care->starBursts; }
    bool zoomedTo(float s) const {
        return std::abs(care->contentLayer->getScaleX() - s) < 1e-4f && std::abs(care->contentLayer->getScaleY() - s) < 1e-4f;
    }

    CareScene* care = nullptr;

};

}  // namespace caretest
