#pragma once
// The few values that outlive a scene. Nothing is saved: every process
// starts with the values given in globals.cpp.

// Master sound gate; nothing writes it.
extern int mainbgsound;
// The sound switch: 1 on, 0 off.
extern int tempsound;
// 1 Rhino, 2 Elephant (0 until chosen).
extern int selected_character;
// The cross-promotion offer is handled only while this is 1.
extern int alertopen;

// The Rhino's wardrobe: current choice and whether it is worn.
extern int dress, hat, goggle, shoes, clip_art;
extern int dress_worn, hat_worn, goggle_worn, shoes_worn, clip_art_worn;
// The Elephant's wardrobe.
extern int elp_dress, elp_hat, elp_goggle, elp_shoes, elp_clip_art;
extern int elp_dress_worn, elp_hat_worn, elp_goggle_worn, elp_shoes_worn, elp_clip_art_worn;

// The last tap that activated an item of a scrolling menu, in window coordinates.
extern float getposX, getposY;

namespace splishmoor {

// "When sound is on": both gates, in this order.
inline bool soundIsOn() { return mainbgsound == 1 && tempsound == 1; }

// Puts every global back to its value at load (tests start from there).
void resetGlobals();

}  // namespace splishmoor
