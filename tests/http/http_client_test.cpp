// The HTTP front end over a scripted back end: when completions run, what
// keeps the asking object alive, which URLs go out, and when nothing does.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/fixture.h"
#include "engine/http/http_client.h"

using namespace stage;

namespace {

// An object that notes its own end.
class Watched : public Ref {
public:
    // The flag belongs to the test and must outlive the object, whose destructor writes to it.
    explicit Watched(bool* gone) : gone_(gone) {}
    ~Watched() override { *gone_ = true; }

private:
    bool* gone_;
};

// Counts what reaches the network side and answers nothing.
class CountingBackend : public HttpBackend {
public:
    explicit CountingBackend(std::vector<std::string>* urls) : urls_(urls) {}
    // The completion is thrown away, so a request that gets this far stays unanswered however many
    // frames run.
    void get(const std::string& url, const std::string&, std::function<void(HttpResponse)>) override {
        urls_->push_back(url);
    }
    void shutdown() override {}

private:
    // Points to the test's own list, because the back end itself is handed over to HttpClient and
    // the test keeps no handle to it.
    std::vector<std::string>* urls_;
};

// Leaves tag and url unset; the tests expect both to be filled in from the request by the time a
// completion sees the response.
HttpResponse answer(bool ok, long status, std::string body = {}) {
    HttpResponse r;
    r.succeeded = ok;
    r.status = status;
    r.body = std::move(body);
    return r;
}

class HttpTest : public stagetest::EngineTest {
protected:
    ScriptedHttpBackend& script() {
        // Installed on first use, so tests that install a CountingBackend do not get this one as
        // well. The raw pointer is taken before the move, after which HttpClient owns the back
        // end.
        if (!script_) {
            auto b = makeScriptedHttpBackend();
            script_ = b.get();
            HttpClient::install(std::move(b));
        }
        return *script_;
    }
    HttpClient& http() { return HttpClient::instance(); }

    static std::vector<std::string> httpEvents() {
        std::vector<std::string> out;
        // The pattern has no closing quote, so it matches both "http" and "http-done". Cutting
        // each line at "ev" drops the game time in front, and the expected text need not know it.
        for (const auto& line : Trace::captured())
            if (line.find("\"ev\":\"http") != std::string::npos) out.push_back(line.substr(line.find("\"ev\"")));
        return out;
    }

    ScriptedHttpBackend* script_ = nullptr;
};

TEST_F(HttpTest, TheCompletionRunsInTheNextFrameWithItsTraceEvents) {
    // The answer is stored before anyone asks; the request with the same tag takes it at once.
    script().respond("GET test1", answer(true, 200, "{\"name\":\"x\"}"));
    std::vector<HttpResponse> got;
    http().get("http://example.test/promo", "GET test1", nullptr,
               [&](const HttpResponse& r) { got.push_back(r); });
    // Answered already, but only the frame hands it over.
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(http().arrived(), 1u);
    // A request counts as pending until its completion has run, even when its answer has arrived.
    EXPECT_EQ(http().pending(), 1u);

    frames(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].succeeded);
    EXPECT_EQ(got[0].body, "{\"name\":\"x\"}");
    EXPECT_EQ(got[0].tag, "GET test1");
    EXPECT_EQ(got[0].url, "http://example.test/promo");
    EXPECT_EQ(http().pending(), 0u);
    EXPECT_EQ(httpEvents(), (std::vector<std::string>{
                                R"("ev":"http","url":"http://example.test/promo","tag":"GET test1"})",
                                R"("ev":"http-done","tag":"GET test1","ok":true,"status":200})"}));
    frames(1);
    EXPECT_EQ(got.size(), 1u) << "a completion runs once";
}

TEST_F(HttpTest, TheOwnerLivesUntilItsCompletionRan) {
    bool gone = false;
    auto* owner = new Watched(&gone);
    bool aliveInCallback = false;
    // Called only to install the scripted back end, which must be in place before the request.
    script();
    http().get("https://example.test/", "t", owner, [&](const HttpResponse&) { aliveInCallback = !gone; });
    owner->release();  // the asker's own reference
    // No answer is scripted yet; the client's reference has to hold for as many frames as the wait
    // takes.
    frames(3);
    EXPECT_FALSE(gone) << "no answer yet";

    // An answer given after the request goes to the one waiting under that tag. A failure
    // completes it and frees the owner just as a success would.
    script().respond("t", answer(false, 500));
    frames(1);
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(gone);
}

TEST_F(HttpTest, ShutdownDropsOpenRequestsAndReleasesTheirOwners) {
    bool gone = false;
    bool called = false;
    auto* owner = new Watched(&gone);
    script();
    // No answer is scripted, so the request is still open when the engine shuts down.
    http().get("http://example.test/", "t", owner, [&](const HttpResponse&) { called = true; });
    owner->release();
    Engine::shutdown();
    EXPECT_TRUE(gone);
    EXPECT_FALSE(called);
}

