#pragma once
// Fixed settings of the build: the store links, the cross-promotion endpoint
// and the ad request string. Only the endpoint can be changed at run time
// (the desktop host's "promo-url" setting), before the first title screen.

#include <string>

namespace splishmoor {

// The title screen's more button: the store's search page of our games.
inline constexpr const char* kStoreSearchLink = "market://search?q=pub:Splishmoor";
// The store page of one application; %s is its application id.
inline constexpr const char* kStoreDetailsLink = "market://details?id=%s";
// Asked once per title screen for the game on offer.
inline constexpr const char* kDefaultPromoEndpoint = "https://promo.splishmoor.example/offer";
// The tag of the cross-promotion request.
inline constexpr const char* kPromoRequestTag = "GET test1";
// Handed to the host on entering character selection.
inline constexpr const char* kAdRequest = "admobb0f4e27c9d3a618";

// The cross-promotion endpoint now in use.
const std::string& promoEndpoint();
void setPromoEndpoint(const std::string& url);

}  // namespace splishmoor
