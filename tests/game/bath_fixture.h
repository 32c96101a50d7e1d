#pragma once
// A running bath for scenario tests, with either character. The images the
// hit tests use are small PNGs of known sizes made in a temporary
// directory, so the tests do not depend on the art; everything else is
// missing and shows blank.
//
// Who is the table of what a child sees or hears differently in the two
// characters' baths: a scenario written against it runs for both.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/trace.h"
#include "engine/director/director.h"
#include "engine/director/tree_dump.h"
#include "engine/fixture.h"
#include "engine/scene/particle_system.h"
#include "game/activities/bath/bath_view.h"
#include "game/activities/bath/elp_bath_view.h"
#include "game/app/globals.h"
#include "game/screens/activity_chrome.h"

namespace bathtest {

using stage::Vec2;

struct Who {
    int character;
    const char* name;
    // Faces: on arrival, under the shower, after it, while soaping, after
    // soaping without lather left.
    const char* faceArrival;
    const char* faceShowering;
    const char* faceRinsed;
    const char* faceSoaping;
    const char* faceSoapedDry;
    // Eyes: where the eyeballs rest; the eyelids open and shut.
    Vec2 leftEyeRest, rightEyeRest;
    const char* lidsOpen;
    const char* lidsShut;
    // Where the body lather lies under the soap's rub: two rows.
    float latherRowY1, latherRowY2, latherLeftX;
    Vec2 lastBodyLather, sixthHeadLather;
    bool hasDirt;
    // Shampoo: the bottle's pour pose and where the drops fall; two points
    // of the rub over the drops, each on a head lather sprite.
    Vec2 shampooPose, dropsAt;
    Vec2 rub1, rub2;
    int rub1Lather, rub2Lather;
    // A dryer held here blows on the hair.
    Vec2 blowAt;
    // The hair layer.
    float hairRotation;
    int hairZ;
    const char* tapLoop;
    // The whale dropped over the tub right of the sound's zone lands here.
    Vec2 whaleOffZone;
};

inline const Who kRhino{1, "Rhino", "SAD_FACE.png", "SMILE_FACE.png", "NORMAL_FACE.png",
                        "NORMAL-MOUTH-CLOSE_FACE.png", "SAD_FACE.png", {340, 580}, {405, 590}, "EYE1.png",
                        "EYE5.png", 420, 380, 300, {500, 140}, {290, 640}, true, {450, 640}, {350, 615},
                        {370, 630}, {330, 650}, 8, 2, {400, 650}, -10, 1, "Shower.mp3", {530, 300}};
inline const Who kElephant{2, "Elephant", "Elp_Normal_dressup.png", "Elp_Happy_dressup.png",
                           "Elp_Normal_dressup.png", "Elp_Normal_dressup.png", "Elp_Normal_dressup.png",
                           {345, 585}, {430, 585}, "elp_eye-1_select_screen.png", "elp_eye-6_select_screen.png",
                           400, 360, 285, {485, 120}, {290, 660}, false, {460, 650}, {360, 625},
                           {370, 660}, {330, 665}, 8, 2, {400, 700}, 0, 0, "Shower.m4a", {300, 300}};
inline const Who* const kBoth[] = {&kRhino, &kElephant};

// One effect event of the trace.
struct Effect {
    std::string op, file;
    bool loop = false;
    unsigned id = 0;
};

// One step of a scripted gesture: 'd' down, 'm' move, 'u' up, 't' tap at
// (x, y); 'w' waits x seconds; 'p' swipes the shelf on to page x; 'r'
// touches the shampoo drops and rubs on (the touch stays down).
struct Step {
    char op;
    float x = 0, y = 0;
};
using Steps = std::vector<Step>;

class BathTest : public stagetest::EngineTest {
protected:
    // The character of the bath under test; the Rhino unless a suite says.
    virtual const Who& who() const { return kRhino; }

    void run(const Steps& steps) {
        for (const Step& s : steps) {
            switch (s.op) {
            case 'd': down(s.x, s.y); break;
            case 'm': move(s.x, s.y); break;
            case 'u': up(s.x, s.y); break;
            case 't': tap(s.x, s.y); break;
            case 'w': seconds(s.x); break;
            case 'p': toPage(static_cast<int>(s.x)); break;
            case 'r': rubOn(); break;
            default: ADD_FAILURE() << "unknown step " << s.op;
            }
        }
    }

    void SetUp() override {
        EngineTest::SetUp();
        splishmoor::resetGlobals();
        dir_ = std::filesystem::path(::testing::TempDir()) / ("bath_images_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        // Sizes of the hit-tested images (w x h, anchored at their centre).
        static const std::map<std::string, std::pair<int, int>> sizes = {
            {"SHOWER.png", {200, 800}},      {"Soap.png", {100, 60}},   {"shempoo_button.png", {80, 140}},
            {"Dryer.1.png", {120, 140}},     {"Comb.png", {140, 50}},   {"Treemar.png", {60, 120}},
            {"Bubble-Bottel Butten.png", {80, 140}}, {"Bowl1.png", {120, 80}}, {"TOYS1.png", {100, 100}},
            {"TOYS2.png", {100, 100}},       {"TOYS3.png", {100, 100}}, {"drops.png", {60, 40}},
            {"tab-1.png", {80, 80}},         {"soap_bubble.png", {40, 40}},
        };
        for (const auto& [name, wh] : sizes) image(name, wh.first, wh.second);
        stage::FileUtils::setSearchPaths({dir_.string()});
        stage::setLogQuiet(true);
        stage::Director::instance().runWithScene(splishmoor::activityScene(who().character, splishmoor::kBathPhase));
        frames(1);
        bath = static_cast<BathScene*>(stage::Director::instance().getRunningScene()->getChildren().front());
    }
    void TearDown() override {
        writeTrace();
        stage::setLogQuiet(false);
        stage::FileUtils::setSearchPaths({});
        EngineTest::TearDown();
        std::filesystem::remove_all(dir_);
    }

    // With SPLISHMOOR_TEST_TRACE_DIR set, each test's trace and its final
    // node tree are written there as <suite>.<test>.jsonl, so two builds can
    // be compared event for event.
    static void writeTrace() {
        const char* dir = std::getenv("SPLISHMOOR_TEST_TRACE_DIR");
        if (!dir) return;
        stage::traceRunningSceneTree();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        std::ofstream out(std::filesystem::path(dir) / (name + ".jsonl"));
        for (const std::string& line : stage::Trace::captured()) out << line << '\n';
    }

    void image(const std::string& name, int w, int h) {
        std::filesystem::path path = dir_ / name;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 120, 160, 200, 255));
        IMG_SavePNG(s, path.string().c_str());
        SDL_FreeSurface(s);
    }

