// assetgen OUTDIR                 writes the asset pack into OUTDIR
// assetgen --preview OUTDIR PACK  composes the screens from the pack
// assetgen --table                prints the image table (name, size) as Markdown
// assetgen --icons OUTDIR         writes the desktop icon in the hicolor sizes
//                                 (OUTDIR/hicolor/NxN/apps/NAME.png)
//
// The pack is the same bytes on every run: fixed drawing, fixed seeds and
// PNGs without time stamps. "manifest.txt" (written last) lists every file.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "icon.h"
#include "images.h"
#include "particles.h"
#include "preview.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

struct FontCopy {
    const char* source;
    const char* name;
    const char* font;            // what the font really is
    const char* licenseName;     // its licence, shipped beside it
    std::vector<const char*> licenseTexts;
};
// The game asks for these names; the engine adds ".ttf". Both are open
// fonts shipped under names of the game's choosing: only the file name
// changes, and each goes with its copyright and licence.
const FontCopy kFonts[] = {
    {ASSETGEN_ROUNDED_FONT, "angrybirdsregular.ttf", "Comfortaa Bold (Debian package fonts-comfortaa)",
     "angrybirdsregular-LICENSE.txt", {ASSETGEN_ROUNDED_FONT_LICENSE}},
    {ASSETGEN_SANS_FONT, "Arial.ttf", "Liberation Sans Regular (Debian package fonts-liberation)",
     "Arial-LICENSE.txt", {ASSETGEN_SANS_FONT_LICENSE, ASSETGEN_GPL2_TEXT}},
};

bool writeText(const fs::path& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f << text;
    return bool(f.flush());
}

bool readText(const char* path, std::string& out) {
    std::ifstream f(path, std::ios::binary);
    if (!f) return false;
    out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    return true;
}

// The licence file of one shipped font: what it is, then its texts.
bool writeFontLicense(const fs::path& out, const FontCopy& f) {
    std::string text = std::string(f.name) + " in this asset pack is " + f.font +
                       ",\nrenamed for the game; the font itself is unchanged. Its copyright and\n"
                       "licence follow.\n";
    for (const char* source : f.licenseTexts) {
        std::string part;
        if (!readText(source, part)) {
            std::fprintf(stderr, "assetgen: cannot read the font licence %s\n", source);
            return false;
        }
        text += "\n======== " + fs::path(source).filename().string() + " ========\n\n" + part;
    }
    if (!writeText(out / f.licenseName, text)) {
        std::fprintf(stderr, "assetgen: cannot write %s\n", f.licenseName);
        return false;
    }
    return true;
}

int writeIcons(const fs::path& out) {
    for (int size : kIconSizes) {
        fs::path dir = out / "hicolor" / (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::error_code ec;
        fs::create_directories(dir, ec);
        Canvas canvas(size, size);
        drawIcon(canvas);
        if (ec || !canvas.writePng((dir / ASSETGEN_ICON_NAME).string())) {
            std::fprintf(stderr, "assetgen: cannot write the %dx%d icon in %s\n", size, size, dir.c_str());
            return 1;
        }
    }
    return 0;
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
        if (!writeFontLicense(out, f)) return 1;
        written.push_back(f.licenseName);
    }
    {
        Canvas icon(256, 256);
        drawIcon(icon);
        if (!icon.writePng((out / kIconName).string())) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", kIconName);
            return 1;
        }
        written.push_back(kIconName);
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
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        bool ok = loadFont(ASSETGEN_ROUNDED_FONT) && writeIcons(argv[2]) == 0;
        unloadFont();
        return ok ? 0 : 1;
    }
    if (argc != 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: assetgen OUTDIR\n       assetgen --preview OUTDIR PACKDIR\n"
                     "       assetgen --table\n       assetgen --icons OUTDIR\n");
        return 2;
    }
    int rc = generate(argv[1]);
    unloadFont();
    return rc;
}
