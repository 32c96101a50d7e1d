#pragma once
// Finding the asset pack. An installed program looks only where the install
// layout chosen at configure time puts the pack: first relative to the
// program itself (so a staged tree under DESTDIR, or a moved prefix, finds
// its own pack), then at the configured absolute place. Only a program run
// from its own build folder uses the pack of that build. `--assets DIR`
// replaces the search.
//
// A folder is a pack when it has "manifest.txt" and every file the manifest
// lists (and "sounds.txt" with its files, when present), each looking whole
// for its kind (stage::assetDamage).

#include <string>
#include <vector>

namespace splishmoor {

struct PackPlaces {
    std::string explicitDir{};      // --assets DIR ("" for none)
    std::string programDir{};       // the folder the running program lies in
    std::string buildProgramDir{};  // where the build put the program
    std::string buildPack{};        // the pack of that build
    std::string relativePack{};     // the installed pack relative to the installed program
    std::string installedPack{};    // the installed pack, absolute
};

// Empty when `dir` is a pack, else why not ("no such folder", "no
// manifest.txt", "\"x.png\" of the manifest is missing").
std::string whyNotAPack(const std::string& dir);

struct PackSearch {
    std::string found{};                  // the pack, or "" when none was found
    std::vector<std::string> looked;    // "DIR (why not)" for each place tried
};
PackSearch findAssetPack(const PackPlaces& places);

// The places of this build and this program (SDL must be loaded; the
// program's folder comes from SDL_GetBasePath).
PackPlaces packPlacesOfThisProgram(const std::string& explicitDir);

// The message for a search that found nothing, one place a line.
std::string noPackMessage(const PackSearch& search);

}  // namespace splishmoor
