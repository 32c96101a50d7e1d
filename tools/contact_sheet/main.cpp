// Renders every scene transition and every grid effect at three moments of
// its run (a quarter, half, three quarters) between two plain scenes, "A"
// (red, yellow corner top left) and "B" (blue, green corner top right), and
// lays the frames out as one labelled PNG.
//
//   SDL_VIDEODRIVER=offscreen contact_sheet [out.png] [--only word]

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/engine.h"
#include "engine/base/random.h"
#include "engine/director/director.h"
#include "engine/grid/grid_actions.h"
#include "engine/render/sdl_renderer.h"
#include "engine/scene/label.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "game/toolkit/mox_navigation.h"

using namespace stage;

namespace {

// A frame has the shape of the 768 by 1024 design, since 144 / 768 and 192 / 1024 are both 0.1875,
// so the ShowAll policy set in main leaves no bars around the scene.
constexpr int kThumbW = 144, kThumbH = 192;
constexpr int kGap = 4, kLabelH = 22, kColumns = 4;
constexpr float kMoments[3] = {0.25f, 0.5f, 0.75f};

// Indexed by transition number: main casts the same index to MoxTransition, so the order here must
// follow that enum or cells get wrong captions. The size is repeated as the loop bound in main; a
// name missing at the end would leave a null pointer there.
const char* kTransitionNames[34] = {
    "CrossFade", "FadeThroughColor", "TilesFadeTowardBottomLeft", "RowsFadeDownward",
    "TilesFadeTowardTopRight", "RowsFadeUpward", "FlipDiagonal", "FlipHorizontal", "FlipVertical", "JumpZoom",
    "MoveInFromBottom", "MoveInFromLeft", "MoveInFromRight", "MoveInFromTop", "PageTurn", "ProgressPlain",
    "ProgressHorizontal", "ProgressInOut", "ProgressOutIn", "RadialCounterClockwise", "RadialClockwise",
    "ProgressVertical", "RotoZoom", "ShrinkGrow", "SlideInFromBottom", "SlideInFromLeft", "SlideInFromRight",
    "SlideInFromTop", "SplitColumns", "SplitRows", "TurnOffTiles", "ZoomFlipDiagonal", "ZoomFlipHorizontal",
    "ZoomFlipVertical"};

// A plate of one colour with a big letter and a marked corner.
Scene* plate(const char* letter, Color4B colour, Color4B corner, bool cornerLeft) {
    Scene* scene = Scene::create();
    // Mark, bar and letter all hang from this layer, not from the scene, because effect() runs its
    // action on the scene's front child and the whole picture has to bend with it.
    Layer* layer = LayerColor::create(colour);
    scene->addChild(layer);
    LayerColor* mark = LayerColor::create(corner, 200, 200);
    // With y up, a 200 square at 568, 824 ends at 768, 1024, flush with the top right corner; x =
    // 0 puts it flush top left.
    mark->setPosition(cornerLeft ? 0.f : 568.f, 824.f);
    layer->addChild(mark);
    LayerColor* bar = LayerColor::create(Color4B{30, 30, 30, 255}, 768, 90);
    layer->addChild(bar);
    Label* label = Label::create(letter, CONTACT_SHEET_FONT, 560);
    if (label) {
        label->setPosition(384, 470);
        layer->addChild(label);
    }
    return scene;
}
Scene* sceneA() { return plate("A", {210, 60, 50, 255}, {250, 220, 40, 255}, true); }
Scene* sceneB() { return plate("B", {40, 90, 210, 255}, {60, 200, 90, 255}, false); }

// One captioned strip of three frames. The name is both the caption and the text --only searches.
struct Cell {
    std::string name;
    // Sets up the run on a fresh scene "A" with a duration of 1 s.
    std::function<void()> start;
};

class Sheet {
public:
    Sheet(SdlRenderer* renderer, TTF_Font* font) : renderer_(renderer), font_(font) {}

