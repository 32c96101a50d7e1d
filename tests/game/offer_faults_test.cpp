// The offer against a real server on the loopback interface that misbehaves
// in every way a network can: refused, silent, an error status, a body cut
// short, a body far over the cap, a drip of one byte a second, a redirect
// loop, invalid UTF-8, and an answer that comes after the player left the
// title screen. The game goes on in each, and an alert shows only for an
// answer with a body, over the title screen that asked.
#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/http/curl_backend.h"
#include "game/screens/alert_view.h"
#include "game/screens/main_screen.h"
#include "game/screens/select_character.h"
#include "http/test_server.h"
#include "screens_fixture.h"

using namespace stage;

namespace {

struct FaultCase {
    const char* name;
    std::string path;  // "" for a port where nothing listens
    bool alert;        // an alert shows
    const char* title;
    const char* logLine;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class OfferFaults : public screenstest::ScreensTest, public ::testing::WithParamInterface<FaultCase> {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        CurlHttpOptions options;
        options.connectTimeoutMs = 1000;
        options.totalTimeoutMs = 1500;  // the silent server and the drip must not take 15 s
        HttpClient::install(makeCurlHttpBackend(options));
    }
    AlertView* alertOn(Scene* scene) {
        if (!scene || scene->getChildrenCount() == 0) return nullptr;
        for (Node* c : scene->getChildren()[0]->getChildren())
            if (auto* a = dynamic_cast<AlertView*>(c)) return a;
        return nullptr;
    }
    // Frames until the request is done (the answer comes from another thread).
    bool untilAnswered() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (events("http-done").empty()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        frames(2);
        return true;
    }
    httptest::TestServer server;
};

TEST_P(OfferFaults, LeaveTheGameGoingAndAlertOnlyForABody) {
    const FaultCase& c = GetParam();
    ASSERT_NE(server.port(), 0);
    splishmoor::setPromoEndpoint(
        c.path.empty() ? "http://127.0.0.1:" + std::to_string(httptest::TestServer::closedPort()) + "/"
                       : server.url(c.path));
    boot();
    ASSERT_TRUE(untilAnswered()) << c.name;
    EXPECT_EQ(alertopen, 1000);
    EXPECT_TRUE(logged(c.logLine)) << c.name;
    AlertView* a = alertOn(Director::instance().getRunningScene());
    ASSERT_EQ(a != nullptr, c.alert) << c.name;
    if (a) {
        EXPECT_EQ(a->titleLabel()->getString(), c.title);
        // OK opens nothing for these packages, and the title works again.
        seconds(0.4);
        Vec2 ok = a->button1()->convertToWorldSpaceAR(Vec2());
        tap(ok.x, ok.y);
        frames(1);
        EXPECT_TRUE(urls().empty());
    }
    // The title screen still leads on.
    tap(390, 292);
    seconds(3.2);
    EXPECT_EQ(running(), "SelectCharacter") << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Table, OfferFaults,
    ::testing::Values(
        FaultCase{"refused", "", false, "", "response failed"},
        FaultCase{"noAnswer", "/silent", false, "", "response failed"},
        FaultCase{"errorStatus", "/missing", false, "", "error buffer: HTTP status 404"},
        FaultCase{"truncatedBody", "/cut", false, "", "response failed"},
        FaultCase{"drip", "/drip", false, "", "response failed"},
        FaultCase{"redirectLoop", "/loop", false, "", "response failed"},
        // Read to 64 KiB: a body of another shape gives a garbled name.
        FaultCase{"oversizedBody", "/size/200000", true, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "GET test1 completed"},
        FaultCase{"invalidUtf8", "/bad-utf8", true, "Zoo Fun", "GET test1 completed"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OfferFaults, AnAnswerAfterTheTitleWasLeftOpensNoAlertOverAnotherScene) {
    splishmoor::setPromoEndpoint(server.url("/late/400"));
    boot();
    show(SelectCharacter::scene());
    ASSERT_TRUE(untilAnswered());
    EXPECT_EQ(running(), "SelectCharacter");
    EXPECT_EQ(alertOn(Director::instance().getRunningScene()), nullptr);
    EXPECT_EQ(alertopen, 1000);
    EXPECT_TRUE(logged("offer dropped: its title screen has gone"));
    // The next title screen's answer is not looked at.
    clearTrace();
    show(MainScreen::scene());
    ASSERT_TRUE(untilAnswered());
    EXPECT_EQ(alertOn(Director::instance().getRunningScene()), nullptr);
    EXPECT_FALSE(logged("response"));
}

}  // namespace
