#pragma once
// The game's screens on a clean engine: the asset pack on the search path,
// the scripted HTTP back end installed (tests answer the cross-promotion
// request themselves), the log collected, and the trace read back as events.

#include <string>
#include <vector>

#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/director/director.h"
#include "engine/fixture.h"
#include "engine/http/http_client.h"
#include "game/app/game_application.h"
#include "game/app/globals.h"
#include "game/screens/settings.h"

namespace screenstest {

// One trace event: its raw line, and its fields read as text.
struct Event {
    std::string line;
    std::string field(const char* name) const {
        std::string key = std::string("\"") + name + "\":";
        auto p = line.find(key);
        if (p == std::string::npos) return {};
        p += key.size();
        if (line[p] == '"') {
            auto e = line.find('"', p + 1);
            return line.substr(p + 1, e - p - 1);
        }
        auto e = line.find_first_of(",}", p);
        return line.substr(p, e - p);
    }
    double t() const { return std::stod(field("t")); }
};

class ScreensTest : public stagetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        splishmoor::resetGlobals();
        splishmoor::setPromoEndpoint(splishmoor::kDefaultPromoEndpoint);
        stage::FileUtils::setSearchPaths({SPLISHMOOR_ASSET_DIR});
        stage::setLogQuiet(true);
        stage::setLogHook([this](const std::string& line) { log.push_back(line); });
        auto backend = stage::makeScriptedHttpBackend();
        http = backend.get();
        stage::HttpClient::install(std::move(backend));
    }
    void TearDown() override {
        stage::setLogHook(nullptr);
        stage::setLogQuiet(false);
        stage::FileUtils::setSearchPaths({});
        EngineTest::TearDown();
        splishmoor::resetGlobals();
    }

    // Launches the game as a host does: the title screen runs.
    void boot() {
        splishmoor::rendererInit(768, 1024);
        frames(1);
    }
    // Runs (or replaces to) the scene at once.
    void show(stage::Scene* scene) {
        auto& d = stage::Director::instance();
        if (d.getRunningScene())
            d.replaceScene(scene);
        else
            d.runWithScene(scene);
        frames(1);
    }

    std::string running() const {
        stage::Scene* s = stage::Director::instance().getRunningScene();
        return s ? s->layerName() : "";
    }
    // The running scene's layer as L (null if it is not one).
    template <class L>
    L* layer() const {
        stage::Scene* s = stage::Director::instance().getRunningScene();
        if (!s || s->getChildrenCount() == 0) return nullptr;
        return dynamic_cast<L*>(s->getChildren()[0]);
    }

    std::vector<Event> events(const char* ev) const {
        std::vector<Event> out;
        std::string key = std::string("\"ev\":\"") + ev + "\"";
        for (const auto& line : stage::Trace::captured())
            if (line.find(key) != std::string::npos) out.push_back({line});
        return out;
    }
    // The effect events as "play Object Select.m4a", "stop 3", "stopAll"...
    std::vector<std::string> effects() const {
        std::vector<std::string> out;
        for (const Event& e : events("effect")) {
            std::string s = e.field("op");
            if (s == "play") s += " " + e.field("file");
            if (s == "stop" || s == "pause" || s == "resume") s += " " + e.field("id");
            out.push_back(s);
        }
        return out;
    }
    std::vector<std::string> music() const {
        std::vector<std::string> out;
        for (const Event& e : events("music")) out.push_back(e.field("op"));
        return out;
    }
    std::vector<std::string> urls() const {
        std::vector<std::string> out;
        for (const Event& e : events("url")) out.push_back(e.field("url"));
        return out;
    }
    // Transitions as "TransitionMoveInL 0.5 SelectCharacter".
    std::vector<std::string> transitions() const {
        std::vector<std::string> out;
        for (const Event& e : events("transition"))
            out.push_back(e.field("kind") + " " + e.field("duration") + " " + e.field("to"));
        return out;
    }
    std::vector<std::string> scenes() const {
        std::vector<std::string> out;
        for (const Event& e : events("scene")) out.push_back(e.field("name"));
        return out;
    }
    bool logged(const std::string& text) const {
        for (const auto& line : log)
            if (line == text) return true;
        return false;
    }
    void clearTrace() {
        stage::Trace::clearCaptured();
        log.clear();
    }

    // Answers the cross-promotion request.
    void answer(const std::string& body, bool ok = true, const std::string& error = "") {
        stage::HttpResponse r;
        r.succeeded = ok;
        r.status = ok ? 200 : 0;
        r.body = body;
        r.error = error;
        http->respond(splishmoor::kPromoRequestTag, std::move(r));
    }

    stage::ScriptedHttpBackend* http = nullptr;
    std::vector<std::string> log;
};

}  // namespace screenstest
