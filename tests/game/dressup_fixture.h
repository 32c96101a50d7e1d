#pragma once
// A running dress-up scene of either character for scenario tests, on the
// asset pack: the shelf's icons and the lists' thumbnails are hit where
// they stand, and what the scene shows is read from its nodes.

#include <string>
#include <vector>

#include "engine/scene/particle_system.h"
#include "game/activities/dressup/dressup_scene.h"
#include "game/activities/dressup/elp_dress_up.h"
#include "game/activities/dressup/hello_world.h"
#include "screens_fixture.h"

namespace dressuptest {

using Category = splishmoor::WardrobeCategory;

inline const char* categoryName(Category c) {
    static const char* kNames[] = {"ClipArt", "Goggles", "Hat", "Shoes", "Dress"};
    return kNames[static_cast<int>(c) - 1];
}

// Where each icon stands while its page is in view, and its page.
struct IconSpot {
    float x, y;
    bool pageTwo;
};
inline IconSpot iconSpot(Category c) {
    static const IconSpot kSpots[] = {{105, 65, false}, {375, 60, false}, {650, 65, false}, {250, 40, true},
                                      {550, 75, true}};
    return kSpots[static_cast<int>(c) - 1];
}

// Chrome buttons (the drawer's once it is open).
inline constexpr stage::Vec2 kNext{700, 850}, kPrevious{700, 720}, kSettings{100, 850}, kMenu{240, 850},
    kHome{370, 850}, kClose{700, 200};

class DressUpTest : public screenstest::ScreensTest {
protected:
    // Opens the character's dress-up scene (1 Rhino, 2 Elephant) and lets
    // the strip slide in.
    void open(int character, bool waitForStrip = true) {
        selected_character = character;
        show(character == 1 ? HelloWorld::scene() : ElpDressUp::scene());
        adopt();
        if (waitForStrip) seconds(1.1);
    }
    // Takes the running scene as the one under test.
    void adopt() {
        scene = layer<DressUpScene>();
        ASSERT_NE(scene, nullptr);
    }

    // The strip to page two / page one by a swipe along the shelf.
    void swipeToPageTwo() { swipe(600, -450); }
    void swipeToPageOne() { swipe(100, 450); }
    void swipe(float x, float dx, float y = 50) {
        down(x, y);
        for (int i = 1; i <= 10; ++i) move(x + dx * float(i) / 10, y);
        up(x + dx, y);
        seconds(0.3);
    }

    // Opens the category's list by a tap on its icon, going to its page first.
    void openList(Category c) {
        IconSpot s = iconSpot(c);
        if (s.pageTwo && scene->panelPage != dressup::Page::Two) swipeToPageTwo();
        if (!s.pageTwo && scene->panelPage != dressup::Page::One) swipeToPageOne();
        tap(s.x, s.y);
    }
    void closeList() { tap(kClose.x, kClose.y); }
    // With the hat list open: a swipe that begins in a gap between two
    // thumbnails (where the list's menu takes nothing) moves the hidden
    // strip to page two.
    void swipeHiddenStripToPageTwo() {
        stage::Vec2 a = thumbnailAt(Category::Hat, 5), b = thumbnailAt(Category::Hat, 6);
        float gap = (a.x + b.x) / 2;
        down(gap, 60);
        for (int i = 1; i <= 8; ++i) move(gap - 60.f * i, 60);
        up(gap - 480, 60);
        seconds(0.3);
    }

    // The thumbnail of item n in the category's list.
    MoxButtonImage* thumbnail(Category c, int n) const {
        MoxScroll* l = scene->list(c);
        if (!l) return nullptr;
        for (stage::Node* item : l->fetchMenu()->getChildren())
            if (item->getTag() == 1000 + n) return static_cast<MoxButtonImage*>(item);
        return nullptr;
    }
    stage::Vec2 thumbnailAt(Category c, int n) const {
        MoxButtonImage* t = thumbnail(c, n);
        return t ? t->convertToWorldSpaceAR(stage::Vec2()) : stage::Vec2(-1000, -1000);
    }
    // A tap on item n's thumbnail (the list open), `dx` right of its middle.
    void tapItem(Category c, int n, float dx = 0) {
        stage::Vec2 p = thumbnailAt(c, n);
        // Out of view to the right: the list dragged along by a finger.
        for (int tries = 0; tries < 3 && p.x > 700; ++tries) {
            down(600, p.y);
            for (int i = 1; i <= 10; ++i) move(600 - 45.f * i, p.y);
            up(150, p.y);
            seconds(0.3);
            p = thumbnailAt(c, n);
        }
        ASSERT_GT(p.x, 0) << categoryName(c) << " " << n << " is not in view";
        ASSERT_LT(p.x, 768) << categoryName(c) << " " << n << " is not in view";
        tap(p.x + dx, p.y);
    }
    // Opens the list, taps the item and closes the list again.
    void wear(Category c, int n) {
        openList(c);
        tapItem(c, n);
        closeList();
    }

    // What a node shows and where.
    static std::string fileOf(const stage::Node* n) { return n->describeFile(); }
    std::string wornFile(Category c, size_t piece = 0) { return fileOf(scene->of(c).worn[piece]); }
    stage::Vec2 wornAt(Category c, size_t piece = 0) { return scene->of(c).worn[piece]->getPosition(); }
    bool wornShown(Category c, size_t piece = 0) { return scene->of(c).worn[piece]->isVisible(); }
    MoxImage* flyer(Category c, size_t piece = 0) { return scene->of(c).flyers[piece]; }

    // The particle systems of the file in the scene layer.
    std::vector<stage::ParticleSystem*> systems(const std::string& file) const {
        std::vector<stage::ParticleSystem*> out;
        for (stage::Node* n : scene->getChildren())
            if (auto* p = dynamic_cast<stage::ParticleSystem*>(n); p && p->describeFile() == file) out.push_back(p);
        return out;
    }

    // Opens the drawer and waits until its buttons respond.
    void openDrawer() {
        tap(kSettings.x, kSettings.y);
        seconds(0.7);
    }
    void press(stage::Vec2 p) {
        tap(p.x, p.y);
        seconds(0.6);
    }

    std::vector<int> worn(int character) const {
        if (character == 1) return {clip_art_worn, goggle_worn, hat_worn, shoes_worn, dress_worn};
        return {elp_clip_art_worn, elp_goggle_worn, elp_hat_worn, elp_shoes_worn, elp_dress_worn};
    }
    std::vector<int> items(int character) const {
        if (character == 1) return {clip_art, goggle, hat, shoes, dress};
        return {elp_clip_art, elp_goggle, elp_hat, elp_shoes, elp_dress};
    }

    DressUpScene* scene = nullptr;
};

}  // namespace dressuptest
