#pragma once
// Which pictures each scene asks for while it is built, and their
// preloading before it is.
//
// A scene's build is bracketed (beginBuild, endBuild with the scene's name):
// every file the texture cache is asked for in between, found in the cache
// or not, is the scene's list, in the order asked. The lists start from the
// asset pack's "preload.txt", which the build's survey of every scene
// writes, and each real build replaces its scene's list with what it asked
// for this time.
//
// A scene that is built names the scenes it can lead to, the likeliest
// first (expect). Once it runs (sceneStarted: the transition into it is
// over and the pictures of the scene left behind are freed), their pictures
// that the cache does not hold are decoded on the preloader's worker, so
// the build that comes finds them decoded. Not before: during a transition
// both scenes' pictures are held already, and its frames draw two scenes.
// Preloading is off until a host turns it on; the lists are kept either way.

#include <map>
#include <string>
#include <vector>

namespace stage {

class ScenePictures {
public:
    static ScenePictures& instance();
    static bool exists();
    static void destroy();

    // The file in the asset pack with the lists of a survey.
    static constexpr const char* kPackFile = "preload.txt";

    void setPreloading(bool on) { preloading_ = on; }
    bool preloading() const { return preloading_; }

    // Lists in the pack file's form: a line "[Scene]" starts a scene, each
    // line after it names one picture; blank lines and lines starting with
    // '#' are skipped, and so are names that are absolute or climb out of
    // the pack with "..". Adds to (and replaces) the lists held.
    void load(const std::string& text);
    // The lists held, in the same form, scenes by name.
    std::string text() const;
    // A scene's list (empty when it has none).
    const std::vector<std::string>& pictures(const std::string& scene) const;

    // The bracket of a scene's build; builds within a build count for the
    // outer one. endBuild with an empty name keeps no list.
    void beginBuild();
    void endBuild(const std::string& scene);
    // The texture cache was asked for the file.
    void asked(const std::string& file);

    // The scenes that the scene may lead to, the likeliest first: their
    // pictures are preloaded in that order while it runs.
    void expect(const std::string& scene, const std::vector<std::string>& next);
    // The scene became the running one: what it may lead to is preloaded
    // (when preloading is on), and nothing else.
    void sceneStarted(const std::string& scene);

private:
    ScenePictures() = default;
    void loadPackOnce();
    void request(const std::vector<std::string>& scenes);

    std::map<std::string, std::vector<std::string>> lists_;
    std::vector<std::string> building_;
    int buildDepth_ = 0;
    std::map<std::string, std::vector<std::string>> leadsTo_;
    bool preloading_ = false;
    bool packRead_ = false;
};

}  // namespace stage
