#pragma once
// Screens composed from the pack by the layout tables (positions in design
// units, y up), and a contact sheet of every image: for looking at the art
// as a player will see it.

#include <string>

namespace assetgen {

bool writePreviews(const std::string& packDir, const std::string& outDir);

}  // namespace assetgen
