// The cross-promotion offer of the title screen: the request, the answer,
// the alert and its two buttons.
#include "game/screens/cross_promotion.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/http/http_client.h"
#include "game/app/globals.h"
#include "game/screens/alert_view.h"
#include "game/screens/main_screen.h"
#include "game/screens/settings.h"

namespace splishmoor {

namespace {

// Drops the last two characters; shorter texts become empty.
std::string dropLastTwo(const std::string& s) { return s.size() < 2 ? std::string() : s.substr(0, s.size() - 2); }

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

PromoOffer parsePromoBody(const std::string& body) {
    constexpr long kNameFirst = 9, kNameLast = 45, kNameEnded = 1000;
    std::string name, package;
    long p = 0;
    bool packageOn = false;
    int count = 0;
    for (size_t i = 0; i < body.size(); ++i) {
        char byte = body[i];
        bool endedHere = false;
        if (p >= kNameFirst && p <= kNameLast) {
            name += byte;
            if (byte == ',') {
                p = kNameEnded;
                endedHere = true;
            }
        }
        long nextP = endedHere ? p : p + 1;
        if ((byte == ':' && nextP > kNameFirst) || packageOn) {
            packageOn = true;
            ++count;
            if (count > 2) package += byte;
        }
        p = nextP;
    }
    return {dropLastTwo(name), dropLastTwo(package)};
}

bool isApplicationId(const std::string& text) {
    if (text.empty() || text.size() > 255) return false;
    bool segmentStart = true;
    for (char c : text) {
        if (segmentStart) {
            if (!isAsciiLetter(c)) return false;
            segmentStart = false;
        } else if (c == '.') {
            segmentStart = true;
        } else if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_') {
            return false;
        }
    }
    return !segmentStart;  // no empty last segment
}

std::string storeDetailsUrl(const std::string& package) {
    if (!isApplicationId(package)) return {};
    return stage::format(kStoreDetailsLink, package.c_str());
}

}  // namespace splishmoor

using splishmoor::kPromoRequestTag;

void MainScreen::startPromoRequest() {
    stage::HttpClient::instance().get(splishmoor::promoEndpoint(), kPromoRequestTag, this,
                                      [this](const stage::HttpResponse& response) {
                                          onHttpRequestCompleted(&stage::HttpClient::instance(), &response);
                                      });
}

void MainScreen::onHttpRequestCompleted(stage::HttpClient* /*client*/, const stage::HttpResponse* response) {
    if (alertopen != 1) return;
    alertopen = 1000;  // every later answer of the run is ignored
    stage::log("response");
    if (!response) return;
    if (!response->tag.empty()) stage::log("%s completed", response->tag.c_str());
    if (!response->succeeded || response->body.empty()) {
        stage::log("response failed");
        stage::log("error buffer: %s", response->succeeded ? "empty answer" : response->error.c_str());
        return;
    }
    std::fputs("Http Test, dump data: ", stdout);
    std::fwrite(response->body.data(), 1, response->body.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    splishmoor::PromoOffer offer = splishmoor::parsePromoBody(response->body);
    offeredGameName_->applystring(offer.name);
    gameNameLabel_->setString(offer.name);
    packageNameLabel_->setString(offer.package);
    openAlert();
}

void MainScreen::openAlert() {
    touchOffMethod();
    stage::log("on openalert methid");
    if (alertShowing_) return;
    AlertView* alert = AlertView::create(offeredGameName_->fetchstring(), "FREE for a limited time! Try it Now?",
                                         "OK", "Cancel", this, callfuncO_selector(MainScreen::Home_NO),
                                         callfuncO_selector(MainScreen::Home_YES));
    if (!alert) return;
    addChild(alert, 100);
    alertShowing_ = true;
}

void MainScreen::Home_NO(stage::Ref* /*sender*/) {
    stage::log("Home_NO");
    alertShowing_ = false;
    // The package came over the network: it goes into a store link only
    // when it is a well-formed application id.
    const std::string& package = packageNameLabel_->getString();
    std::string url = splishmoor::storeDetailsUrl(package);
    if (url.empty())
        stage::log("Home_NO: the offered package is not an application id; no store page opened");
    else
        stage::Host::requestOpenURL(url);
    touchOnMethod();
    setTouchEnabled(true);
}

void MainScreen::Home_YES(stage::Ref* /*sender*/) {
    stage::log("Home_YES");
    alertShowing_ = false;
    touchOnMethod();
    setTouchEnabled(true);
}