    // Each cell is 3 * 144 + 2 * 4 = 440 wide and 22 + 192 = 214 high, with 12 between cells and
    // round the edge, so the sheet is 4 * 440 + 5 * 12 = 1820 wide.
    void render(const std::vector<Cell>& cells, const std::string& path) {
        // Rounds up, so 5 cells take 2 rows and the full set of 56 takes 14. With no cells the
        // sheet is just a strip 12 high.
        int rows = (int(cells.size()) + kColumns - 1) / kColumns;
        int cellW = 3 * kThumbW + 2 * kGap, cellH = kLabelH + kThumbH;
        int w = kColumns * cellW + (kColumns + 1) * 3 * kGap;
        int h = rows * cellH + (rows + 1) * 3 * kGap;
        SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 235, 235, 235, 255));
        for (size_t k = 0; k < cells.size(); ++k) {
            int cx = 3 * kGap + int(k % kColumns) * (cellW + 3 * kGap);
            int cy = 3 * kGap + int(k / kColumns) * (cellH + 3 * kGap);
            text(sheet, cells[k].name, cx, cy);
            for (int m = 0; m < 3; ++m) frame(sheet, cells[k], kMoments[m], cx + m * (kThumbW + kGap), cy + kLabelH);
        }
        if (IMG_SavePNG(sheet, path.c_str()) != 0) std::fprintf(stderr, "cannot write %s\n", path.c_str());
        SDL_FreeSurface(sheet);
    }

private:
    // Captions are optional: with no font, or a string that cannot be rendered, the cell keeps its
    // frames and goes unlabelled.
    void text(SDL_Surface* sheet, const std::string& s, int x, int y) {
        if (!font_) return;
        SDL_Surface* t = TTF_RenderUTF8_Blended(font_, s.c_str(), SDL_Color{20, 20, 20, 255});
        if (!t) return;
        SDL_Rect at{x, y + 2, t->w, t->h};
        SDL_BlitSurface(t, nullptr, sheet, &at);
        SDL_FreeSurface(t);
    }

    // Every moment is a new run from its start, not a continuation of the previous frame, so
    // cell.start is called three times for each cell.
    void frame(SDL_Surface* sheet, const Cell& cell, float moment, int x, int y) {
        Director& d = Director::instance();
        // The same seed before each run makes random effects take the same course, so the three
        // frames read as moments of one run.
        Random::seed(7);
        d.replaceScene(sceneA());
        // This tick comes before start() so that scene A is already the running scene when start()
        // looks it up or moves on from it.
        d.mainLoop(1.0 / 60.0);
        cell.start();
        // A zero step starts the run without using up any of its time; as runs last 1 s, the next
        // step of 0.25 lands at a quarter.
        d.mainLoop(0.0);        // the run begins
        d.mainLoop(moment);     // and reaches the moment
        std::vector<uint32_t> px;
        int w = 0, h = 0;
        // If the read fails, this frame's place stays the sheet's grey.
        if (!renderer_->readPixels(px, w, h)) return;
        // The surface borrows the memory of px instead of copying it, so px must outlive it; the
        // row pitch is four bytes a pixel.
        SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(px.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Rect at{x, y, w, h};
        SDL_BlitSurface(shot, nullptr, sheet, &at);
        SDL_FreeSurface(shot);
    }

    // Neither pointer is owned: the director holds the renderer, and main opens and closes the
    // font, which may be null.
    SdlRenderer* renderer_;
    TTF_Font* font_;
};

// A grid effect on the running scene's layer (drawn through a stand-in).
Cell effect(const char* name, std::function<Action*()> make) {
    // Keeps the factory, not an action, so that each of the three runs gets a new action on its
    // own scene A.
    return {name, [make] {
                Scene* s = Director::instance().getRunningScene();
                if (s && !s->getChildren().empty()) s->getChildren().front()->runAction(make());
            }};
}

}  // namespace