TEST_F(HttpTest, ACompletionMayStartTheNextRequest) {
    script().respond("first", answer(true, 200));
    script().respond("second", answer(true, 204));
    std::vector<long> statuses;
    http().get("http://example.test/1", "first", nullptr, [&](const HttpResponse& r) {
        statuses.push_back(r.status);
        // The second answer is already stored, so it arrives while the first completion is still
        // running. It must wait for the next frame: the list is {200} after one frame and {200,
        // 204} after two.
        http().get("http://example.test/2", "second", nullptr,
                   [&](const HttpResponse& r2) { statuses.push_back(r2.status); });
    });
    frames(1);
    EXPECT_EQ(statuses, (std::vector<long>{200}));
    frames(1);
    EXPECT_EQ(statuses, (std::vector<long>{200, 204}));
}

struct UrlCase {
    const char* url;
    bool sent;
};

// The quotes make the leading space and the empty URL visible in a failure message.
void PrintTo(const UrlCase& c, std::ostream* os) { *os << '"' << c.url << '"'; }

class HttpUrls : public HttpTest, public ::testing::WithParamInterface<UrlCase> {};

TEST_P(HttpUrls, OnlyHttpAndHttpsGoOut) {
    std::vector<std::string> sent;
    HttpClient::install(std::make_unique<CountingBackend>(&sent));
    std::vector<std::string> logged;
    // Stays set through both the request and the frame, so a line logged in either is caught.
    setLogHook([&](const std::string& line) { logged.push_back(line); });
    setLogQuiet(true);
    std::vector<HttpResponse> got;
    http().get(GetParam().url, "t", nullptr, [&](const HttpResponse& r) { got.push_back(r); });
    frames(1);
    // The hook refers to a local list and must be gone before the test returns; it is cleared
    // ahead of the checks because a failed ASSERT leaves at once.
    setLogHook(nullptr);
    setLogQuiet(false);

    if (GetParam().sent) {
        EXPECT_EQ(sent, std::vector<std::string>{GetParam().url});
        EXPECT_TRUE(got.empty()) << "still out";
        EXPECT_TRUE(logged.empty());
    } else {
        EXPECT_TRUE(sent.empty());
        EXPECT_EQ(httpEvents().size(), 1u) << "only the http-done of the failure";
        // The asker learns of a refusal the same way as of a network failure, so it needs no
        // second path for errors.
        ASSERT_EQ(got.size(), 1u) << "the refusal is a completion";
        EXPECT_FALSE(got[0].succeeded);
        EXPECT_FALSE(got[0].error.empty());
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_NE(logged[0].find("only http and https"), std::string::npos) << logged[0];
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HttpUrls,
                         ::testing::Values(UrlCase{"http://example.test/a", true},
                                           UrlCase{"https://example.test/a", true},
                                           UrlCase{"HTTPS://EXAMPLE.TEST/", true},
                                           UrlCase{"ftp://example.test/a", false},
                                           UrlCase{"file:///etc/passwd", false},
                                           UrlCase{"market://details?id=com.example", false},
                                           UrlCase{"javascript:alert(1)", false},
                                           UrlCase{" http://example.test/", false},
                                           UrlCase{"http://", false},
                                           UrlCase{"", false}));

struct EndCase {
    const char* name;
    // Run inside the test, after the back end is installed, as it acts on the live singletons.
    std::function<void()> end;
};

void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }

class HttpAfterEnd : public HttpTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(HttpAfterEnd, NothingIsSent) {
    std::vector<std::string> sent;
    // Installed before the end, so a request that slipped through would be recorded.
    HttpClient::install(std::make_unique<CountingBackend>(&sent));
    GetParam().end();
    bool called = false;
    setLogQuiet(true);
    // Unlike a refused URL, a request after the end gets no completion at all, not even a failed
    // one, and leaves no trace event.
    http().get("http://example.test/", "t", nullptr, [&](const HttpResponse&) { called = true; });
    setLogQuiet(false);
    // Called directly, so the check does not depend on a frame from a director that has ended.
    http().dispatchCompleted();
    EXPECT_TRUE(sent.empty());
    EXPECT_FALSE(called);
    EXPECT_EQ(http().pending(), 0u);
    EXPECT_TRUE(httpEvents().empty());
}

INSTANTIATE_TEST_SUITE_P(Table, HttpAfterEnd,
                         ::testing::Values(EndCase{"stopped", [] { HttpClient::instance().stop(); }},
                                           EndCase{"directorEnded", [] { Director::instance().end(); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptedHttp, AnswersGoToTheirTagInOrder) {
    auto b = makeScriptedHttpBackend();
    std::vector<std::string> got;
    // Writes each answer as tag:status:url, so one list shows which request got which answer and
    // in what order.
    auto note = [&](HttpResponse r) { got.push_back(r.tag + ":" + std::to_string(r.status) + ":" + r.url); };
    b->get("http://h/1", "a", note);  // waits for its answer
    b->respond("b", answer(true, 201));
    // Request 1 is waiting under "a" and takes this 200. The 404 after it finds nobody waiting and
    // is kept for request 2, as the 201 is for request 3.
    b->respond("a", answer(true, 200));
    b->respond("a", answer(false, 404));
    b->get("http://h/2", "a", note);
    b->get("http://h/3", "b", note);
    b->get("http://h/4", "c", note);
    // The back end does call the open request's completion, with status 0; dropping it at
    // shutdown, as the tests above expect, is up to HttpClient.
    b->shutdown();  // the one still waiting fails
    EXPECT_EQ(got, (std::vector<std::string>{"a:200:http://h/1", "a:404:http://h/2", "b:201:http://h/3",
                                             "c:0:http://h/4"}));
}

}  // namespace
