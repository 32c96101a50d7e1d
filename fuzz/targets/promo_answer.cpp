// The cross-promotion answer as it comes over the network: read by byte
// positions, the name cleaned for the alert, the package into a store link
// only when it is an application id.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/screens/cross_promotion.h"

namespace {

bool validUtf8WithoutControls(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7F) return false;
        size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        if (n == 2 && c == 0xC2 && static_cast<unsigned char>(s[i + 1]) <= 0x9F) return false;  // C1
        i += n;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string body(reinterpret_cast<const char*>(data), size);
    splishmoor::PromoOffer offer = splishmoor::parsePromoBody(body);
    if (offer.name.size() > 37) __builtin_trap();  // bytes 9 to 45, less two
    std::string shown = splishmoor::offerDisplayName(offer.name);
    if (!validUtf8WithoutControls(shown)) __builtin_trap();
    std::string url = splishmoor::storeDetailsUrl(offer.package);
    if (!url.empty()) {
        const std::string prefix = "market://details?id=";
        if (url.compare(0, prefix.size(), prefix) != 0) __builtin_trap();
        for (char c : url.substr(prefix.size()))
            if (!(c == '.' || c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
                __builtin_trap();
    }
    return 0;
}
