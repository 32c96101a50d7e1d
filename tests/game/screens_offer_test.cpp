// The cross-promotion offer: reading the answer by byte positions, the store
// link only for a well-formed application id, and the title screen's flow
// from the request to the alert and its two buttons, through the scripted
// back end and once through libcurl against a loopback server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "engine/http/curl_backend.h"
#include "game/screens/alert_view.h"
#include "game/screens/cross_promotion.h"
#include "game/screens/main_screen.h"
#include "game/screens/select_character.h"
#include "game/toolkit/mox_navigation.h"
#include "screens_fixture.h"

using namespace stage;
using screenstest::ScreensTest;
using splishmoor::isApplicationId;
using splishmoor::resetGlobals;
using splishmoor::parsePromoBody;
using splishmoor::storeDetailsUrl;

namespace {

// Counting from 0, the name starts at byte 9 and its comma is byte 17; bytes 9 to 17 less the last
// two, the quote and the comma, give "Zoo Fun". The package starts two bytes after the colon at
// byte 24, and the closing quote and brace are left off its end.
const char* kGoodBody = R"({"name":"Zoo Fun","pack":"com.fun.zoo"})";

// --- reading the body ---------------------------------------------------------------------

struct BodyCase {
    const char* name;
    std::string body;
    std::string gameName;
    std::string package;
};

class PromoBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(PromoBody, IsReadByPosition) {
    splishmoor::PromoOffer offer = parsePromoBody(GetParam().body);
    EXPECT_EQ(offer.name, GetParam().gameName) << GetParam().name;
    EXPECT_EQ(offer.package, GetParam().package) << GetParam().name;
}

// In the row without a comma, bytes 9 to 45 are 37 bytes, and 35 stay once two are cut. In "a:bcd"
// the colon is byte 10, so the package begins at byte 12 and comes out as "cd". With the comma at
// byte 45 the cut takes the comma and the last x, so 36 of them become 35.
INSTANTIATE_TEST_SUITE_P(
    Table, PromoBody,
    ::testing::Values(
        BodyCase{"a four-letter first field and a second field", kGoodBody, "Zoo Fun", "com.fun.zoo"},
        BodyCase{"after the package, commas and colons are taken", R"({"name":"Zed","pkg":"a,b:c"})", "Zed",
                 "a,b:c"},
        BodyCase{"no comma in 9..45: bytes 9 to 45 less the last two",
                 R"({"name":"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnop"})", "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghi",
                 ""},
        BodyCase{"commas before byte 9 neither end the name nor arm the package",
                 R"(,,,,,,,,,Name",{"k":"com.a.b"})", "Name", "com.a.b"},
        BodyCase{"a colon inside the name's window arms the package", R"({"name":"a:bcd"})", "a:bcd", "cd"},
        BodyCase{"a comma at byte 45 still ends the name",
                 std::string(R"({"name":")") + std::string(36, 'x') + R"(,{"p":"q.r"})", std::string(35, 'x'),
                 "q.r"},
        BodyCase{"shorter than the name's start", R"({"x":1})", "", ""},
        BodyCase{"one byte of name is less than two", "123456789A", "", ""}));

struct IdCase {
    std::string text;
    bool valid;
};

class ApplicationId : public ::testing::TestWithParam<IdCase> {};

TEST_P(ApplicationId, GoesIntoTheStoreLinkOnlyWhenWellFormed) {
    EXPECT_EQ(isApplicationId(GetParam().text), GetParam().valid) << GetParam().text;
    std::string url = storeDetailsUrl(GetParam().text);
    EXPECT_EQ(url, GetParam().valid ? "market://details?id=" + GetParam().text : "") << GetParam().text;
}

// The rows fix the rules: at least two segments parted by dots, each starting with a letter and
// going on with ASCII letters, digits or underscores, and 255 bytes at most, as "a." plus 253
// passes and plus 254 does not. The explicit length keeps the NUL inside the text, where a plain
// literal would end at "com.exa".
INSTANTIATE_TEST_SUITE_P(Table, ApplicationId,
                         ::testing::Values(IdCase{"com.fun.zoo", true}, IdCase{"Com.Fun_2.z9", true},
                                           IdCase{"zoo", false}, IdCase{"bubblepop", false}, IdCase{"", false},
                                           IdCase{"com..zoo", false},
                                           IdCase{".com.zoo", false}, IdCase{"com.zoo.", false},
                                           IdCase{"com.1zoo", false}, IdCase{"_com.zoo", false},
                                           IdCase{"com.zoo&referrer=x", false}, IdCase{"com.zoo/../x", false},
                                           IdCase{"com.zoo\n", false}, IdCase{"com.z\xc3\xb6o", false},
                                           IdCase{"com.exa\xffmple.x", false},
                                           IdCase{std::string("com.exa\0mple.x", 15), false},
                                           IdCase{"a." + std::string(253, 'b'), true},
                                           IdCase{"a." + std::string(254, 'b'), false}));

// Spaces are counted by character, not by byte: "\r\n" gives two, while the two bytes c2 85 encode
// a single control character and give one. The bytes ff and fe cannot occur in UTF-8 and vanish
// without a space; the valid pair c3 a9 stays.
TEST(OfferDisplayName, ShowsControlCharactersAsSpacesAndDropsInvalidBytes) {
    using splishmoor::offerDisplayName;
    EXPECT_EQ(offerDisplayName(std::string("Nul\0Name", 8)), "Nul Name");
    EXPECT_EQ(offerDisplayName("Two\r\nLines\tand\x7f more"), "Two  Lines and  more");
    EXPECT_EQ(offerDisplayName("C1\xc2\x85here"), "C1 here");
    EXPECT_EQ(offerDisplayName("Caf\xc3\xa9 \xff\xfeZoo"), "Caf\xc3\xa9 Zoo");
}

// --- the title screen's offer ---------------------------------------------------------------

class Offer : public ScreensTest {
protected:
    MainScreen* title() { return layer<MainScreen>(); }
    // Null means that no alert is open or that the title is not the running layer. The children
    // are searched anew at each call, so fetch the alert again after a tap that closes it.
    AlertView* alert() {
        MainScreen* t = title();
        if (!t) return nullptr;
        for (Node* c : t->getChildren())
            if (auto* a = dynamic_cast<AlertView*>(c)) return a;
        return nullptr;
    }
    // Taps an alert button once the pop is over.
    void tapAlertButton(MenuItem* item) {
        seconds(0.4);
        // Asking the item for its world position spares the tests fixed alert coordinates. It is
        // read after the wait, because the pop may still change it.
        Vec2 p = item->convertToWorldSpaceAR(Vec2());
        tap(p.x, p.y);
        frames(1);
    }
    bool buttonsEnabled() {
        MainScreen* t = title();
        return t->playItem()->isEnabled() && t->moreItem()->isEnabled() && t->soundItem()->isEnabled() &&
               t->isTouchEnabled();
    }
    // Not the negation of buttonsEnabled(): with one item on and another off both return false, so
    // a half switched state fails either check.
    bool buttonsDisabled() {
        MainScreen* t = title();
        return !t->playItem()->isEnabled() && !t->moreItem()->isEnabled() && !t->soundItem()->isEnabled() &&
               !t->isTouchEnabled();
    }
};

TEST_F(Offer, EveryTitleScreenAsksTheEndpointWithItsTag) {
    // The endpoint is set before boot() because the title sends its request as it comes up. One
    // title from boot() and one from show() account for the two requests.
    splishmoor::setPromoEndpoint("http://promo.test/offer");
    boot();
    show(MainScreen::scene());
    auto sent = events("http");
    ASSERT_EQ(sent.size(), 2u);
    for (const auto& e : sent) {
        EXPECT_EQ(e.field("url"), "http://promo.test/offer");
        EXPECT_EQ(e.field("tag"), "GET test1");
    }
}

TEST_F(Offer, AGoodFirstAnswerShowsTheGameAndOkOpensItsStorePage) {
    boot();
    answer(kGoodBody);
    frames(1);
    AlertView* a = alert();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getZOrder(), 100);
    EXPECT_EQ(a->titleLabel()->getString(), "Zoo Fun");
    EXPECT_EQ(a->messageLabel()->getString(), "FREE for a limited time! Try it Now?");
    EXPECT_EQ(title()->gameNameLabel()->getString(), "Zoo Fun");
    EXPECT_EQ(title()->packageNameLabel()->getString(), "com.fun.zoo");
    EXPECT_FALSE(title()->gameNameLabel()->isVisible());
    EXPECT_EQ(alertopen, 1000);
    EXPECT_TRUE(title()->alertShowing());
    EXPECT_TRUE(buttonsDisabled());
    EXPECT_TRUE(logged("response"));
    EXPECT_TRUE(logged("GET test1 completed"));

