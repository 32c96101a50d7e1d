// The cross-promotion offer of the title screen: the request, the answer,
// the alert and its two buttons.
#include "game/screens/cross_promotion.h"

#include <cstdio>

#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/http/http_client.h"
#include "engine/scene/label.h"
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

std::string offerDisplayName(const std::string& name) {
    std::string spaced;
    spaced.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        unsigned char next = i + 1 < name.size() ? static_cast<unsigned char>(name[i + 1]) : 0;
        if (c < 0x20 || c == 0x7F) {
            spaced += ' ';
        } else if (c == 0xC2 && next >= 0x80 && next <= 0x9F) {  // U+0080..U+009F
            spaced += ' ';
            ++i;
        } else {
            spaced += char(c);
        }
    }
    return stage::Label::sanitizeUtf8(spaced);
}

bool isApplicationId(const std::string& text) {
    if (text.empty() || text.size() > 255) return false;
    bool segmentStart = true;
    int segments = 1;
    for (char c : text) {
        if (segmentStart) {
            if (!isAsciiLetter(c)) return false;
            segmentStart = false;
        } else if (c == '.') {
            segmentStart = true;
            ++segments;
        } else if (!isAsciiLetter(c) && !isAsciiDigit(c) && c != '_') {
            return false;
        }
    }
    return !segmentStart && segments >= 2;  // no empty last segment
}

std::string storeDetailsUrl(const std::string& package) {
    if (!isApplicationId(package)) return {};
    return stage::format(kStoreDetailsLink, package.c_str());
}

}  // namespace splishmoor

using splishmoor::kPromoRequestTag;

namespace {

// The once-per-run gate and the log lines of every answer, whether its
// title screen is still there or not. True when the answer has a body to
// read an offer from.
bool admitAnswer(const stage::HttpResponse* response) {
    if (alertopen != 1) return false;
    alertopen = 1000;  // every later answer of the run is ignored
    stage::log("response");
    if (!response) return false;
    if (!response->tag.empty()) stage::log("%s completed", response->tag.c_str());
    if (!response->succeeded || response->body.empty()) {
        stage::log("response failed");
        stage::log("error buffer: %s", response->succeeded ? "empty answer" : response->error.c_str());
        return false;
    }
    std::fputs("Http Test, dump data: ", stdout);
    std::fwrite(response->body.data(), 1, response->body.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
    return true;
}

}  // namespace

void MainScreen::startPromoRequest() {
    // The request holds the layer only through its handle, which the layer
    // clears when it goes: an answer that never comes keeps no departed
    // title screen alive, and one that comes late still uses the offer up.
    std::shared_ptr<MainScreen*> handle = handle_;
    stage::HttpClient::instance().get(splishmoor::promoEndpoint(), kPromoRequestTag, nullptr,
                                      [handle](const stage::HttpResponse& response) {
                                          if (MainScreen* title = *handle)
                                              title->onHttpRequestCompleted(&stage::HttpClient::instance(),
                                                                            &response);
                                          else if (admitAnswer(&response))
                                              stage::log("offer dropped: its title screen has gone");
                                      });
}

void MainScreen::onHttpRequestCompleted(stage::HttpClient* /*client*/, const stage::HttpResponse* response) {
    if (!admitAnswer(response)) return;
    splishmoor::PromoOffer offer = splishmoor::parsePromoBody(response->body);
    // One text for both copies of the name; the package is kept as its bytes
    // came, for the store link's check.
    std::string name = splishmoor::offerDisplayName(offer.name);
    offeredGameName_->applystring(name);
    gameNameLabel_->setString(name);
    packageNameLabel_->setString(offer.package);
    offeredPackage_ = offer.package;
    offerWhenOnStage();
}

// The alert opens only over a title screen that runs and is not on its way
// out: one still moving in keeps the offer until it stands; one leaving
// drops it, the offer used up unseen.
void MainScreen::offerWhenOnStage() {
    switch (titleState_) {
        case TitleState::Running:
            openAlert();
            break;
        case TitleState::Arriving:
            offerWaiting_ = true;
            stage::log("offer kept until the title screen stands");
            break;
        case TitleState::Leaving:
            stage::log("offer dropped: the title screen is leaving");
            break;
    }
}

void MainScreen::onEnterTransitionDidFinish() {
    stage::Layer::onEnterTransitionDidFinish();
    titleState_ = TitleState::Running;
    if (offerWaiting_) {
        offerWaiting_ = false;
        openAlert();
    }
}

void MainScreen::onExitTransitionDidStart() {
    leave();
    stage::Layer::onExitTransitionDidStart();
}

void MainScreen::leave() {
    titleState_ = TitleState::Leaving;
    if (offerWaiting_) {
        offerWaiting_ = false;
        stage::log("offer dropped: the title screen is leaving");
    }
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
    // when the bytes received are a well-formed application id (the label
    // shows them cleaned, which could make another game's id of them).
    std::string url = splishmoor::storeDetailsUrl(offeredPackage_);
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
