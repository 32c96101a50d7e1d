#pragma once
// The image tables. Each row is one file of the pack: its name, its size in
// design units (one texture pixel per unit) and the function that draws it.
// Scenes place images by their centre, so the size is what decides how far
// an image reaches from where the layout puts it.

#include <functional>
#include <string>
#include <vector>

#include "draw.h"

namespace assetgen {

struct ImageSpec {
    std::string name;
    int width;
    int height;
    std::function<void(Canvas&)> draw;
};

// Title, character and activity selection, activity chrome, alert view and
// the particle sprites they use.
std::vector<ImageSpec> screenImages();
// The Rhino's bath scene and the sprites of its particle files.
std::vector<ImageSpec> bathImages();

// The play scene: the playroom, the toys and their frames, the railway.
std::vector<ImageSpec> playImages();

// The dress-up scenes: both characters as they stand there, the shelf, and
// every wardrobe item's thumbnail and worn images.
std::vector<ImageSpec> dressUpImages();
// The Rhino's dress-up face in a mood, which the play scene shows again.
void rhinoDressUpFace(Canvas& c, Mood mood);

// The care scenes of both characters.
std::vector<ImageSpec> careImages();

// The backgrounds of the care and dress-up scenes.
std::vector<ImageSpec> activityBackgrounds();

// A file name from a printf pattern with one number ("Roller%d.png", 3).
std::string numbered(const char* pattern, int n);

// Every table, in the order the pack is written.
std::vector<ImageSpec> allImages();

}  // namespace assetgen