    // button1 accepts, yet its log line is Home_NO, while cancel logs Home_YES. Afterwards the
    // alert is looked up again, as this pointer may outlive what it points to.
    tapAlertButton(a->button1());
    EXPECT_EQ(urls(), std::vector<std::string>{"market://details?id=com.fun.zoo"});
    EXPECT_TRUE(logged("Home_NO"));
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(title()->alertShowing());
    EXPECT_TRUE(buttonsEnabled());
}

TEST_F(Offer, CancelClosesTheAlertAndTheButtonsWorkAgain) {
    boot();
    answer(kGoodBody);
    frames(1);
    ASSERT_NE(alert(), nullptr);
    tapAlertButton(alert()->button2());
    EXPECT_TRUE(logged("Home_YES"));
    EXPECT_EQ(alert(), nullptr);
    EXPECT_TRUE(urls().empty());
    EXPECT_TRUE(buttonsEnabled());

    clearTrace();
    tap(638, 225);  // more
    EXPECT_EQ(urls(), std::vector<std::string>{splishmoor::kStoreSearchLink});
}

TEST_F(Offer, WhileTheAlertIsUpTheTitleButtonsDoNotReact) {
    boot();
    answer(kGoodBody);
    seconds(0.5);
    clearTrace();
    tap(638, 225);  // more: under the dimmer, and disabled
    tap(145, 115);  // sound
    EXPECT_TRUE(urls().empty());
    EXPECT_TRUE(effects().empty());
    EXPECT_EQ(tempsound, 1);
}