    // The shelf has slid in and rests on page 1.
    void settle() { seconds(2.1); }

    // A drag from a to b in a few moves, then the release at b.
    void drag(stage::Vec2 a, stage::Vec2 b, int steps = 6) {
        down(a.x, a.y);
        for (int i = 1; i <= steps; ++i) move(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps);
        up(b.x, b.y);
    }
    // A swipe of the strip in the band from x1 to x2 (y 50), then the snap.
    void swipe(float x1, float x2) {
        drag({x1, 50}, {x2, 50});
        seconds(0.3);
    }
    void toPage(int page) {
        while (bath->shelfPage < page) swipe(520, 100);
    }
    // The bubble bottle from shelf page 2 into its pour pose over the tub at x.
    void pourBubbles(float x = 300) {
        toPage(2);
        down(640, 90);
        move(640, 200);
        move(x, 420);
        up(x, 420);
    }
    // Opens the tap and waits until the tub has filled.
    void fillTub() {
        tap(157, 212);
        seconds(3.1);
    }

    // The effect events of the trace from event `from` on.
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
    // Files of the looping effects started and not stopped since the scene began.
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
    // Star bursts: the scene's particle systems of the stars file.
    int stars() const {
        int n = 0;
        for (stage::Node* c : bath->getChildren()) n += c->describeFile() == "starsExplosion.plist";
        return n;
    }
    int visibleLather() const {
        int n = 0;
        for (MoxImage* l : bath->lather) n += l->isVisible();
        return n;
    }

    // The soap from the shelf rubbed over two rows of the lather grid, then
    // put back.
    void soapBody() {
        const Who& w = who();
        down(150, 60);
        move(150, 200);
        move(w.latherLeftX, w.latherRowY1);
        for (float y : {w.latherRowY1, w.latherRowY2})
            for (float x = w.latherLeftX; x <= w.latherLeftX + 200; x += 50) move(x, y);
        up(w.latherLeftX + 200, w.latherRowY2);
    }
    // The shower head grabbed and held over the body for s seconds.
    void showerOverBody(double s) {
        down(430, 1000);
        move(400, 480);
        seconds(s);
        up(400, 480);
    }
    // The shampoo drops touched and rubbed over two head lather sprites,
    // the finger still down; then lifted.
    void rubOn() {
        const Who& w = who();
        down(w.rub1.x, w.rub1.y);
        move(w.rub1.x, w.rub1.y);
        move(w.rub2.x, w.rub2.y);
    }
    void rubDrops() {
        rubOn();
        up(who().rub2.x, who().rub2.y);
    }
    // The shampoo bottle brought over the head: the pour pose.
    void pourShampoo() {
        down(410, 90);
        move(410, 200);
        move(400, 600);
        up(400, 600);
    }

    BathScene* bath = nullptr;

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

// A suite that runs for both characters; with settle, on the shelf slid in.
template <bool Settle = true>
class BathBothOf : public BathTest, public ::testing::WithParamInterface<const Who*> {
protected:
    const Who& who() const override { return *GetParam(); }
    void SetUp() override {
        BathTest::SetUp();
        if (Settle) settle();
    }
};
using BathBoth = BathBothOf<true>;

// A table of cases that runs for both characters, on the shelf slid in
// unless Settle is false.
template <class Case, bool Settle = true>
class BathCases : public BathTest, public ::testing::WithParamInterface<std::tuple<const Who*, Case>> {
protected:
    const Who& who() const override { return *std::get<0>(this->GetParam()); }
    const Case& kase() const { return std::get<1>(this->GetParam()); }
    void SetUp() override {
        BathTest::SetUp();
        if (Settle) settle();
    }
};

inline std::string whoName(const ::testing::TestParamInfo<const Who*>& info) { return info.param->name; }

// "Rhino_<case name>", for cases with a name; "Rhino_3" for those without.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<std::tuple<const Who*, Case>>& info) {
    std::string who = std::get<0>(info.param)->name;
    if constexpr (requires { std::get<1>(info.param).name; })
        return who + "_" + std::get<1>(info.param).name;
    else
        return who + "_" + std::to_string(info.index);
}

#define BATH_FOR_BOTH(suite) INSTANTIATE_TEST_SUITE_P(Characters, suite, ::testing::ValuesIn(::bathtest::kBoth), ::bathtest::whoName)
#define BATH_CASES_FOR_BOTH(suite, ...)                                                                     \
    INSTANTIATE_TEST_SUITE_P(Characters, suite,                                                            \
                             ::testing::Combine(::testing::ValuesIn(::bathtest::kBoth), ::testing::Values(__VA_ARGS__)), \
                             (::bathtest::caseName<std::tuple_element_t<1, suite::ParamType>>))

}  // namespace bathtest
