#pragma once
// A quick look at an asset file for damage, by its kind (the file name's
// ending), without decoding it: what a pack check runs over every file
// before the game starts, so a damaged pack is an error at start and not a
// game of blank sprites and silence.

#include <string>

namespace stage {

// "" when the file looks whole, else what is wrong with it ("cannot be
// read", "empty", "a PNG cut short ...", "not a particle property list").
// Files of kinds the game does not read (".txt") are only read.
std::string assetDamage(const std::string& path);

}  // namespace stage