// The ampersand would add a parameter to the market link. The name is used independently of the
// package, so the alert still opens, and the refusal comes at the ok button.
TEST_F(Offer, APackageThatIsNotAnApplicationIdOpensNothing) {
    boot();
    answer(R"({"name":"Odd","pack":"com.zoo&referrer=evil"})");
    frames(1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleLabel()->getString(), "Odd");
    tapAlertButton(alert()->button1());
    EXPECT_TRUE(urls().empty());
    EXPECT_TRUE(logged("Home_NO: the offered package is not an application id; no store page opened"));
    EXPECT_TRUE(buttonsEnabled());
}

// The comma at byte 5 lies before the name's start and is passed over. The text has 37 bytes, so
// bytes 9 to 36 less the last two leave 26, from the end of "this" to "sha".
TEST_F(Offer, AnOddAnswerStillShowsItsGarbledTitle) {
    boot();
    answer("hello, this is not the expected shape");
    frames(1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleLabel()->getString(), "is is not the expected sha");
}

struct FailureCase {
    const char* name;
    bool ok;
    std::string body;
    std::string error;
    std::string errorLine;
};

class OfferFailure : public Offer, public ::testing::WithParamInterface<FailureCase> {};

// A failure spends the run's offer just as a good answer does, so alertopen is 1000 here too and
// the later title ignores kGoodBody. logged() compares whole lines, so "response failed" does not
// count as "response".
TEST_P(OfferFailure, IsLoggedAndTheOfferIsGoneForTheRun) {
    boot();
    answer(GetParam().body, GetParam().ok, GetParam().error);
    frames(1);
    EXPECT_EQ(alert(), nullptr) << GetParam().name;
    EXPECT_EQ(alertopen, 1000);
    EXPECT_TRUE(logged("response failed"));
    EXPECT_TRUE(logged(GetParam().errorLine)) << GetParam().name;
    EXPECT_TRUE(buttonsEnabled());

    // A later title screen gets a good answer: it is not looked at.
    show(MainScreen::scene());
    clearTrace();
    answer(kGoodBody);
    seconds(0.5);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_FALSE(logged("response"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, OfferFailure,
    ::testing::Values(FailureCase{"no network", false, "", "could not connect", "error buffer: could not connect"},
                      FailureCase{"an error status", false, "Not Found", "HTTP 404", "error buffer: HTTP 404"},
                      FailureCase{"an empty answer", true, "", "", "error buffer: empty answer"}));

TEST_F(Offer, OnlyTheFirstAnswerOfTheRunIsHandled) {
    boot();
    show(MainScreen::scene());  // a second request is out
    answer(kGoodBody);
    answer(R"({"name":"Other","pack":"com.other"})");
    frames(1);
    int handled = 0;
    for (const auto& line : log) handled += line == "response";
    EXPECT_EQ(handled, 1);
}

// Package bytes that a cleaning would turn into another game's id are
// refused as they came.
struct PackageCase {
    const char* name;
    std::string package;
};

class OfferPackage : public Offer, public ::testing::WithParamInterface<PackageCase> {};

// Unlike the shown name, the package is not cleaned: dropping ff from the first row would leave
// com.example.x, a well-formed id that the answer did not contain.
TEST_P(OfferPackage, OutsideTheAllowedBytesOpensNothing) {
    boot();
    answer(R"({"name":"Odd","pack":")" + GetParam().package + R"("})");
    frames(1);
    ASSERT_NE(alert(), nullptr);
    tapAlertButton(alert()->button1());
    EXPECT_TRUE(urls().empty()) << GetParam().name;
    EXPECT_TRUE(logged("Home_NO: the offered package is not an application id; no store page opened"));
    EXPECT_TRUE(buttonsEnabled());
}

INSTANTIATE_TEST_SUITE_P(Table, OfferPackage,
                         ::testing::Values(PackageCase{"an invalid UTF-8 byte", "com.exa\xffmple.x"},
                                           PackageCase{"a NUL byte", std::string("com.exa\0mple.x", 15)},
                                           PackageCase{"one segment", "bubblepop"}));

TEST_F(Offer, BothCopiesOfTheNameShowTheSameText) {
    boot();
    answer(std::string("{\"name\":\"Nul\0Name\",\"pack\":\"com.a.b\"}", 35));
    frames(1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleLabel()->getString(), "Nul Name");
    EXPECT_EQ(title()->gameNameLabel()->getString(), "Nul Name");
}

TEST_F(Offer, ALineBreakInTheNameKeepsTheTitleOnOneLine) {
    boot();
    answer("{\"name\":\"Zoo\r\nFun\",\"pack\":\"com.a.b\"}");
    frames(1);
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleLabel()->getString(), "Zoo  Fun");
    EXPECT_EQ(alert()->titleLabel()->lines().size(), 1u);
}

// The answer still counts although the title that asked has gone: it is logged, leaves nothing
// pending and uses up the offer, so the next title's answer opens no alert.
TEST_F(Offer, AnAnswerAfterTheTitleWasLeftIsConsumedUnseen) {
    boot();
    show(SelectCharacter::scene());
    answer(kGoodBody);
    frames(2);
    EXPECT_EQ(running(), "SelectCharacter");
    EXPECT_EQ(alertopen, 1000);
    EXPECT_TRUE(logged("response"));
    EXPECT_TRUE(logged("offer dropped: its title screen has gone"));
    EXPECT_FALSE(logged("on openalert methid"));
    EXPECT_EQ(HttpClient::instance().pending(), 0u);
    // Nothing is offered again on the next title screen.
    show(MainScreen::scene());
    answer(kGoodBody);
    frames(1);
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(Offer, AnUnansweredRequestKeepsNoDepartedTitleAlive) {
    boot();
    auto visit = [&] {
        show(SelectCharacter::scene());
        show(MainScreen::scene());
        show(SelectCharacter::scene());
        frames(1);
        return Ref::liveObjects();
    };
    visit();  // caches filled
    // The first visit has filled the caches, so this one gives the baseline. A title held by its
    // unanswered request would raise the count with each further visit.
    long before = visit();
    for (int i = 0; i < 4; ++i) visit();
    EXPECT_EQ(Ref::liveObjects(), before);
    // One title from boot() and one from each of six visits make seven.
    EXPECT_EQ(HttpClient::instance().pending(), 7u) << "the requests themselves are still out";
}

// The alert opens only over a title screen that runs and is not leaving.
TEST_F(Offer, AnAnswerWhileTheTitleLeavesIsDroppedNeverFlashed) {
    struct Moment {
        const char* name;
        double afterPlay;  // seconds from the play tap to the answer
    };
    for (Moment m : {Moment{"while play waits to lead on", 0.5}, Moment{"during the move-out", 2.0}}) {
        SCOPED_TRACE(m.name);
        // The first round leaves alertopen at 1000. Without a reset the second answer would be
        // ignored for that reason, and the round would prove nothing about a title that is
        // leaving.
        resetGlobals();
        show(MainScreen::scene());
        clearTrace();
        tap(390, 292);
        seconds(m.afterPlay);
        answer(kGoodBody);
        frames(1);
        EXPECT_EQ(alertopen, 1000);
        EXPECT_TRUE(logged("offer dropped: the title screen is leaving"));
        EXPECT_FALSE(logged("on openalert methid"));
        seconds(3.2);
        EXPECT_EQ(running(), "SelectCharacter");
    }
}

TEST_F(Offer, AnAnswerWhileTheTitleMovesInWaitsUntilItStands) {
    boot();
    show(SelectCharacter::scene());
    answer(kGoodBody);  // the first title's answer, gone unseen
    frames(1);
    // The first answer has used up the offer, and 1 lets the next one count again. That first
    // request had to be answered beforehand so that the open one belongs to the title moving in.
    alertopen = 1;      // as if that one were still to come
    clearTrace();
    MoxNavigation::presentView(MainScreen::scene(), MoveInFromLeft, 1.5f);
    seconds(0.5);
    answer(kGoodBody);
    frames(1);
    EXPECT_TRUE(logged("offer kept until the title screen stands"));
    EXPECT_FALSE(logged("on openalert methid"));
    // The move takes 1.5 s and the answer came about 0.5 s into it; another 1.2 s passes its end,
    // so the kept offer must have opened by now.
    seconds(1.2);
    ASSERT_EQ(running(), "MainScreen");
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleLabel()->getString(), "Zoo Fun");
    EXPECT_TRUE(buttonsDisabled());
}

// --- the real client against a loopback server ---------------------------------------------

// Answers every connection with one fixed 200 response, until destroyed.
class OneBodyServer {
public:
    // Port 0 in the zeroed address lets the system pick a free port, which getsockname reads back.
    // A failed bind or listen returns early with port_ still 0 and no thread running, which
    // listening() reports. The thread starts last, once the socket and body it uses are set.
    explicit OneBodyServer(std::string body) : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 4) != 0) return;
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    // On Linux, shutdown makes the accept that serve() blocks in fail, so the loop returns and
    // join can finish. Destroying a joinable thread without join would end the program; after a
    // failed start there is none to join.
    ~OneBodyServer() {
        ::shutdown(fd_, SHUT_RDWR);
        ::close(fd_);
        if (thread_.joinable()) thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/offer"; }
    bool listening() const { return port_ != 0; }

private:
    void serve() {
        for (;;) {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            std::string request;
            // The blank line ends the request headers, and a GET carries no body, so nothing more
            // is needed. One read may bring only part of them, hence the search over the collected
            // text; end of stream or an error also stops the reading.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::read(c, buf, sizeof buf);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
            ssize_t sent = ::write(c, reply.data(), reply.size());
            (void)sent;
            ::close(c);
        }
    }
    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(Offer, TheRealClientBringsTheAnswerToTheTitleScreen) {
    OneBodyServer server(kGoodBody);
    ASSERT_TRUE(server.listening());
    // Back end and endpoint are set before boot(), whose title sends the request. The fixture's
    // http pointer belongs to the scripted back end replaced here, so answer() must not be used in
    // this test.
    HttpClient::install(makeCurlHttpBackend());
    splishmoor::setPromoEndpoint(server.url());
    boot();
    // The answer comes from another thread; run frames until it is in.
    for (int i = 0; i < 1000 && !alert(); ++i) {
        frames(1);
        // Real time has to pass for the socket and the other thread. A thousand rounds of 5 ms
        // bound the wait at roughly five seconds plus the frames, after which the ASSERT fails
        // instead of the test hanging.
        if (!alert()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_NE(alert(), nullptr);
    EXPECT_EQ(alert()->titleLabel()->getString(), "Zoo Fun");
    tapAlertButton(alert()->button1());
    EXPECT_EQ(urls(), std::vector<std::string>{"market://details?id=com.fun.zoo"});
}

}  // namespace
