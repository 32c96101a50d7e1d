// Particle systems: reading particle files, the two emitter modes, finishing,
// position types, transforms and broken files.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <unistd.h>
#include <zlib.h>

#include <cmath>
#include <fstream>

#include "engine/base/file_utils.h"
#include "test_folder.h"
#include "engine/base/random.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/particle_system.h"
#include "fixture.h"

using namespace stage;

namespace {

// Keeps the vertices of every draw call of the frame.
class VertexRecorder : public RecordingRenderer {
public:
    using RecordingRenderer::RecordingRenderer;
    // Clearing at the start of a frame means that after frames(n) the list holds the draws of the
    // last frame alone, and is empty if that frame drew nothing.
    void beginFrame() override {
        RecordingRenderer::beginFrame();
        calls.clear();
    }
    void drawTriangles(Texture2D* t, const Vertex* v, int n, const int* idx, int ni, BlendFunc b) override {
        RecordingRenderer::drawTriangles(t, v, n, idx, ni, b);
        // The vertices are copied during the call, so the tests can read them after the frame
        // whatever the caller does with its buffer. The indices are not kept; the tests rely on
        // four vertices in a row making one quad.
        calls.emplace_back(v, v + n);
    }
    std::vector<std::vector<Vertex>> calls;
};

using stagetest::assetMissingLines;

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\"><dict>" + body + "</dict></plist>\n";
}

