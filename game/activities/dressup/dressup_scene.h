#pragma once
// Dressing up: the character stands on a stand in a little boutique,
// breathing, swaying its head and blinking. On the shelf at the bottom lies
// a strip of category icons two pages wide; a tap on an icon opens that
// category's list of fifteen thumbnails (a paging scroll) with a Close
// button. A tap on a thumbnail flies a small copy of the item from the
// finger onto the character, where it shows as worn with a sparkle; a tap
// on the same thumbnail again takes it off. What the character wears stays
// in the wardrobe (game/app/wardrobe.h), so the play scene and the next
// visit show the same clothes.
//
// DressUpScene holds everything both characters' scenes share. What differs
// is the DressUpLook table of the character: its rig, its body pieces (the
// Rhino's arms, the Elephant's legs with a shoe on each), each category's
// images and places (the Elephant's shoes come in a back and a front piece),
// and whether an icon counts only while the strip rests on its page.
//
// The class is split by concern over three files:
//   dressup_scene.cpp     the node tree, the character and the restore;
//   dressup_wardrobe.cpp  putting an item on and taking it off, the flight
//                         and the show;
//   dressup_shelf.cpp     the icon strip, the lists, the Close button and the
//                         touch handlers.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "game/activities/common/character_rig.h"
#include "game/app/wardrobe.h"
#include "game/screens/activity_chrome.h"
#include "game/toolkit/mox_button.h"
#include "game/toolkit/mox_image.h"
#include "game/toolkit/mox_layer.h"
#include "game/toolkit/mox_particle.h"
#include "game/toolkit/mox_scroll.h"

namespace dressup {

using Category = splishmoor::WardrobeCategory;
inline constexpr int kCategories = 5;
inline int index(Category c) { return static_cast<int>(c) - 1; }

// The file of item n by its printf pattern.
std::string itemFile(const char* pattern, int n);

// A list thumbnail's tag is this plus its item number.
inline constexpr int kThumbnailTag = 1000;

// Far outside the picture: where the unworn images and the resting flyers wait.
inline constexpr stage::Vec2 kParked{2500000, 2500000};

// One image of a category on the character: the worn image and its flyer.
// Every category has one; the Elephant's shoes have two (back, then front).
struct WornPiece {
    const char* file = nullptr;         // printf pattern of the item number
    const char* defaultFile = nullptr;  // what an unworn image and the flyer start with
    stage::Vec2 wornAt;                 // where the show puts it
    stage::Vec2 restoredAt;             // where the visit's start puts a worn item
    float flyerParkX = 0;               // the flyer, landed, waits at (this, parked y)
    const char* sparkle = nullptr;      // the show's particle file (null: none)
    stage::Vec2 sparkleAt;
};

// How a category's item flies and shows; the same for both characters.
struct Flight {
    float seconds;                  // the flight to the worn place
    float showInterval, showDelay;  // the show runs after the delay and once more an interval later
    bool designScaled;              // the dress flies at 0.2 and lands at 1.01 of each design factor;
                                    // the others at 0.6 and 1.01 of the uniform design scale
};
inline constexpr float kFlyerStart = 0.6f, kDressFlyerStart = 0.2f, kFlyerEnd = 1.01f;

struct CategoryLook {
    std::vector<WornPiece> pieces;
    bool onHead = false;   // in the head layer (sways with it), else the body layer
    float rotation = 0;    // of the worn image and the flyer, degrees
};

// A piece of the body layer, in creation order: an image, or the place of
// a worn piece of the shoes (made with its flyer there, under what follows).
struct BodyPiece {
    const char* file = nullptr;
    stage::Vec2 at;
    stage::Vec2 anchor{0.5f, 0.5f};
    std::optional<size_t> shoePiece = std::nullopt;  // the shoes' worn piece of that number goes here

    static BodyPiece shoe(size_t piece) {
        BodyPiece p;
        p.shoePiece = piece;
        return p;
    }
};

struct DressUpLook {
    kit::CharacterLook character;
    std::vector<BodyPiece> body;
    std::array<CategoryLook, kCategories> categories;  // by index(Category)
    // An icon tap opens its list only while the strip stands exactly on its page.
    bool iconTapsOnlyAtRest = false;
};

// The shelf: which page the strip shows or snaps to, and what each page shows.
enum class Page { One = 1, Two = 2 };
enum class PageOneMode { Icons = 1, ClipArtList = 2, GogglesList = 3, HatList = 4 };
enum class PageTwoMode { Icons = 1, ShoesList = 2, DressList = 3 };

inline constexpr float kPageWidth = 768;
inline constexpr float kHalfPage = 384;
inline constexpr float kStripBand = 100;  // the strip takes drags up to this height

}  // namespace dressup

class DressUpScene : public DressUpChrome {
public:
    using Category = dressup::Category;

    // --- the wardrobe on this visit ------------------------------------------------
    struct Wearing {
        std::vector<MoxImage*> worn;    // by piece
        std::vector<MoxImage*> flyers;  // by piece
        MoxParticle* sparkle = nullptr;  // the last one a show added
        int currentItem = 0;             // the item put on during this visit, 0 for none
    };
    std::array<Wearing, dressup::kCategories> wearing;
    int pickedItem = 0;  // the thumbnail tapped last, in any category
    Wearing& of(Category c) { return wearing[size_t(dressup::index(c))]; }
    const dressup::CategoryLook& lookOf(Category c) const {
        return look_.categories[size_t(dressup::index(c))];
    }

