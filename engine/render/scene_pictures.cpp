/*
 * Records which files each scene's build asks for and uses those lists to choose what the image
 * preloader decodes next. Between beginBuild() and the matching endBuild(), asked() collects names
 * in building_, which then becomes the scene's entry in lists_. When a scene starts,
 * sceneStarted() looks up its followers in leadsTo_ and request() turns their lists into one
 * ordered set of decode requests. The pack's lists are read at the first such request and fill in
 * only scenes that have no list yet.
 */
#include "engine/render/scene_pictures.h"

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/base/file_utils.h"
#include "engine/render/image_preloader.h"
#include "engine/render/texture_cache.h"

namespace stage {

namespace {

ScenePictures* g_pictures = nullptr;

// One static empty list lets pictures() return a reference even for an unknown scene.
const std::vector<std::string>& noPictures() {
    static const std::vector<std::string> none;
    return none;
}

void addOnce(std::vector<std::string>& list, const std::string& file) {
    if (std::find(list.begin(), list.end(), file) == list.end()) list.push_back(file);
}

// The lists of a pack file's text.
std::map<std::string, std::vector<std::string>> parse(const std::string& text) {
    std::map<std::string, std::vector<std::string>> lists;
    std::istringstream in(text);
    std::string line, scene;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            scene = line.substr(1, line.size() - 2);
            // Naming the scene creates its entry, so a heading with no pictures still yields an
            // empty list, which load() puts in place of the old one. After "[]" the scene is empty
            // and the names below it are skipped.
            if (!scene.empty()) lists[scene];
            continue;
        }
        // Only names inside the pack: a list says what to read ahead.
        if (scene.empty() || line[0] == '/' || line.find("..") != std::string::npos) continue;
        addOnce(lists[scene], line);
    }
    return lists;
}

}  // namespace

ScenePictures& ScenePictures::instance() {
    if (!g_pictures) g_pictures = new ScenePictures();
    return *g_pictures;
}

bool ScenePictures::exists() { return g_pictures != nullptr; }

void ScenePictures::destroy() {
    delete g_pictures;
    g_pictures = nullptr;
}

void ScenePictures::load(const std::string& text) {
    for (auto& [scene, files] : parse(text)) lists_[scene] = std::move(files);
}

std::string ScenePictures::text() const {
    std::string out;
    for (const auto& [scene, files] : lists_) {
        out += "[" + scene + "]\n";
        for (const std::string& f : files) out += f + "\n";
    }
    return out;
}

const std::vector<std::string>& ScenePictures::pictures(const std::string& scene) const {
    auto it = lists_.find(scene);
    return it == lists_.end() ? noPictures() : it->second;
}

void ScenePictures::beginBuild() {
    if (buildDepth_++ == 0) building_.clear();
}

void ScenePictures::endBuild(const std::string& scene) {
    // An end without a begin is ignored, and an inner end only lowers the depth: with two builds
    // open it goes from 2 to 1 and building_ stays with the outer one.
    if (buildDepth_ == 0 || --buildDepth_ > 0) return;
    if (!scene.empty()) lists_[scene] = std::move(building_);
    building_.clear();
}

void ScenePictures::asked(const std::string& file) {
    if (buildDepth_ > 0) addOnce(building_, file);
}

void ScenePictures::expect(const std::string& scene, const std::vector<std::string>& next) {
    leadsTo_[scene] = next;
}

void ScenePictures::sceneStarted(const std::string& scene) {
    if (!preloading_) return;
    auto it = leadsTo_.find(scene);
    // A scene with no known followers still sends an empty request, which makes the preloader drop
    // what it holds for the scene before.
    request(it == leadsTo_.end() ? std::vector<std::string>() : it->second);
}

void ScenePictures::loadPackOnce() {
    if (packRead_) return;
    // Set before the read, so a missing or unreadable file is not tried again at each scene.
    packRead_ = true;
    std::string path = FileUtils::fullPath(kPackFile);
    if (path.empty()) return;
    std::optional<std::string> text = FileUtils::readAll(path);
    if (!text) return;
    // What this run's builds asked for stands over the survey's.
    for (auto& [scene, files] : parse(*text)) lists_.emplace(scene, std::move(files));
}

void ScenePictures::request(const std::vector<std::string>& scenes) {
    loadPackOnce();
    TextureCache& cache = TextureCache::instance();
    const int maxSide = largestTextureSide();
    std::vector<ImagePreloader::Request> requests;
    std::set<std::string> seen;
    for (const std::string& scene : scenes) {
        for (const std::string& file : pictures(scene)) {
            // A file shared by several scenes keeps its earliest, likeliest place and is requested
            // once.
            if (cache.textureForKey(file) || !seen.insert(file).second) continue;
            std::string path = FileUtils::fullPath(file);
            if (!path.empty()) requests.push_back({path, maxSide});
        }
    }
    ImagePreloader::instance().want(requests);
}

}  // namespace stage
