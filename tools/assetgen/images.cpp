#include "images.h"

namespace assetgen {

std::vector<ImageSpec> allImages() {
    std::vector<ImageSpec> all;
    for (auto* table : {&screenImages, &bathImages, &activityBackgrounds, &playImages}) {
        auto rows = table();
        all.insert(all.end(), std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()));
    }
    return all;
}

}  // namespace assetgen
