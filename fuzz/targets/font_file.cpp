// Font files as a label opens them: the bytes become the label's font file,
// and a text with line breaks and wrapping is laid out and rendered.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/base/engine.h"
#include "engine/base/file_utils.h"
#include "engine/base/log.h"
#include "engine/base/ref.h"
#include "engine/scene/label.h"
#include "fuzz/targets/scratch_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    stage::Engine::initLibraries();
    stage::setLogQuiet(true);
    stage::Label::setFallbackFonts({});  // the fuzzed font or none
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file("font.ttf");
    if (!file.write(data, size)) return 0;
    for (float points : {12.f, 35.f}) {
        stage::Label* label = stage::Label::create("Splishmoor \xc3\xa9\nZoo fun wrap me", file.path(), points, 60.f,
                                                   stage::TextAlignment::Center);
        label->setString("Another text\nof two lines");
        (void)label->lines();
    }
    stage::AutoreleasePool::drain();
    stage::Label::closeAllFonts();  // the next input is another font at the same path
    return 0;
}
