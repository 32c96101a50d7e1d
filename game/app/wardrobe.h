#pragma once
// What each character wears, kept in the wardrobe globals (globals.h) so
// that it outlives the dress-up scene: the play scene draws the character in
// its clothes, and a later dress-up visit shows them again.
//
// Per character and category there are two globals: the item number last
// put on (1 to 15, or 0 once taken off) and a worn flag (1 while worn).
// A worn flag of 1 always comes with an item number of 1 to 15; the reverse
// does not hold: taking the outfit off (the chrome's home and menu buttons
// of the dress-up and play scenes, and the dress-up's previous button)
// clears the flags and keeps the numbers, so readers go by the flag. The two
// characters' wardrobes are apart: nothing one does touches the other's.

namespace splishmoor {

// The categories, numbered as the dress-up shelf's icons.
enum class WardrobeCategory { ClipArt = 1, Goggles = 2, Hat = 3, Shoes = 4, Dress = 5 };
inline constexpr WardrobeCategory kWardrobeCategories[] = {WardrobeCategory::ClipArt, WardrobeCategory::Goggles,
                                                           WardrobeCategory::Hat, WardrobeCategory::Shoes,
                                                           WardrobeCategory::Dress};
inline constexpr int kWardrobeItems = 15;

// One category of one character's wardrobe: a view onto its two globals.
class WardrobeSlot {
public:
    WardrobeSlot(int& item, int& worn) : item_(&item), worn_(&worn) {}

    bool isWorn() const { return *worn_ == 1; }
    // The item worn, or 0 when nothing of the category is.
    int wornItem() const { return isWorn() ? *item_ : 0; }
    // The number kept in the item global, worn or not.
    int item() const { return *item_; }

    // Item n (1 to 15) is worn; other numbers change nothing.
    void putOn(int n);
    // The item comes off: number 0, flag 0.
    void takeOff();
    // Navigation takes the outfit off: flag 0, the number kept.
    void clearWornFlag() { *worn_ = 0; }

private:
    int* item_;
    int* worn_;
};

// Character 1 is the Rhino, 2 the Elephant; any other number gets a slot of
// its own that no scene reads.
WardrobeSlot wardrobeSlot(int character, WardrobeCategory category);

// The character's outfit comes off by navigation: every worn flag 0, the
// item numbers kept.
void takeOffOutfit(int character);

}  // namespace splishmoor
