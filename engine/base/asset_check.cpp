/*
 * Reads a file whole and judges it by its ending: images and particle lists go to their own
 * checkers, while fonts and audio are recognised by their first bytes. An empty string means no
 * damage was found. Endings are compared case-sensitively, and an unlisted one only has to be
 * readable and not empty.
 */
#include "engine/base/asset_check.h"

#include <optional>

#include "engine/base/file_utils.h"
#include "engine/base/image_file.h"
#include "engine/scene/particle_system.h"

namespace stage {

namespace {

bool endsWith(const std::string& s, const char* tail) {
    std::string t(tail);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

// The size test comes first, so a file shorter than the offset plus the head simply does not
// match.
bool startsWith(const std::string& bytes, const std::string& head, size_t at = 0) {
    return bytes.size() >= at + head.size() && bytes.compare(at, head.size(), head) == 0;
}

}  // namespace

std::string assetDamage(const std::string& path) {
    std::optional<std::string> bytes = FileUtils::readAll(path);
    if (!bytes) return "cannot be read";
    // Comes before the empty test, so an empty text file passes.
    if (endsWith(path, ".txt")) return {};
    if (bytes->empty()) return "empty";
    if (endsWith(path, ".png") || endsWith(path, ".jpg") || endsWith(path, ".jpeg")) return imageDamage(*bytes);
    if (endsWith(path, ".plist")) {
        std::string why;
        return ParticleConfig::fromPlist(*bytes, &why) ? std::string() : why;
    }
    if (endsWith(path, ".ttf")) {
        // The explicit length 4 is needed: the literal begins with a zero byte and would otherwise
        // become an empty string, which matches every file.
        bool sfnt = startsWith(*bytes, std::string("\0\1\0\0", 4)) || startsWith(*bytes, "true") ||
                    startsWith(*bytes, "OTTO");
        return sfnt ? std::string() : "not a TrueType font";
    }
    if (endsWith(path, ".m4a") || endsWith(path, ".mp4"))
        return startsWith(*bytes, "ftyp", 4) ? std::string() : "not an MPEG-4 audio file";
    if (endsWith(path, ".mp3")) {
        // Looks for the eleven set bits that begin an MPEG audio frame: FF FB passes, FF 1B does
        // not. The casts keep a signed char from turning 0xFF into -1.
        bool frame = bytes->size() >= 2 && static_cast<unsigned char>((*bytes)[0]) == 0xFF &&
                     (static_cast<unsigned char>((*bytes)[1]) & 0xE0) == 0xE0;
        return startsWith(*bytes, "ID3") || frame ? std::string() : "not an MP3 file";
    }
    return {};
}

}  // namespace stage
