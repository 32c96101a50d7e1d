/*
 * Maps a character and a category to the pair of globals behind them, and changes each pair
 * together so that a set flag comes with a valid item number. Slots hold pointers, so a change
 * through any copy reaches the globals at once.
 */
#include "game/app/wardrobe.h"

#include "game/app/globals.h"

namespace splishmoor {

void WardrobeSlot::putOn(int n) {
    if (n < 1 || n > kWardrobeItems) return;
    *item_ = n;
    *worn_ = 1;
}

void WardrobeSlot::takeOff() {
    *item_ = 0;
    *worn_ = 0;
}

WardrobeSlot wardrobeSlot(int character, WardrobeCategory category) {
    if (character == 1) {
        switch (category) {
            case WardrobeCategory::ClipArt: return {clip_art, clip_art_worn};
            case WardrobeCategory::Goggles: return {goggle, goggle_worn};
            case WardrobeCategory::Hat: return {hat, hat_worn};
            case WardrobeCategory::Shoes: return {shoes, shoes_worn};
            case WardrobeCategory::Dress: return {dress, dress_worn};
        }
    }
    if (character == 2) {
        switch (category) {
            case WardrobeCategory::ClipArt: return {elp_clip_art, elp_clip_art_worn};
            case WardrobeCategory::Goggles: return {elp_goggle, elp_goggle_worn};
            case WardrobeCategory::Hat: return {elp_hat, elp_hat_worn};
            case WardrobeCategory::Shoes: return {elp_shoes, elp_shoes_worn};
            case WardrobeCategory::Dress: return {elp_dress, elp_dress_worn};
        }
    }
    // Static because the returned slot keeps pointers to them after the call. They are zeroed each
    // time, so a new slot for an unknown character starts empty whatever an earlier one stored.
    static int noItem = 0, notWorn = 0;
    noItem = notWorn = 0;
    return {noItem, notWorn};
}

void takeOffOutfit(int character) {
    for (WardrobeCategory c : kWardrobeCategories) wardrobeSlot(character, c).clearWornFlag();
}

}  // namespace splishmoor