    // --- the shelf ---------------------------------------------------------------------
    dressup::Page panelPage = dressup::Page::One;
    dressup::PageOneMode pageOneMode = dressup::PageOneMode::Icons;
    dressup::PageTwoMode pageTwoMode = dressup::PageTwoMode::Icons;
    Category pressedIcon = Category::ClipArt;
    bool touchOnTarget = false;
    bool stripDragging = false;
    float dragStartX = 0;
    stage::Vec2 touchPoint;

    // --- nodes (owned by the tree) ---------------------------------------------------
    MoxParticle* roomGlitter = nullptr;
    MoxImage* stand = nullptr;
    MoxLayer* characterLayer = nullptr;
    MoxLayer* bodyLayer = nullptr;
    MoxLayer* headLayer = nullptr;
    MoxImage* shelf = nullptr;
    MoxLayer* shelfStrip = nullptr;
    MoxLayer* pageOne = nullptr;
    MoxLayer* pageTwo = nullptr;
    std::array<MoxImage*, dressup::kCategories> icons{};  // by index(Category)
    std::array<MoxScroll*, dressup::kCategories> lists{};  // null where a list could not be made
    MoxButtonImage* closeItem = nullptr;
    MoxButton* closeMenu = nullptr;
    kit::CharacterRig rig;

    MoxImage* icon(Category c) const { return icons[size_t(dressup::index(c))]; }
    MoxScroll* list(Category c) const { return lists[size_t(dressup::index(c))]; }

    // --- the game's callbacks -------------------------------------------------------------
    void clipArt_Change(stage::Ref* sender) { change(Category::ClipArt, sender); }
    void goggle_Change(stage::Ref* sender) { change(Category::Goggles, sender); }
    void hat_Change(stage::Ref* sender) { change(Category::Hat, sender); }
    void shoe_Change(stage::Ref* sender) { change(Category::Shoes, sender); }
    void dress_Change(stage::Ref* sender) { change(Category::Dress, sender); }
    void clip_art_show(float) { show(Category::ClipArt); }
    void goggle_show(float) { show(Category::Goggles); }
    void hat_show(float) { show(Category::Hat); }
    void shoes_show(float) { show(Category::Shoes); }
    void dress_show(float) { show(Category::Dress); }
    void same_Screen_back_DressUp_Click(stage::Ref*) { closeList(); }
    void eye_animation(float) { rig.blink(); }

    void touchesBegan(const stage::TouchSet& touches) override;
    void touchesMoved(const stage::TouchSet& touches) override;
    void touchesEnded(const stage::TouchSet& touches) override;
    // A gesture the platform cancels ends as if the finger were lifted: the
    // eyes rest and a dragged strip snaps to its page.
    void touchesCancelled(const stage::TouchSet& touches) override { touchesEnded(touches); }

    // The category's flight, and its show callback.
    static const dressup::Flight& flightOf(Category c);
    static stage::SEL_SCHEDULE showCallback(Category c);
    static stage::SEL_MenuHandler changeCallback(Category c);

    const dressup::DressUpLook& look() const { return look_; }

protected:
    DressUpScene(int character, dressup::DressUpLook look)
        : DressUpChrome(character), rig(look.character), look_(std::move(look)) {}

    // The whole scene: the tree in the game's order, the shelf, the lists,
    // the chrome last.
    bool initDressUp();

    // A category's list: MoxScroll::create of the thumbnails (null when it
    // cannot be made; the scene goes on without that list).
    virtual MoxScroll* makeList(Category c, MoxArray* thumbnails, stage::Vec2 origin);

private:
    // --- dressup_scene.cpp -------------------------------------------------------
    void buildCharacter();
    void buildWorn(Category c, size_t piece);
    MoxLayer* layerOf(Category c) const { return lookOf(c).onHead ? headLayer : bodyLayer; }

    // --- dressup_wardrobe.cpp ------------------------------------------------------
    void change(Category c, stage::Ref* sender);
    void takeOff(Category c);
    void putOn(Category c);
    void show(Category c);
    void hop();

    // --- dressup_shelf.cpp ------------------------------------------------------------
    void buildStrip();
    void buildLists();
    // Shows the list with the Close button and hides the strip; false (and
    // nothing changes) for a list that could not be made.
    bool openList(Category c);
    void closeList();
    // The icon of the page under p, if any.
    std::optional<Category> iconUnder(stage::Vec2 p, dressup::Page page) const;
    // The list open on the page (its mode), if any; and the mode of the
    // page of c once c's list is open.
    std::optional<Category> listOpenOn(dressup::Page page) const;
    void noteListOpen(Category c);
    bool bothPagesShowIcons() const;
    bool iconTapOpens(dressup::Page page) const;
    bool stripRestsOn(dressup::Page page) const;
    void releaseOn(dressup::Page page);
    void snapStrip();

    dressup::DressUpLook look_;
};
