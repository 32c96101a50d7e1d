// The game's scene classes by name, where each one leads, and the survey of
// their pictures in the pack: what lets a scene's pictures be read ahead.
#include <fstream>
#include <set>
#include <sstream>

#include "engine/render/image_preloader.h"
#include "engine/render/scene_pictures.h"
#include "engine/render/texture_cache.h"
#include "game/app/globals.h"
#include "game/screens/activity_chrome.h"
#include "game/screens/main_screen.h"
#include "game/screens/select_activity.h"
#include "game/screens/select_character.h"
#include "screens_fixture.h"

using namespace stage;

namespace {

using Catalog = screenstest::ScreensTest;

// The scenes the layer of a built scene names as where it leads.
std::vector<std::string> nextScenesOf(Scene* scene) {
    // A scene's layer is taken to be its first child. A null or empty scene gives null here, fails
    // all the casts below and ends in the reported failure.
    Node* layer = scene && scene->getChildrenCount() ? scene->getChildren()[0] : nullptr;
    // These classes each offer nextScenes(), so the layer is tried against them in turn. A new
    // scene class that derives from none of them needs a line of its own here.
    if (auto* l = dynamic_cast<MainScreen*>(layer)) return l->nextScenes();
    if (auto* l = dynamic_cast<SelectCharacter*>(layer)) return l->nextScenes();
    if (auto* l = dynamic_cast<SelectActivity*>(layer)) return l->nextScenes();
    if (auto* l = dynamic_cast<ActivityChrome*>(layer)) return l->nextScenes();
    // This marks the test as failed but does not stop it, so callers go on with an empty list.
    ADD_FAILURE() << "not a scene of the game";
    return {};
}

TEST_F(Catalog, EverySceneIsTheClassItsEntryNamesAndLeadsOnlyToScenesOfTheGame) {
    boot();
    std::set<std::string> names;
    // Being a set, this would come out smaller than 11 if two entries shared a name.
    for (const splishmoor::SceneClass& c : splishmoor::sceneClasses()) names.insert(c.name);
    EXPECT_EQ(names.size(), 11u);
    // Where a scene leads can depend on the global selected_character, so the whole catalogue is
    // built once for each character.
    for (int character : {1, 2}) {
        selected_character = character;
        for (const splishmoor::SceneClass& c : splishmoor::sceneClasses()) {
            Scene* scene = c.make();
            ASSERT_NE(scene, nullptr) << c.name;
            EXPECT_EQ(scene->layerName(), c.name);
            std::vector<std::string> next = nextScenesOf(scene);
            EXPECT_FALSE(next.empty()) << c.name;
            for (const std::string& n : next) EXPECT_TRUE(names.count(n)) << c.name << " leads to " << n;
            // Frees the scene just built before the next one is made. next holds plain strings and
            // does not depend on it.
            AutoreleasePool::drain();
        }
    }
}

// An activity, given by character and phase, and the scenes it must name, in order.
struct LeadCase {
    int character, phase;
    std::vector<std::string> next;
};

class Leads : public Catalog, public ::testing::WithParamInterface<LeadCase> {};

TEST_P(Leads, AnActivityLeadsToItsNextPhaseFirst) {
    const LeadCase& c = GetParam();
    boot();
    EXPECT_EQ(nextScenesOf(splishmoor::activityScene(c.character, c.phase)), c.next);
}

// The following phase comes first, then the one before. Phase 3 of character 1 names
// RhinoPlayWithToy and then CareView, which is itself what phase 1 leads on to. Phase 1 has
// SelectActivity in place of a phase before, and phase 4 starts with the phase before as none
// follows. The main screen and character selection close each list.
INSTANTIATE_TEST_SUITE_P(
    Phases, Leads,
    ::testing::Values(
        LeadCase{1, 1, {"CareView", "SelectActivity", "MainScreen", "SelectCharacter"}},
        LeadCase{1, 3, {"RhinoPlayWithToy", "CareView", "MainScreen", "SelectCharacter"}},
        LeadCase{2, 2, {"ElpDressUp", "ElpBathView", "MainScreen", "SelectCharacter"}},
        LeadCase{2, 4, {"ElpDressUp", "MainScreen", "SelectCharacter"}}));

TEST_F(Catalog, ActivitySelectionLeadsToTheChosenCharactersActivities) {
    boot();
    // Set before the scene is built, since the choice decides which activities are named.
    selected_character = 2;
    EXPECT_EQ(nextScenesOf(SelectActivity::scene()),
              (std::vector<std::string>{"ElpBathView", "ElpCareView", "ElpDressUp", "ElpPlayWithToy",
                                        "SelectCharacter", "MainScreen"}));
}

TEST_F(Catalog, TheTitleHasCharacterSelectionsPicturesDecodedAheadForItsBuild) {
    // Has to come before boot(), because building the title is what starts the reading ahead.
    ScenePictures::instance().setPreloading(true);
    boot();  // the title is built and names where it leads
    ImagePreloader& preloader = ImagePreloader::instance();
    // The pictures are decoded in the background, so the held count is not settled until the
    // preloader is idle.
    preloader.waitIdle();
    size_t ahead = 0;
    // Counts the selection's pictures that are not textures yet. Those already in the cache need
    // no decoding and must not be held, so the held count has to equal this number.
    for (const std::string& file : ScenePictures::instance().pictures("SelectCharacter"))
        ahead += TextureCache::instance().textureForKey(file) == nullptr;
    // Without this check, a count of 0 would let the rest of the test pass while proving nothing.
    ASSERT_GT(ahead, 0u) << "the selection has pictures of its own";
    EXPECT_EQ(preloader.heldCount(), ahead);

    ScenePictures::instance().setPreloading(false);  // nothing more read ahead: what is held is the title's doing
    SelectCharacter::scene();
    EXPECT_EQ(preloader.heldCount(), 0u) << "the selection's build took every one";
    AutoreleasePool::drain();
}

TEST_F(Catalog, ThePacksSurveyIsWhatEachSceneAsksForWhenBuilt) {
    // The build writes the survey after the game and the pack; a stale one
    // would have the scenes' first builds decode on the game thread again.
    std::ifstream in(std::string(SPLISHMOOR_ASSET_DIR) + "/" + ScenePictures::kPackFile);
    ASSERT_TRUE(in) << "no survey in the pack";
    std::stringstream text;
    text << in.rdbuf();

    boot();
    ScenePictures& built = ScenePictures::instance();
    // Building a scene is what records the pictures it asks for, so each is made once before the
    // lists are read.
    for (const splishmoor::SceneClass& c : splishmoor::sceneClasses()) {
        c.make();
        AutoreleasePool::drain();
    }
    std::map<std::string, std::vector<std::string>> now;
    // The lists are copied out here because built refers to an instance that is destroyed next and
    // must not be used afterwards.
    for (const splishmoor::SceneClass& c : splishmoor::sceneClasses()) now[c.name] = built.pictures(c.name);

    // A fresh instance knows nothing of the builds above, so what it answers after load() comes
    // from the survey's text.
    ScenePictures::destroy();
    ScenePictures& surveyed = ScenePictures::instance();
    surveyed.load(text.str());
    for (const splishmoor::SceneClass& c : splishmoor::sceneClasses()) {
        // Rules out two empty lists passing as equal. The comparison after it covers the order of
        // the files too.
        EXPECT_FALSE(now[c.name].empty()) << c.name;
        EXPECT_EQ(surveyed.pictures(c.name), now[c.name]) << c.name;
        for (const std::string& file : now[c.name])
            EXPECT_FALSE(FileUtils::fullPath(file).empty()) << c.name << " asks for " << file << ", not in the pack";
    }
}

}  // namespace
