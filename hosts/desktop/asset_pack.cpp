#include "hosts/desktop/asset_pack.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>

#include "engine/base/asset_check.h"

namespace splishmoor {
namespace {

namespace fs = std::filesystem;

// The listed files of one list file in `dir`; empty when all are there.
std::string missingListed(const fs::path& dir, const char* list) {
    std::ifstream in(dir / list);
    std::string name;
    while (std::getline(in, name)) {
        // The first field is the file; "sounds.txt" adds more after a tab.
        name = name.substr(0, name.find_first_of("\t\r"));
        if (name.empty() || name[0] == '#') continue;
        std::error_code ec;
        if (!fs::is_regular_file(dir / name, ec)) return "\"" + name + "\" of " + list + " is missing";
        // A quick look at its content too: a damaged pack is an error now,
        // not a game of blank sprites and silence.
        std::string damage = stage::assetDamage((dir / name).string());
        if (!damage.empty()) return "\"" + name + "\" of " + list + " is damaged: " + damage;
    }
    return {};
}

bool sameFolder(const std::string& a, const std::string& b) {
    if (a.empty() || b.empty()) return false;
    std::error_code ec;
    return fs::equivalent(a, b, ec);
}

}  // namespace

std::string whyNotAPack(const std::string& dir) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) return "no such folder";
    if (!fs::is_directory(dir, ec)) return "not a folder";
    if (!fs::is_regular_file(fs::path(dir) / "manifest.txt", ec)) return "no manifest.txt: not an asset pack";
    std::string why = missingListed(dir, "manifest.txt");
    if (why.empty() && fs::is_regular_file(fs::path(dir) / "sounds.txt", ec)) why = missingListed(dir, "sounds.txt");
    return why;
}

PackSearch findAssetPack(const PackPlaces& p) {
    std::vector<std::string> candidates;
    if (!p.explicitDir.empty()) {
        candidates.push_back(p.explicitDir);
    } else if (sameFolder(p.programDir, p.buildProgramDir)) {
        candidates.push_back(p.buildPack);
    } else {
        if (!p.programDir.empty() && !p.relativePack.empty())
            candidates.push_back((fs::path(p.programDir) / p.relativePack).lexically_normal().string());
        if (!p.installedPack.empty()) candidates.push_back(p.installedPack);
    }
    PackSearch s;
    for (const std::string& dir : candidates) {
        std::string why = whyNotAPack(dir);
        if (why.empty()) {
            s.found = dir;
            return s;
        }
        // The same folder reached twice (the relative place is the absolute
        // one) is named once.
        bool named = false;
        for (const std::string& l : s.looked) named = named || l.rfind(dir + " (", 0) == 0;
        if (!named) s.looked.push_back(dir + " (" + why + ")");
    }
    return s;
}

PackPlaces packPlacesOfThisProgram(const std::string& explicitDir) {
    PackPlaces p;
    p.explicitDir = explicitDir;
    if (char* base = SDL_GetBasePath()) {
        p.programDir = base;
        SDL_free(base);
    }
#ifdef SPLISHMOOR_BUILD_PROGRAM_DIR
    p.buildProgramDir = SPLISHMOOR_BUILD_PROGRAM_DIR;
#endif
#ifdef SPLISHMOOR_ASSET_DIR
    p.buildPack = SPLISHMOOR_ASSET_DIR;
#endif
#ifdef SPLISHMOOR_PACK_FROM_PROGRAM
    p.relativePack = SPLISHMOOR_PACK_FROM_PROGRAM;
#endif
#ifdef SPLISHMOOR_INSTALLED_PACK
    p.installedPack = SPLISHMOOR_INSTALLED_PACK;
#endif
    return p;
}

std::string noPackMessage(const PackSearch& search) {
    std::string m = "no asset pack found; looked in:";
    for (const std::string& l : search.looked) m += "\n  " + l;
    m += "\nreinstall the game, or name a pack with --assets DIR";
    return m;
}

}  // namespace splishmoor