int main(int argc, char** argv) {
    std::string out = "contact_sheet.png", only;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc) {
            only = argv[++i];
        } else {
            out = argv[i];
        }
    }
    Engine::initLibraries();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video: %s\n", SDL_GetError());
        return 1;
    }
    // The window is exactly one thumbnail in size, so frames read back are copied onto the sheet
    // without scaling.
    SDL_Window* window = createHeadlessWindow(kThumbW, kThumbH);
    auto r = window ? SdlRenderer::create(window, false) : nullptr;
    if (!r) {
        std::fprintf(stderr, "no renderer\n");
        return 1;
    }
    // Taken before the move below empties r; Sheet needs it to read pixels while the director owns
    // the renderer.
    SdlRenderer* renderer = r.get();
    Director& d = Director::instance();
    d.setFrameSize(Size(kThumbW, kThumbH));
    d.setDesignResolution(Size(768, 1024), ResolutionPolicy::ShowAll);
    d.setRenderer(std::move(r));
    // frame() replaces the running scene, so one is set running first.
    d.runWithScene(sceneA());
    d.mainLoop(1.0 / 60.0);

    std::vector<Cell> cells;
    for (int v = 0; v < 34; ++v) {
        std::string name = std::to_string(v) + " " + kTransitionNames[v];
        // v is captured by value because the cells run after this loop has ended. Scene B is built
        // inside the lambda, so each run gets its own.
        cells.push_back({name, [v] {
                             MoxNavigation::presentView(sceneB(), MoxTransition(v), 1.f);
                         }});
    }
    const Vec2 mid{384, 512};
    cells.push_back(effect("Shaky3D", [] { return Shaky3D::create(1, 16, 20, 12, false); }));
    cells.push_back(effect("Waves3D", [] { return Waves3D::create(1, 16, 20, 2, 120); }));
    cells.push_back(effect("FlipX3D", [] { return FlipX3D::create(1); }));
    cells.push_back(effect("FlipY3D", [] { return FlipY3D::create(1); }));
    cells.push_back(effect("Lens3D", [mid] { return Lens3D::create(1, 24, 32, mid, 300); }));
    cells.push_back(effect("Ripple3D", [mid] { return Ripple3D::create(1, 32, 40, mid, 600, 3, 250); }));
    cells.push_back(effect("Liquid", [] { return Liquid::create(1, 16, 20, 2, 40); }));
    cells.push_back(effect("Waves", [] { return Waves::create(1, 16, 20, 2, 40, true, true); }));
    cells.push_back(effect("Twirl", [mid] { return Twirl::create(1, 24, 32, mid, 1, 2.5f); }));
    cells.push_back(effect("PageTurn3D", [] { return PageTurn3D::create(1, 24, 32); }));
    cells.push_back(effect("ShakyTiles3D", [] { return ShakyTiles3D::create(1, 8, 10, 20, false); }));
    cells.push_back(effect("ShatteredTiles3D", [] { return ShatteredTiles3D::create(1, 8, 10, 40, false); }));
    cells.push_back(effect("ShuffleTiles", [] { return ShuffleTiles::create(1, 4, 5, 3); }));
    cells.push_back(effect("FadeOutTRTiles", [] { return FadeOutTRTiles::create(1, 12, 16); }));
    cells.push_back(effect("FadeOutBLTiles", [] { return FadeOutBLTiles::create(1, 12, 16); }));
    cells.push_back(effect("FadeOutUpTiles", [] { return FadeOutUpTiles::create(1, 12, 16); }));
    cells.push_back(effect("FadeOutDownTiles", [] { return FadeOutDownTiles::create(1, 12, 16); }));
    cells.push_back(effect("TurnOffTiles", [] { return TurnOffTiles::create(1, 12, 16); }));
    cells.push_back(effect("WavesTiles3D", [] { return WavesTiles3D::create(1, 8, 10, 2, 120); }));
    cells.push_back(effect("JumpTiles3D", [] { return JumpTiles3D::create(1, 8, 10, 1, 150); }));
    cells.push_back(effect("SplitRows", [] { return SplitRows::create(1, 5); }));
    cells.push_back(effect("SplitCols", [] { return SplitCols::create(1, 5); }));
    // A case-sensitive substring match on the caption, number included: "TurnOffTiles" picks both
    // transition 30 and the effect of that name.
    if (!only.empty()) {
        std::vector<Cell> picked;
        for (auto& c : cells)
            if (c.name.find(only) != std::string::npos) picked.push_back(c);
        cells.swap(picked);
    }

    TTF_Font* font = TTF_OpenFont(CONTACT_SHEET_FONT, 14);
    Sheet(renderer, font).render(cells, out);
    if (font) TTF_CloseFont(font);
    Engine::shutdown();
    // The window goes after the engine, since the director's renderer was made on it.
    SDL_DestroyWindow(window);
    std::printf("%s: %zu cells\n", out.c_str(), cells.size());
    return 0;
}
