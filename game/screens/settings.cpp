/*
 * Keeps the promo endpoint in one function-local string, made from the default on first use.
 */
#include "game/screens/settings.h"

namespace splishmoor {

namespace {
std::string& endpoint() {
    static std::string url = kDefaultPromoEndpoint;
    return url;
}
}  // namespace

const std::string& promoEndpoint() { return endpoint(); }

void setPromoEndpoint(const std::string& url) { endpoint() = url; }

}  // namespace splishmoor
