/*
 * Runs seven table functions in a fixed order and moves their rows into one list, so rows are
 * built once and not copied.
 */
#include "images.h"

#include <cstdio>

#include "elephant.h"

namespace assetgen {

std::string numbered(const char* pattern, int n) {
    // A longer result is cut to 95 characters plus the terminator.
    char buf[96];
    std::snprintf(buf, sizeof buf, pattern, n);
    return buf;
}

std::vector<ImageSpec> allImages() {
    std::vector<ImageSpec> all;
    for (auto* table : {&screenImages, &bathImages, &careImages, &activityBackgrounds, &playImages, &dressUpImages,
                        &elephantImages}) {
        auto rows = table();
        all.insert(all.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    return all;
}

}  // namespace assetgen
