// The libcurl back end against a server of our own on the loopback
// interface, through the HTTP front end as the game uses it.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/base/engine.h"
#include "engine/base/ref.h"
#include "engine/base/trace.h"
#include "engine/http/curl_backend.h"
#include "engine/http/http_client.h"
#include "test_server.h"

using namespace stage;

namespace {

// Sets the caller's flag when its last reference goes, which is how a test sees the release. The
// flag must outlive the object.
class Probe : public Ref {
public:
    explicit Probe(bool* gone) : gone_(gone) {}
    ~Probe() override { *gone_ = true; }

private:
    bool* gone_;
};

class CurlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test talks to 127.0.0.1 directly, whatever the environment says.
        for (const char* v : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(v);
        // A fatal failure in SetUp makes gtest skip the test body, so no test asks a server that
        // has no port.
        ASSERT_NE(server.port(), 0);
        CurlHttpOptions options;
        options.totalTimeoutMs = 1000;  // the silent server must not take 15 s
        options.connectTimeoutMs = 1000;
        HttpClient::install(makeCurlHttpBackend(options));
    }
    // Runs before the fixture's members are destroyed, so the server still stands while the client
    // is shut down.
    void TearDown() override { Engine::shutdown(); }

    // Runs one GET to the end as the game thread sees it: waits until the
    // completion has arrived, then hands it over.
    HttpResponse fetch(const std::string& url) {
        HttpResponse got;
        bool done = false;
        auto self = std::this_thread::get_id();
        HttpClient& http = HttpClient::instance();
        // There is no owner to keep alive: the completion only writes to locals of this call,
        // which waits for it.
        http.get(url, "t", nullptr, [&](const HttpResponse& r) {
            EXPECT_EQ(std::this_thread::get_id(), self) << "completion off the game thread";
            got = r;
            done = true;
        });
        // Far longer than the 1 s limits from SetUp, so the silent server ends in the back end's
        // own time-out and not here.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done) {
            // arrived() only counts what has come in; completions run in dispatchCompleted.
            // Polling it lets the check below prove that none ran early.
            while (http.arrived() == 0) {
                if (std::chrono::steady_clock::now() > deadline) {
                    ADD_FAILURE() << "no completion for " << url;
                    return got;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            EXPECT_FALSE(done) << "ran before dispatchCompleted";
            http.dispatchCompleted();
        }
        return got;
    }

    httptest::TestServer server;
};

struct FetchCase {
    const char* name;
    // A function and not a string, because the port is known only once the fixture's server runs,
    // after the table has been built.
    std::function<std::string(const httptest::TestServer&)> url;
    bool ok;
    long status;
    size_t bodySize;
    // Only a piece is matched, as the wording is partly libcurl's; "onnect" fits both "Connect"
    // and "connect".
    const char* errorPart;  // a piece of the error text, "" when it succeeds
    bool truncated = false;  // the body was cut at the cap
};

void PrintTo(const FetchCase& c, std::ostream* os) { *os << c.name; }

class CurlFetch : public CurlTest, public ::testing::WithParamInterface<FetchCase> {};

TEST_P(CurlFetch, GivesTheExpectedResponse) {
    const FetchCase& c = GetParam();
    HttpResponse r = fetch(c.url(server));
    EXPECT_EQ(r.succeeded, c.ok) << r.error;
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.body.size(), c.bodySize);
    EXPECT_EQ(r.tag, "t");
    EXPECT_EQ(r.truncated, c.truncated);
    // An empty piece begins with the terminating null, so this picks the cases where the error
    // must be exactly empty.
    if (*c.errorPart) {
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
    } else {
        EXPECT_EQ(r.error, "");
    }
}

// Keeps the bare pointer, so the path must outlive the table, as a string literal does.
auto at(const char* path) {
    return [path](const httptest::TestServer& s) { return s.url(path); };
}

// The cap is 65536 bytes. For /size/65537 the response still succeeds with status 200 and no
// error, but the body has 65536 bytes and truncated is true. A redirect that is refused or goes on
// too long fails with the 302 it last received, while a request that got no answer has status 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CurlFetch,
    ::testing::Values(
        FetchCase{"good", at("/good"), true, 200, 5, ""},
        FetchCase{"errorStatus", at("/missing"), false, 404, 0, "404"},
        FetchCase{"timeOut", at("/silent"), false, 0, 0, "timed out"},
        FetchCase{"bodyAtTheCap", at("/size/65536"), true, 200, 65536, ""},
        // A longer answer is read to the cap and handed on as it was cut.
        FetchCase{"bodyOverTheCap", at("/size/65537"), true, 200, 65536, "", true},
        FetchCase{"hugeBodyReadOnlyToTheCap", at("/size/20000000"), true, 200, 65536, "", true},
        FetchCase{"unsizedBodyAtTheCap", at("/stream/65536"), true, 200, 65536, ""},
        FetchCase{"unsizedBodyOverTheCap", at("/stream/65537"), true, 200, 65536, "", true},
        FetchCase{"redirectFollowed", at("/redirect//good"), true, 200, 5, ""},
        FetchCase{"redirectToFtpRefused", at("/away"), false, 302, 0, "ftp"},
        FetchCase{"redirectLoopBounded", at("/loop"), false, 302, 0, "redirect"},
        FetchCase{"connectionRefused",
                  [](const httptest::TestServer&) {
                      return "http://127.0.0.1:" + std::to_string(httptest::TestServer::closedPort()) + "/";
                  },
                  false, 0, 0, "onnect"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurlTest, TheBackEndItselfRefusesOtherSchemes) {
    // Used without HttpClient, which refuses such a URL itself and would hide whether the back end
    // does.
    auto backend = makeCurlHttpBackend();
    HttpResponse got;
    bool done = false;
    std::mutex m;
    std::condition_variable cv;
    // The callback may come on another thread, so the result and the flag are written under the
    // mutex that the wait below holds when it looks at them.
    backend->get("file:///etc/hostname", "t", [&](HttpResponse r) {
        std::lock_guard<std::mutex> lock(m);
        got = std::move(r);
        done = true;
        cv.notify_one();
    });
    std::unique_lock<std::mutex> lock(m);
    // The predicate covers an answer that came before the wait began, as well as a spurious
    // wake-up.
    ASSERT_TRUE(cv.wait_for(lock, std::chrono::seconds(20), [&] { return done; }));
    EXPECT_FALSE(got.succeeded);
    EXPECT_TRUE(got.body.empty());
}

TEST_F(CurlTest, ShutdownAbandonsARequestInFlightAndReleasesItsOwner) {
    // Replaces the back end from SetUp: its 1 s limit could end the request before destroy() does.
    HttpClient::install(makeCurlHttpBackend());  // the full 15 s time-out
    bool gone = false;
    bool called = false;
    auto* owner = new Probe(&gone);
    HttpClient::instance().get(server.url("/silent"), "t", owner, [&](const HttpResponse&) { called = true; });
    // From here only the client's reference keeps the owner alive, so its end shows when the
    // client lets go.
    owner->release();
    // Waits up to 20 s (10000 times 2 ms) until the server has seen the request; otherwise
    // destroy() might meet one that had not yet gone out.
    for (int i = 0; i < 10000 && server.requests() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_EQ(server.requests(), 1);
    EXPECT_FALSE(gone);
    HttpClient::destroy();
    EXPECT_TRUE(gone);
    // The completion is dropped, not run with a failure.
    EXPECT_FALSE(called);
}

}  // namespace
