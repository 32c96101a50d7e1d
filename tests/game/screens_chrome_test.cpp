// The activity chrome of the eight activity scenes: the drawer's states,
// the navigation table with its one wipe, the worn flags, the scene's own
// sounds on leaving, the sound button and the back key.
#include "engine/scene/sprite.h"
#include "game/activities/bath/bath_view.h"
#include "game/activities/bath/elp_bath_view.h"
#include "game/activities/care/care_view.h"
#include "game/activities/care/elp_care_view.h"
#include "game/activities/dressup/elp_dress_up.h"
#include "game/activities/dressup/hello_world.h"
#include "game/activities/play/elp_play_with_toy.h"
#include "game/activities/play/rhino_play_with_toy.h"
#include "game/screens/activity_chrome.h"
#include "game/screens/screen_kit.h"
#include "screens_fixture.h"

using namespace stage;

namespace {

// Where the taps land. The three Open places hold only while the drawer is out; closed, those
// buttons lie at (100, 850) under the settings button.
const Vec2 kSettings{100, 850}, kSoundOpen{100, 710}, kMenuOpen{240, 850}, kHomeOpen{370, 850};
// Scenes without a next button put previous in its place, so (700, 850) means next in one scene
// and previous in another.
const Vec2 kNext{700, 850}, kPrev{700, 720}, kPlayPrev{700, 850};

// Shared helpers for driving the chrome by taps and reading its state. The worn flags and
// tempsound are globals, so a test can set them before a scene is built or while it runs.
class Chrome : public screenstest::ScreensTest {
protected:
    // Looked up afresh at each call, so after a change of scene it gives the new scene's chrome,
    // and null where the running scene has none.
    ActivityChrome* chrome() { return layer<ActivityChrome>(); }
    void tapAt(Vec2 p) { tap(p.x, p.y); }
    // Expects a closed drawer, since the same tap on an open one closes it. The 0.7 s go past the
    // 0.6 s after which the drawer is at rest and its buttons answer.
    void openDrawer() {
        tapAt(kSettings);
        seconds(0.7);
    }
    // The three states in the order the tables list them: where the drawer is heading, where it
    // last came to rest, and whether its buttons answer.
    std::vector<int> drawer() {
        ActivityChrome* c = chrome();
        return {c->drawerTarget, c->drawerSettled, c->chromeActive};
    }
    // Dresses both characters, so that a wipe of one can be told from a wipe of both.
    static void wearEverything() {
        for (int* f : {&hat_worn, &shoes_worn, &dress_worn, &clip_art_worn, &goggle_worn, &elp_hat_worn,
                       &elp_shoes_worn, &elp_dress_worn, &elp_clip_art_worn, &elp_goggle_worn})
            *f = 1;
    }
    // The five flags of one character: 1 is the Rhino, any other number gives the Elephant's.
    static std::vector<int> worn(int character) {
        if (character == 1) return {hat_worn, shoes_worn, dress_worn, clip_art_worn, goggle_worn};
        return {elp_hat_worn, elp_shoes_worn, elp_dress_worn, elp_clip_art_worn, elp_goggle_worn};
    }
};

TEST_F(Chrome, IsBuiltLastWithTheSettingsButtonOnTopOfTheDrawer) {
    show(CareView::scene());
    ActivityChrome* c = chrome();
    // Created last among the scene's children at z-order 0 (the scene's own
    // nodes of higher z-orders, the fruits, draw over everything).
    std::vector<Node*> kids;
    for (Node* k : c->getChildren())
        if (k->getZOrder() == 0) kids.push_back(k);
    // Stops the test here if there are too few nodes, since kids.end() - 6 would otherwise point
    // before the beginning.
    ASSERT_GE(kids.size(), 6u);
    std::vector<Node*> last(kids.end() - 6, kids.end());
    // The care scenes make home before menu.
    EXPECT_EQ(last, (std::vector<Node*>{c->nextMenu, c->prevMenu, c->homeMenu, c->menuMenu, c->soundMenu,
                                        c->settingsMenu}));
    // Closed, the three drawer buttons share the place of the settings button, which covers them
    // because it comes last at the same z-order.
    for (MoxButton* m : {c->homeMenu, c->menuMenu, c->soundMenu, c->settingsMenu})
        EXPECT_EQ(m->getPosition(), Vec2(100, 850));
    EXPECT_EQ(c->nextMenu->getPosition(), Vec2(700, 850));
    EXPECT_EQ(c->prevMenu->getPosition(), Vec2(700, 720));
    EXPECT_EQ(drawer(), (std::vector<int>{0, 0, 0}));
}

TEST_F(Chrome, ThePlayScenesHaveNoNextAndPreviousTakesItsPlace) {
    show(ElpPlayWithToy::scene());
    // A null nextItem is also how the navigation test below recognises a play scene.
    EXPECT_EQ(chrome()->nextItem, nullptr);
    EXPECT_EQ(chrome()->prevMenu->getPosition(), Vec2(700, 850));
    // Menu before home here.
    const auto& kids = chrome()->getChildren();
    // One fewer than in the care scene, as there is no next button.
    std::vector<Node*> last(kids.end() - 5, kids.end());
    EXPECT_EQ(last, (std::vector<Node*>{chrome()->prevMenu, chrome()->menuMenu, chrome()->homeMenu,
                                        chrome()->soundMenu, chrome()->settingsMenu}));
}

// --- the drawer ---------------------------------------------------------------------------

struct DrawerStep {
    double at;        // seconds since the scene started
    bool tapSettings;
};

// One row of the state table: taps on the settings button at given times, then a single look at
// checkAt, which must lie after the last tap.
struct DrawerCase {
    const char* name;
    std::vector<DrawerStep> steps;
    double checkAt;
    std::vector<int> state;  // drawerTarget, drawerSettled, chromeActive
    // Counts every tap on the settings button, also those the drawer ignores.
    int clicks;
    bool open;  // where the three drawer buttons stand
};

class Drawer : public Chrome, public ::testing::WithParamInterface<DrawerCase> {};

// Plays the row's taps on one running scene and compares state, clicks and button places together,
// so a state that changes without its buttons moving, or the other way round, is caught.
TEST_P(Drawer, FollowsItsStateTable) {
    const DrawerCase& c = GetParam();
    show(HelloWorld::scene());
    // From here on the effects hold only the clicks of the taps.
    Trace::clearCaptured();
    double now = 0;
    for (const DrawerStep& s : c.steps) {
        seconds(s.at - now);
        now = s.at;
        if (s.tapSettings) {
            tapAt(kSettings);
            // The tap itself uses two frames, which are taken off the next wait: after a tap at 0
            // s the step at 0.3 s waits 0.267 s, so the times in the table stay true.
            now += 2.0 / 60;
        }
    }
    seconds(c.checkAt - now);
    EXPECT_EQ(drawer(), c.state) << c.name;
    EXPECT_EQ(effects().size(), size_t(c.clicks)) << c.name << ": every tap clicks";
    ActivityChrome* ch = chrome();
    EXPECT_EQ(ch->soundMenu->getPosition(), c.open ? Vec2(100, 710) : Vec2(100, 850)) << c.name;
    EXPECT_EQ(ch->menuMenu->getPosition(), c.open ? Vec2(240, 850) : Vec2(100, 850)) << c.name;
    EXPECT_EQ(ch->homeMenu->getPosition(), c.open ? Vec2(370, 850) : Vec2(100, 850)) << c.name;
}

// The target changes with the tap, the settled state follows 0.6 s later, and the buttons answer
// only while both are 1. Opening goes 0,0,0 to 1,0,0 to 1,1,1 and closing goes on to 0,1,0 and
// back to 0,0,0. A tap while target and settled differ changes nothing: the one at 0.3 s still
// leaves the drawer open at 0.8 s. The buttons arrive before the state settles, which is why the
// rows at 0.55 s and 1.25 s show them in place.
INSTANTIATE_TEST_SUITE_P(
    Table, Drawer,
    ::testing::Values(
        DrawerCase{"opening: out after 0.5 s, still unsettled", {{0, true}}, 0.55, {1, 0, 0}, 1, true},
        DrawerCase{"open and at rest after 0.6 s", {{0, true}}, 0.7, {1, 1, 1}, 1, true},
        DrawerCase{"a second tap within 0.6 s only clicks", {{0, true}, {0.3, true}}, 0.8, {1, 1, 1}, 2, true},
        DrawerCase{"closing: chrome inactive at once", {{0, true}, {0.7, true}}, 1.25, {0, 1, 0}, 2, false},
        DrawerCase{"closed and at rest 0.6 s after", {{0, true}, {0.7, true}}, 1.4, {0, 0, 0}, 2, false},
        DrawerCase{"a tap while closing is ignored", {{0, true}, {0.7, true}, {1.0, true}}, 1.4, {0, 0, 0}, 3,
                   false},
        DrawerCase{"and it opens again", {{0, true}, {0.7, true}, {1.4, true}}, 2.1, {1, 1, 1}, 3, true}));

struct InactiveCase {
    const char* name;
    double afterOpening;  // < 0: the drawer stays closed
    Vec2 button;
};

class Inactive : public Chrome, public ::testing::WithParamInterface<InactiveCase> {};

TEST_P(Inactive, HomeMenuAndSoundDoNothingWhileClosedOrOpening) {
    const InactiveCase& c = GetParam();
    show(BathView::scene());
    if (c.afterOpening >= 0) {
        tapAt(kSettings);
        // Stops the clock partway through the opening, before the drawer comes to rest.
        seconds(c.afterOpening);
    }
    Trace::clearCaptured();
    tapAt(c.button);
    // Longer than the 0.5 s a change of scene takes, so one wrongly started would have ended and
    // running() would show it.
    seconds(0.6);
    EXPECT_EQ(running(), "BathView") << c.name;
    EXPECT_TRUE(transitions().empty()) << c.name;
    EXPECT_EQ(tempsound, 1) << c.name;
    EXPECT_TRUE(music().empty()) << c.name;
}

// All the waits are below 0.6 s. At 0.5 s the buttons have reached their open places, so those
// taps aim at a button that is there but does not answer yet.
INSTANTIATE_TEST_SUITE_P(Table, Inactive,
                         ::testing::Values(InactiveCase{"home while opening", 0.3, kHomeOpen},
                                           InactiveCase{"menu while opening", 0.5, kMenuOpen},
                                           InactiveCase{"sound while opening", 0.5, kSoundOpen}));

// Calls the callbacks directly, because on a closed drawer a tap at their place meets the settings
// button. Not even a click may be heard.
TEST_F(Chrome, WhileClosedTheirCallbacksDoNothing) {
    show(BathView::scene());
    Trace::clearCaptured();
    auto* bath = layer<BathScene>();
    bath->home_Button_Clicked(nullptr);
    bath->menu_Bath(nullptr);
    bath->sound_Bath(nullptr);
    // Gives a change of scene asked for by a callback the frames to show itself.
    frames(2);
    EXPECT_EQ(running(), "BathView");
    EXPECT_EQ(tempsound, 1);
    EXPECT_TRUE(effects().empty());
}

TEST_F(Chrome, CloseDrawerWorksOnlyOnAnOpenDrawerAtRest) {
    show(CareView::scene());
    // On a closed drawer nothing may change; in particular it must not open, as a tap on the
    // settings button would make it.
    chrome()->closeDrawer();
    EXPECT_EQ(drawer(), (std::vector<int>{0, 0, 0}));
    openDrawer();
    Trace::clearCaptured();
    chrome()->closeDrawer();
    // The same state a closing tap leads to: the target is closed at once, the settled state
    // follows after 0.6 s.
    EXPECT_EQ(drawer(), (std::vector<int>{0, 1, 0}));
    EXPECT_TRUE(effects().empty()) << "without the click";
    seconds(0.7);
    EXPECT_EQ(drawer(), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(chrome()->soundMenu->getPosition(), Vec2(100, 850));
}

// --- navigation ---------------------------------------------------------------------------

enum Button { Prev, Next, Home, Menu };

// One button of one scene: the transition it must start and what becomes of the outfit of the
// scene's character.
struct NavCase {
    const char* from;
    Scene* (*scene)();
    int character;
    Button button;
    const char* transition;  // "kind duration target"
    bool outfitKept;
};

class Navigation : public Chrome, public ::testing::WithParamInterface<NavCase> {};

// Taps the button where it really stands, then looks twice: after one frame at the transition and
// the worn flags, and after the transition at the scene that runs.
TEST_P(Navigation, LeadsToItsTargetAndKeepsOrTakesOffTheOutfit) {
    const NavCase& c = GetParam();
    show(c.scene());
    ASSERT_EQ(running(), c.from);
    // Done once the scene is up, so a flag found at 0 later was cleared by leaving and not by
    // building the scene.
    wearEverything();
    bool play = chrome()->nextItem == nullptr;
    Vec2 where;
    switch (c.button) {
        case Prev: where = play ? kPlayPrev : kPrev; break;
        // Next and previous work with the drawer closed; home and menu have to be brought out
        // first.
        case Next: where = kNext; break;
        case Home: openDrawer(); where = kHomeOpen; break;
        case Menu: openDrawer(); where = kMenuOpen; break;
    }
    // Drops the trace of showing the scene and opening the drawer, so that exactly one transition
    // is expected below.
    Trace::clearCaptured();
    tapAt(where);
    frames(1);
    EXPECT_EQ(transitions(), std::vector<std::string>{c.transition}) << c.from;
    EXPECT_EQ(worn(c.character), std::vector<int>(5, c.outfitKept ? 1 : 0)) << c.from;
    // 3 - character swaps the two: 1 gives 2 and 2 gives 1.
    EXPECT_EQ(worn(3 - c.character), std::vector<int>(5, 1)) << c.from << ": the other character's flags stay";
    // Past the 0.5 s of the transition, so the target is the running scene.
    seconds(0.6);
    // The last word of the expected transition: "TransitionMoveInL 0.5 CareView" gives "CareView".
    std::string target = std::string(c.transition).substr(std::string(c.transition).rfind(' ') + 1);
    EXPECT_EQ(running(), target) << c.from;
    // Null when the target is no activity scene, and then there is no drawer to look at.
    ActivityChrome* next = layer<ActivityChrome>();
    if (next) {
        EXPECT_EQ(drawer(), (std::vector<int>{0, 0, 0})) << "the next scene starts closed";
    }
}

const char* kHome = "TransitionMoveInL 0.5 MainScreen";
const char* kMenu = "TransitionMoveInL 0.5 SelectCharacter";

// Bath and care keep the outfit whatever button is used. Dress-up keeps it only towards play; its
// previous, home and menu take it off. Play keeps it on the way back to dress-up and takes it off
// for home and menu. Both characters follow the same pattern. One transition differs in kind: the
// Elephant's way back from dress-up to care. Four rows for each bath, care and dress-up scene and
// three for each play scene make 30.
INSTANTIATE_TEST_SUITE_P(
    Table, Navigation,
    ::testing::Values(
        NavCase{"BathView", &BathView::scene, 1, Prev, "TransitionMoveInL 0.5 SelectActivity", true},
        NavCase{"BathView", &BathView::scene, 1, Next, "TransitionMoveInL 0.5 CareView", true},
        NavCase{"BathView", &BathView::scene, 1, Home, kHome, true},
        NavCase{"BathView", &BathView::scene, 1, Menu, kMenu, true},
        NavCase{"CareView", &CareView::scene, 1, Prev, "TransitionMoveInL 0.5 BathView", true},
        NavCase{"CareView", &CareView::scene, 1, Next, "TransitionMoveInL 0.5 HelloWorld", true},
        NavCase{"CareView", &CareView::scene, 1, Home, kHome, true},
        NavCase{"CareView", &CareView::scene, 1, Menu, kMenu, true},
        NavCase{"HelloWorld", &HelloWorld::scene, 1, Prev, "TransitionMoveInL 0.5 CareView", false},
        NavCase{"HelloWorld", &HelloWorld::scene, 1, Next, "TransitionMoveInL 0.5 RhinoPlayWithToy", true},
        NavCase{"HelloWorld", &HelloWorld::scene, 1, Home, kHome, false},
        NavCase{"HelloWorld", &HelloWorld::scene, 1, Menu, kMenu, false},
        NavCase{"RhinoPlayWithToy", &RhinoPlayWithToy::scene, 1, Prev, "TransitionMoveInL 0.5 HelloWorld", true},
        NavCase{"RhinoPlayWithToy", &RhinoPlayWithToy::scene, 1, Home, kHome, false},
        NavCase{"RhinoPlayWithToy", &RhinoPlayWithToy::scene, 1, Menu, kMenu, false},
        NavCase{"ElpBathView", &ElpBathView::scene, 2, Prev, "TransitionMoveInL 0.5 SelectActivity", true},
        NavCase{"ElpBathView", &ElpBathView::scene, 2, Next, "TransitionMoveInL 0.5 ElpCareView", true},
        NavCase{"ElpBathView", &ElpBathView::scene, 2, Home, kHome, true},
        NavCase{"ElpBathView", &ElpBathView::scene, 2, Menu, kMenu, true},
        NavCase{"ElpCareView", &ElpCareView::scene, 2, Prev, "TransitionMoveInL 0.5 ElpBathView", true},
        NavCase{"ElpCareView", &ElpCareView::scene, 2, Next, "TransitionMoveInL 0.5 ElpDressUp", true},
        NavCase{"ElpCareView", &ElpCareView::scene, 2, Home, kHome, true},
        NavCase{"ElpCareView", &ElpCareView::scene, 2, Menu, kMenu, true},
        NavCase{"ElpDressUp", &ElpDressUp::scene, 2, Prev, "TransitionProgressHorizontal 0.5 ElpCareView", false},
        NavCase{"ElpDressUp", &ElpDressUp::scene, 2, Next, "TransitionMoveInL 0.5 ElpPlayWithToy", true},
        NavCase{"ElpDressUp", &ElpDressUp::scene, 2, Home, kHome, false},
        NavCase{"ElpDressUp", &ElpDressUp::scene, 2, Menu, kMenu, false},
        NavCase{"ElpPlayWithToy", &ElpPlayWithToy::scene, 2, Prev, "TransitionMoveInL 0.5 ElpDressUp", true},
        NavCase{"ElpPlayWithToy", &ElpPlayWithToy::scene, 2, Home, kHome, false},
        NavCase{"ElpPlayWithToy", &ElpPlayWithToy::scene, 2, Menu, kMenu, false}));

// --- the scene's own sounds on leaving -------------------------------------------------------

// The scene class with its chrome only, so that what is heard on leaving
// is the chrome's alone, whatever the scene's content does.
template <class S>
class ChromeOnly : public S {
public:
    // Hides the scene() of S, which would build the full scene with its content.
    static Scene* scene() { return splishmoor::sceneWithLayer<ChromeOnly>(); }
    static ChromeOnly* create() { return splishmoor::createLayer<ChromeOnly>(); }
    // Calls Layer::init and not that of S, so the content S builds in its own init is left out.
    // Since S is a template parameter, buildChrome is found only through this->.
    bool init() override {
        if (!Layer::init()) return false;
        this->buildChrome();
        return true;
    }
};

struct LeaveSoundCase {
    const char* name;
    Scene* (*scene)();
    Button button;
    int tempsound;
    // Expected in this order, so a click before the stops is told from one after them.
    std::vector<std::string> effects;
};

class LeavingSounds : public Chrome, public ::testing::WithParamInterface<LeaveSoundCase> {};

// Gives the scene's sounds made-up ids, leaves by one button and reads from the trace which ids
// were stopped, in what order, and where the click falls among them.
TEST_P(LeavingSounds, StopTheScenesSoundsAndClickOnlyWithTheSoundOn) {
    const LeaveSoundCase& c = GetParam();
    // Set before the scene is built, so the whole test runs with the switch in this position.
    tempsound = c.tempsound;
    show(c.scene());
    // Null in care, dress-up and play scenes, so only a bath scene gets these ids. They are all
    // different, so each stop in the trace names its sound.
    if (auto* bath = layer<BathScene>()) {
        bath->whaleSound.id = 11;
        bath->duckSound.id = 12;
        bath->showerSound.id = 13;
    }
    if (auto* play = layer<PlayChrome>()) {
        play->trainSound.id = 21;
        play->plane1Sound.id = 22;
        play->plane2Sound.id = 23;
        play->rollerSound.id = 24;
        play->rocketSound.id = 25;
        play->helicopterSound.id = 26;
        play->carSound.id = 27;
    }
    // Home answers only on an open drawer at rest; previous needs no drawer.
    if (c.button == Home) openDrawer();
    Trace::clearCaptured();
    // The button's own callback, looked at before the scene goes (the
    // leaving scene's exit is not the chrome's), and without the next
    // scene's entry (stopping all effects).
    (c.button == Home ? chrome()->homeItem : chrome()->prevItem)->activate();
    std::vector<std::string> fx;
    for (const auto& e : effects())
        if (e != "stopAll") fx.push_back(e);
    EXPECT_EQ(fx, c.effects) << c.name;
}

const std::string kClick = "play Object Select.m4a";

// The two bath scenes differ in order: the Rhino's stops before the click, the Elephant's after
// it. In the rows with the sound off the ids are set all the same, so an empty list shows that the
// chrome made no stop call. That the toys' loops still end when a full play scene is left with the
// sound off is checked in play_sounds_test.cpp.
INSTANTIATE_TEST_SUITE_P(
    Table, LeavingSounds,
    ::testing::Values(
        LeaveSoundCase{"Rhino bath: stops, then clicks", &ChromeOnly<BathView>::scene, Prev, 1,
                       {"stop 11", "stop 12", "stop 13", kClick}},
        LeaveSoundCase{"Elephant bath: clicks, then stops", &ChromeOnly<ElpBathView>::scene, Home, 1,
                       {kClick, "stop 11", "stop 12", "stop 13"}},
        LeaveSoundCase{"Rhino play: the seven toy sounds", &ChromeOnly<RhinoPlayWithToy>::scene, Prev, 1,
                       {"stop 21", "stop 22", "stop 23", "stop 24", "stop 25", "stop 26", "stop 27", kClick}},
        LeaveSoundCase{"care stops nothing", &ChromeOnly<CareView>::scene, Home, 1, {kClick}},
        LeaveSoundCase{"dress-up stops nothing", &ChromeOnly<ElpDressUp>::scene, Home, 1, {kClick}},
        LeaveSoundCase{"sound off, bath: no click, nothing stopped", &ChromeOnly<BathView>::scene, Prev, 0, {}},
        LeaveSoundCase{"sound off, play: no click, nothing stopped", &ChromeOnly<ElpPlayWithToy>::scene, Home, 0,
                       {}}));

// --- the sound button ---------------------------------------------------------------------------

TEST_F(Chrome, TheSoundButtonPausesAndResumesMusicAndEffects) {
    show(CareView::scene());
    // Asks the item anew at each call, so it shows the image of the moment. The cast relies on the
    // normal image being a Sprite.
    auto image = [this] { return static_cast<Sprite*>(chrome()->soundItem->getNormalImage())->describeFile(); };
    EXPECT_EQ(image(), "sound-on.png");
    openDrawer();
    Trace::clearCaptured();
    tapAt(kSoundOpen);
    EXPECT_EQ(tempsound, 0);
    EXPECT_EQ(image(), "sound-off.png");
    EXPECT_EQ(music(), std::vector<std::string>{"pause"});
    EXPECT_EQ(effects(), std::vector<std::string>{"pauseAll"}) << "silently";

    Trace::clearCaptured();
    tapAt(kSoundOpen);
    EXPECT_EQ(tempsound, 1);
    EXPECT_EQ(image(), "sound-on.png");
    EXPECT_EQ(music(), std::vector<std::string>{"resume"});
    // The click comes before the effects are resumed. Switching off makes no click, switching on
    // does.
    EXPECT_EQ(effects(), (std::vector<std::string>{kClick, "resumeAll"}));
}

TEST_F(Chrome, BuiltWithTheSoundOffItShowsTheOffImage) {
    // Has to come before the scene is made, because this is about the image chosen while the
    // chrome is built, with no tap on the button.
    tempsound = 0;
    show(RhinoPlayWithToy::scene());
    EXPECT_EQ(static_cast<Sprite*>(chrome()->soundItem->getNormalImage())->describeFile(), "sound-off.png");
}

}  // namespace