std::string base64(const std::string& in) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    // Three bytes make 24 bits, read from the top as four groups of six. The condition i + 2 <
    // size leaves the last one or two bytes for the block below.
    for (; i + 2 < in.size(); i += 3) {
        uint32_t v = uint8_t(in[i]) << 16 | uint8_t(in[i + 1]) << 8 | uint8_t(in[i + 2]);
        for (int k = 18; k >= 0; k -= 6) out += abc[(v >> k) & 63];
    }
    // One byte left gives two characters and two equals signs, two bytes give three and one. For
    // "M" (0x4D) the groups are 19 and 16, so the result is "TQ==".
    if (i < in.size()) {
        uint32_t v = uint8_t(in[i]) << 16 | (i + 1 < in.size() ? uint8_t(in[i + 1]) << 8 : 0);
        out += abc[(v >> 18) & 63];
        out += abc[(v >> 12) & 63];
        out += i + 1 < in.size() ? abc[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string gzip(const std::string& in) {
    z_stream zs{};
    // Window bits of 15 are zlib's largest window, and adding 16 makes it write a gzip header and
    // trailer instead of the zlib ones.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // The buffer is sized for the worst case up front, so that a single deflate call with Z_FINISH
    // can write the whole stream and no loop is needed.
    std::string out(deflateBound(&zs, uLong(in.size())) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    zs.avail_in = uInt(in.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = uInt(out.size());
    deflate(&zs, Z_FINISH);
    // The buffer was made larger than needed; cutting it to total_out removes the zeros after the
    // stream. This must come before the stream's state is released.
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

class ParticleTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto r = std::make_unique<VertexRecorder>(Size(768, 1024));
        // The pointer is taken before the move hands the renderer to the Director. The test only
        // borrows it, so rec is good for as long as the Director keeps this renderer.
        rec = r.get();
        Director::instance().setRenderer(std::move(r));
        // A folder of each test's own: one test's files must not be another's.
        dir = testfolder::fresh("particles").string();
        FileUtils::setSearchPaths({dir});
        // A fixed seed makes the particles' random spread the same on every run.
        Random::seed(7);
        layer = runScene();
    }
    void TearDown() override {
        FileUtils::setSearchPaths({});
        EngineTest::TearDown();
        // The quotes keep a path with spaces in one piece for the shell.
        std::string rm = "rm -rf '" + dir + "'";
        EXPECT_EQ(std::system(rm.c_str()), 0);
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
    }
    // The picture goes through tmp.png in the test's folder, which each call overwrites. The bytes
    // are read back before returning, so several calls in one test do not disturb each other.
    std::string pngBytes(int w, int h) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        std::string path = dir + "/tmp.png";
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        return *FileUtils::readAll(path);
    }

    // A system that keeps its particles long enough to watch them move.
    static ParticleConfig still() {
        ParticleConfig c;
        // The emission rate is maxParticles over lifespan, here 20 / 2 = 10 a second, or one
        // particle every six frames at 60 frames a second.
        c.maxParticles = 20;
        c.particleLifespan = 2;
        c.startParticleSize = 4;
        return c;
    }
    // The default place is the middle of the 768 by 1024 screen, and the tests measure distances
    // from the same point.
    ParticleSystem* add(const ParticleConfig& c, Vec2 at = {384, 512}) {
        ParticleSystem* ps = ParticleSystem::createWithConfig(c);
        ps->setPosition(at);
        layer->addChild(ps);
        return ps;
    }

    // Centres of the quads drawn in the last frame.
    std::vector<Vec2> centres() const {
        // Each quad is four vertices in a row, and their mean is its centre whatever the order of
        // its corners, its size or its rotation.
        std::vector<Vec2> out;
        for (const auto& call : rec->calls)
            for (size_t i = 0; i + 3 < call.size(); i += 4)
                out.push_back({(call[i].x + call[i + 1].x + call[i + 2].x + call[i + 3].x) / 4,
                               (call[i].y + call[i + 1].y + call[i + 2].y + call[i + 3].y) / 4});
        return out;
    }

    VertexRecorder* rec = nullptr;
    Layer* layer = nullptr;
    std::string dir;
};

TEST_F(ParticleTest, ReadsTheParticleFile) {
    write("sparkle.plist", plist(R"(
        <key>maxParticles</key><integer>40</integer>
        <key>duration</key><real>1.5</real>
        <key>emitterType</key><integer>1</integer>
        <key>angle</key><real>90</real>
        <key>angleVariance</key><real>10</real>
        <key>speed</key><real>120</real>
        <key>gravityx</key><real>0</real>
        <key>gravityy</key><integer>-50</integer>
        <key>particleLifespan</key><real>0.5</real>
        <key>startParticleSize</key><real>16</real>
        <key>finishParticleSize</key><real>-1</real>
        <key>startColorRed</key><real>1</real>
        <key>startColorGreen</key><real>0.5</real>
        <key>startColorBlue</key><real>0.25</real>
        <key>startColorAlpha</key><real>1</real>
        <key>finishColorAlpha</key><real>0</real>
        <key>blendFuncSource</key><integer>770</integer>
        <key>blendFuncDestination</key><integer>1</integer>
        <key>maxRadius</key><real>80</real>
        <key>minRadius</key><real>5</real>
        <key>rotatePerSecond</key><real>-45</real>
        <key>sourcePositionVariancex</key><real>7</real>
        <key>positionType</key><integer>2</integer>
        <key>textureFileName</key><string>spark.png</string>)"));
    write("spark.png", pngBytes(8, 8));
    ParticleSystem* ps = ParticleSystem::create("sparkle.plist");
    const ParticleConfig& c = ps->config();
    EXPECT_EQ(c.maxParticles, 40);
    EXPECT_FLOAT_EQ(c.duration, 1.5f);
    EXPECT_EQ(c.emitterType, 1);
    EXPECT_FLOAT_EQ(c.angle, 90);
    EXPECT_FLOAT_EQ(c.angleVariance, 10);
    EXPECT_FLOAT_EQ(c.speed, 120);
    // Two keys, one a real and one an integer, end up in one vector: both number types must be
    // read.
    EXPECT_EQ(c.gravity, Vec2(0, -50));
    EXPECT_FLOAT_EQ(c.finishParticleSize, -1);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    EXPECT_FLOAT_EQ(c.startColor.b, 0.25f);
    EXPECT_FLOAT_EQ(c.finishColor.a, 0);
    // The file gives the blend function as two OpenGL numbers, and 770 with 1 must come out as the
    // additive blend.
    EXPECT_EQ(c.blend, BlendFunc::additive());
    EXPECT_FLOAT_EQ(c.maxRadius, 80);
    EXPECT_FLOAT_EQ(c.minRadius, 5);
    EXPECT_FLOAT_EQ(c.rotatePerSecond, -45);
    // Only the x half is in the file; the absent y half stays 0.
    EXPECT_EQ(c.sourcePositionVariance, Vec2(7, 0));
    EXPECT_EQ(ps->getPositionType(), ParticlePositionType::Grouped);
    // The rate is not in the file: it is worked out as maxParticles over lifespan, 40 / 0.5 = 80.
    EXPECT_FLOAT_EQ(ps->getEmissionRate(), 80);
    ASSERT_NE(ps->getTexture(), nullptr);
    EXPECT_EQ(ps->getTexture()->pixelsWide(), 8);
    EXPECT_EQ(ps->describeFile(), "sparkle.plist");
    EXPECT_EQ(assetMissingLines(), 0);
}

TEST_F(ParticleTest, EmbeddedTextureIsUsedWhenTheNamedFileIsMissing) {
    struct Case {
        bool fileExists;
        bool gzipped;
        int expectedWidth;
    };
    // The embedded picture is 4 wide and the named file 8, so the width tells which one was used.
    // The embedded data must work gzipped or plain, and a named file that exists wins over it.
    for (Case c : {Case{false, true, 4}, Case{false, false, 4}, Case{true, true, 8}}) {
        Trace::clearCaptured();
        // Each case has its own names (tex0z, tex0p, tex1z), so a texture cached for one case
        // cannot answer for the next.
        std::string name = std::string("tex") + (c.fileExists ? "1" : "0") + (c.gzipped ? "z" : "p");
        std::string png = pngBytes(4, 4);
        if (c.fileExists) write(name + ".png", pngBytes(8, 8));
        write(name + ".plist", plist("<key>maxParticles</key><integer>5</integer>"
                                     "<key>textureFileName</key><string>" + name + ".png</string>"
                                     "<key>textureImageData</key><string>" +
                                     base64(c.gzipped ? gzip(png) : png) + "</string>"));
        ParticleSystem* ps = ParticleSystem::create(name + ".plist");
        ASSERT_NE(ps->getTexture(), nullptr) << name;
        EXPECT_EQ(ps->getTexture()->pixelsWide(), c.expectedWidth) << name;
        // A named file that is absent is no fault when the embedded picture stands in for it, so
        // nothing is reported.
        EXPECT_EQ(assetMissingLines(), 0) << name;
    }
}

TEST_F(ParticleTest, ACountPastTheCapIsRefusedWithItsReason) {
    struct Case {
        const char* count;
        bool refused;
        const char* reason;
    };
    for (Case c : {Case{"<integer>2000000000</integer>", true, "maxParticles 2000000000 beyond the cap of 10000"},
                   Case{"<real>1e30</real>", true, "beyond the cap of 10000"},
                   Case{"<integer>10000</integer>", false, ""}}) {
        // All three rounds use the same file name, so the captured lines, the cached textures and
        // the record of what was already reported are cleared in each; otherwise a report from one
        // round could hide or stand in for the next.
        Trace::clearCaptured();
        write("many.plist", plist(std::string("<key>maxParticles</key>") + c.count +
                                  // Numbers no int holds, where whole numbers are read.
                                  "<key>positionType</key><real>1e30</real><key>emitterType</key><real>-1e30</real>"
                                  "<key>blendFuncSource</key><string>nan</string>"));
        TextureCache::instance().removeAllTextures();
        resetMissingAssets();
        ParticleSystem* ps = ParticleSystem::create("many.plist");
        // A count past the cap is not cut down to 10000: the whole system is refused and holds no
        // particles. Exactly 10000 is still allowed.
        EXPECT_EQ(ps->getTotalParticles(), c.refused ? 0 : 10000) << c.count;
        bool reported = false;
        // The file and the reason must be in the same line. For the accepted case the reason is
        // empty and is found in any line, so every report with a reason for this file would count
        // and fail the check.
        for (const auto& line : Trace::captured())
            reported |= line.find(R"("file":"many.plist","reason":")") != std::string::npos &&
                        line.find(c.reason) != std::string::npos;
        EXPECT_EQ(reported, c.refused) << c.count;
        if (!c.refused) {
            // Out of range numbers do not refuse the file: 1e30 comes out as Grouped, which is 2
            // in a file, and -1e30 as emitter type 0.
            EXPECT_EQ(ps->getPositionType(), ParticlePositionType::Grouped);
            EXPECT_EQ(ps->config().emitterType, 0);
        }
    }
}

TEST_F(ParticleTest, BrokenFilesGiveAnEmptySystem) {
    write("garbage.plist", "this is not a property list \x01\x02");
    write("array.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><array/></plist>");
    write("badtexture.plist", plist("<key>maxParticles</key><integer>5</integer>"
                                    "<key>textureImageData</key><string>bm90IGFuIGltYWdl</string>"));
    // One file is absent, one is no property list and one is a valid list whose root is an array
    // instead of a dictionary. All three must behave alike.
    for (const char* name : {"missing.plist", "garbage.plist", "array.plist"}) {
        Trace::clearCaptured();
        ParticleSystem* ps = ParticleSystem::create(name);
        layer->addChild(ps);
        frames(10);
        EXPECT_FALSE(ps->isActive()) << name;
        EXPECT_EQ(ps->getParticleCount(), 0) << name;
        EXPECT_TRUE(rec->calls.empty()) << name;
        // Ten frames have run by now, and the fault is still reported a single time.
        EXPECT_EQ(assetMissingLines(), 1) << name;
        // A restart must not bring a system without a configuration to life.
        ps->resetSystem();
        frames(2);
        EXPECT_EQ(ps->getParticleCount(), 0) << name;
        // Removed so that the next file's system is alone in the layer when the draw calls are
        // checked.
        ps->removeFromParent();
    }
    // A texture that cannot be decoded is reported; the particles still fly.
    Trace::clearCaptured();
    ParticleSystem* ps = ParticleSystem::create("badtexture.plist");
    EXPECT_EQ(ps->getTexture(), nullptr);
    EXPECT_EQ(assetMissingLines(), 1);
    EXPECT_TRUE(ps->isActive());
}

TEST_F(ParticleTest, GravityPullsParticlesAlongIt) {
    struct Case {
        Vec2 gravity;
    };
    for (Case c : {Case{{0, -200}}, Case{{150, 0}}, Case{{-100, 100}}}) {
        ParticleConfig cfg = still();
        // 120 particles over a lifespan of 2 seconds is 60 a second.
        cfg.maxParticles = 120;  // one particle a frame from the first frame on
        cfg.gravity = c.gravity;
        ParticleSystem* ps = add(cfg);
        frames(30);
        std::vector<Vec2> pts = centres();
        ASSERT_GT(pts.size(), 3u);
        // Gravity scaled to length 1, so that the products below give plain distances.
        Vec2 dir = c.gravity * (1.f / c.gravity.length());
        for (Vec2 p : pts) {
            Vec2 d = p - Vec2(384, 512);
            // The offset from the emitter is split into a part along gravity and a part at right
            // angles to it. For gravity (0, -200) the direction is (0, -1), so along is -d.y and
            // across is d.x. Without a starting speed, across has to stay 0.
            float along = d.x * dir.x + d.y * dir.y;
            float across = d.x * -dir.y + d.y * dir.x;
            EXPECT_GE(along, 0);
            EXPECT_NEAR(across, 0, 1e-2);
        }
        // The oldest particle has fallen about g t^2 / 2.
        float farthest = 0;
        for (Vec2 p : pts) farthest = std::max(farthest, (p - Vec2(384, 512)).length());
        float t = 30.f / 60.f;
        // For gravity 200 and half a second this is 200 * 0.25 / 2 = 25, give or take 1.25. The
        // five percent cover the difference between motion in frame steps and the exact formula.
        EXPECT_NEAR(farthest, c.gravity.length() * t * t / 2, c.gravity.length() * t * t / 2 * 0.05f);
        ps->removeFromParent();
    }
}

TEST_F(ParticleTest, RadiusModeCirclesThePointOfEmission) {
    ParticleConfig cfg = still();
    cfg.emitterType = 1;
    cfg.maxRadius = 60;
    // With equal radii the distance from the centre does not change with age, so every particle
    // must lie on the circle. The variance of 180 degrees spreads them all round it.
    cfg.minRadius = 60;
    cfg.angleVariance = 180;
    cfg.rotatePerSecond = 90;
    add(cfg);
    frames(40);
    std::vector<Vec2> pts = centres();
    ASSERT_GT(pts.size(), 3u);
    for (Vec2 p : pts) EXPECT_NEAR((p - Vec2(384, 512)).length(), 60, 1e-2);

    // Shrinking radius: the oldest particles are the closest in.
    layer->removeAllChildren();
    cfg.minRadius = 0;
    cfg.angleVariance = 0;
    add(cfg);
    frames(40);
    pts = centres();
    ASSERT_GT(pts.size(), 3u);
    float inner = 1e9f;
    for (Vec2 p : pts) inner = std::min(inner, (p - Vec2(384, 512)).length());
    // The radius shrinks from 60 to 0 over 2 seconds, so a particle half a second old is at 60 *
    // 0.75 = 45. After 40 frames, two thirds of a second, the oldest one must be further in than
    // that.
    EXPECT_LT(inner, 60 * (1 - 30.f / 60.f / 2));
}

TEST_F(ParticleTest, FiniteSystemStopsAndGoesIdle) {
    ParticleConfig cfg = still();
    cfg.duration = 0.5f;
    cfg.particleLifespan = 0.25f;
    ParticleSystem* ps = add(cfg);
    // Twelve frames are 0.2 seconds, well inside the duration of 0.5.
    frames(12);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0);
    // Emission ends at 0.5 seconds and the last particle dies about 0.25 later, so 1.2 seconds in
    // all is enough for the system to be empty.
    seconds(1);
    EXPECT_FALSE(ps->isActive());
    EXPECT_EQ(ps->getParticleCount(), 0);
    unsigned long steps = ps->simulationSteps();
    frames(30);
    // A finished system must stop simulating altogether, not merely have nothing to show.
    EXPECT_EQ(ps->simulationSteps(), steps);
    EXPECT_TRUE(rec->calls.empty());
    // The finished system stays in the layer, which is what lets resetSystem start it again below.
    EXPECT_EQ(ps->getParent(), layer);

    ps->resetSystem();
    frames(6);
    EXPECT_TRUE(ps->isActive());
    EXPECT_GT(ps->getParticleCount(), 0);
    EXPECT_GT(ps->simulationSteps(), steps);
}

TEST_F(ParticleTest, StopEndsEmissionAndLetsParticlesDie) {
    ParticleSystem* ps = add(still());
    frames(30);
    int live = ps->getParticleCount();
    ps->stopSystem();
    frames(1);
    EXPECT_FALSE(ps->isActive());
    // No particle is added after the stop, while some may die in this frame, so the count may fall
    // but not rise.
    EXPECT_LE(ps->getParticleCount(), live);
    // Just over the lifespan of 2 seconds, so even a particle born right before the stop is gone.
    seconds(2.1);
    EXPECT_EQ(ps->getParticleCount(), 0);
}

TEST_F(ParticleTest, PositionTypeDecidesWhetherParticlesFollowAMove) {
    struct Case {
        ParticlePositionType type;
        float expectedX;
    };
    for (Case c : {Case{ParticlePositionType::Free, 100}, Case{ParticlePositionType::Relative, 30100},
                   Case{ParticlePositionType::Grouped, 30100}}) {
        ParticleSystem* ps = add(still(), {100, 200});
        ps->setPositionType(c.type);
        frames(20);
        // Stopped before the move, so that no new particle is born at the new place and mixed in
        // with those that were there already.
        ps->stopSystem();
        ps->setPosition(30100, 200);  // parked
        frames(1);
        std::vector<Vec2> pts = centres();
        ASSERT_FALSE(pts.empty());
        // Free particles stay where they were born, at x = 100. Relative and Grouped ones take the
        // whole move with them: 100 + 30000 = 30100.
        for (Vec2 p : pts) {
            EXPECT_NEAR(p.x, c.expectedX, 1e-2) << int(c.type);
            EXPECT_NEAR(p.y, 200, 1e-2);
        }
        ps->removeFromParent();
    }
}

TEST_F(ParticleTest, RotationAndScaleTransformTheWholeEffect) {
    struct Case {
        float rotation, scale;
        Vec2 direction;  // where the particles fly, unit
        float distanceFactor;
    };
    ParticleConfig cfg = still();
    cfg.speed = 100;  // along +x
    std::vector<Vec2> reference;
    // A positive rotation turns clockwise with y pointing up, so 90 degrees sends particles that
    // fly along +x down to (0, -1). The scale multiplies the distance flown as well as the size.
    for (Case c : {Case{0, 1, {1, 0}, 1}, Case{90, 1, {0, -1}, 1}, Case{0, 2, {1, 0}, 2}, Case{-90, 0.5f, {0, 1}, 0.5f}}) {
        for (ParticlePositionType type : {ParticlePositionType::Free, ParticlePositionType::Relative}) {
            // The same seed before every system gives the same particles in the same order, so
            // particle i can be compared with particle i of the reference.
            Random::seed(11);
            cfg.positionType = type;
            ParticleSystem* ps = add(cfg);
            ps->setRotation(c.rotation);
            ps->setScale(c.scale);
            frames(30);
            std::vector<Vec2> pts = centres();
            ASSERT_GT(pts.size(), 3u);
            // The first case has no rotation and scale 1, so its particles serve as the reference
            // for all the others.
            if (reference.empty()) reference = pts;
            ASSERT_EQ(pts.size(), reference.size());
            for (size_t i = 0; i < pts.size(); ++i) {
                Vec2 d = pts[i] - Vec2(384, 512);
                // A reference particle 50 from the emitter should, with rotation -90 and scale
                // 0.5, be found at 50 * 0.5 = 25 straight up, that is at (0, 25).
                float expected = (reference[i] - Vec2(384, 512)).length() * c.distanceFactor;
                EXPECT_NEAR(d.x, c.direction.x * expected, 1e-2) << c.rotation << " " << c.scale;
                EXPECT_NEAR(d.y, c.direction.y * expected, 1e-2) << c.rotation << " " << c.scale;
            }
            ps->removeFromParent();
        }
    }
}

TEST_F(ParticleTest, DrawsAllParticlesInOneCallWithTheBlendFunction) {
    ParticleConfig cfg = still();
    cfg.blend = BlendFunc::additive();
    // Start and finish colours are the same, so the colour checked below does not depend on a
    // particle's age.
    cfg.startColor = cfg.finishColor = {1, 0, 0, 1};
    cfg.startParticleSize = 10;
    cfg.rotationStart = cfg.rotationEnd = 45;
    ParticleSystem* ps = add(cfg);
    frames(30);
    ASSERT_EQ(rec->draws.size(), 1u);
    EXPECT_EQ(rec->draws[0].blend, BlendFunc::additive());
    // One call must hold all the particles, at four vertices each.
    EXPECT_EQ(rec->draws[0].vertexCount, ps->getParticleCount() * 4);
    EXPECT_EQ(rec->draws[0].first.color, (Color4B{255, 0, 0, 255}));
    // A square of side 10 turned by 45 degrees: corners 5 * sqrt(2) from the centre, on the axes.
    const auto& v = rec->calls[0];
    // Vertices 0 and 3 are opposite corners of the quad, so the point halfway between them is its
    // centre.
    Vec2 centre((v[0].x + v[3].x) / 2, (v[0].y + v[3].y) / 2);
    for (int k = 0; k < 4; ++k) {
        Vec2 d = Vec2(v[k].x, v[k].y) - centre;
        EXPECT_NEAR(d.length(), 5 * std::sqrt(2.f), 1e-3);
        // A corner on an axis has one coordinate at 0, which the smaller of the two shows without
        // saying which corner is which.
        EXPECT_NEAR(std::min(std::fabs(d.x), std::fabs(d.y)), 0, 1e-3);
    }
    ps->setVisible(false);
    frames(1);
    // A hidden system makes no draw call at all, not even an empty one.
    EXPECT_TRUE(rec->calls.empty());
}

}  // namespace
