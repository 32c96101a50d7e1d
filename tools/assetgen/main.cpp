// assetgen OUTDIR                 writes the asset pack into OUTDIR
// assetgen --preview OUTDIR PACK  composes the screens from the pack
// assetgen --table                prints the image table (name, size) as Markdown
//
// The pack is the same bytes on every run: fixed drawing, fixed seeds and
// PNGs without time stamps. "manifest.txt" (written last) lists every file.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "images.h"
#include "particles.h"
#include "preview.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct FontCopy {
    const char* source;
    const char* name;
};
// The game asks for these names; the engine adds ".ttf".
constexpr FontCopy kFonts[] = {
    {ASSETGEN_ROUNDED_FONT, "angrybirdsregular.ttf"},
    {ASSETGEN_SANS_FONT, "Arial.ttf"},
};

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return bool(f.flush());
}

int generate(const fs::path& out) {
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "assetgen: cannot create %s: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    if (!loadFont(ASSETGEN_ROUNDED_FONT)) {
        std::fprintf(stderr, "assetgen: cannot load the font %s\n", ASSETGEN_ROUNDED_FONT);
        return 1;
    }
    std::vector<std::string> written;
    for (const ImageSpec& img : allImages()) {
        Canvas canvas(img.width, img.height);
        img.draw(canvas);
        if (!canvas.writePng((out / img.name).string())) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", img.name.c_str());
            return 1;
        }
        written.push_back(img.name);
    }
    for (const ParticleDef& p : particleFiles()) {
        if (!writeText(out / p.name, particlePlist(p))) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", p.name.c_str());
            return 1;
        }
        written.push_back(p.name);
    }
    for (const FontCopy& f : kFonts) {
        fs::copy_file(f.source, out / f.name, fs::copy_options::overwrite_existing, ec);
        if (ec) {
            std::fprintf(stderr, "assetgen: cannot copy %s: %s\n", f.source, ec.message().c_str());
            return 1;
        }
        written.push_back(f.name);
    }
    std::sort(written.begin(), written.end());
    if (std::adjacent_find(written.begin(), written.end()) != written.end()) {
        std::fprintf(stderr, "assetgen: a file name is used twice\n");
        return 1;
    }
    std::string manifest;
    for (const std::string& name : written) manifest += name + "\n";
    if (!writeText(out / "manifest.txt", manifest)) {
        std::fprintf(stderr, "assetgen: cannot write manifest.txt\n");
        return 1;
    }
    std::printf("assetgen: %zu files in %s\n", written.size(), out.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--preview") {
        if (!loadFont(ASSETGEN_ROUNDED_FONT)) return 1;
        bool ok = writePreviews(argv[3], argv[2]);
        unloadFont();
        return ok ? 0 : 1;
    }
    if (argc == 2 && std::string(argv[1]) == "--table") {
        std::printf("| image | width | height |\n|---|---|---|\n");
        for (const ImageSpec& img : allImages())
            std::printf("| \"%s\" | %d | %d |\n", img.name.c_str(), img.width, img.height);
        return 0;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: assetgen OUTDIR\n       assetgen --preview OUTDIR PACKDIR\n"
                     "       assetgen --table\n");
        return 2;
    }
    int rc = generate(argv[1]);
    unloadFont();
    return rc;
}
