/*
 * Defines the game's shared state with its starting values, which scenes read and write directly
 * and resetGlobals() restores.
 */
#include "game/app/globals.h"

int mainbgsound = 1;
int tempsound = 1;
int selected_character = 0;
int alertopen = 1;

int dress = 0, hat = 0, goggle = 0, shoes = 0, clip_art = 0;
int dress_worn = 0, hat_worn = 0, goggle_worn = 0, shoes_worn = 0, clip_art_worn = 0;
int elp_dress = 0, elp_hat = 0, elp_goggle = 0, elp_shoes = 0, elp_clip_art = 0;
int elp_dress_worn = 0, elp_hat_worn = 0, elp_goggle_worn = 0, elp_shoes_worn = 0, elp_clip_art_worn = 0;

float getposX = 0, getposY = 0;

namespace splishmoor {

// Repeats the initial values above by hand, so a new global or a changed start value must be
// entered in both places, or a reset differs from a fresh start.
void resetGlobals() {
    mainbgsound = 1;
    tempsound = 1;
    selected_character = 0;
    alertopen = 1;
    dress = hat = goggle = shoes = clip_art = 0;
    dress_worn = hat_worn = goggle_worn = shoes_worn = clip_art_worn = 0;
    elp_dress = elp_hat = elp_goggle = elp_shoes = elp_clip_art = 0;
    elp_dress_worn = elp_hat_worn = elp_goggle_worn = elp_shoes_worn = elp_clip_art_worn = 0;
    getposX = getposY = 0;
}

}  // namespace splishmoor
