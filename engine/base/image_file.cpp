/*
 * Reads the format and pixel size from a file's leading bytes with small parsers, then decodes
 * through SDL_image. readImageHeader picks the parser by signature, and a parser either returns
 * the size or puts the reason in `why`. decodeImage runs the cheap checks first (side limit, byte
 * count, PNG chunks), then decodes, compares the decoded size with the header's and converts to
 * RGBA32. imageDamage makes the header and chunk checks alone.
 */
#include "engine/base/image_file.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/base/file_utils.h"

namespace stage {

namespace {

// Each byte is widened to unsigned before its shift: as a plain int, a byte of 0x80 or more
// shifted by 24 would run into the sign bit.
uint32_t bigEndian32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
int bigEndian16(const unsigned char* p) { return int(p[0]) << 8 | int(p[1]); }

std::optional<ImageHeader> pngHeader(const unsigned char* p, size_t n, std::string& why) {
    // Signature, then the IHDR chunk: length, type, width, height.
    if (n < 24 || bigEndian32(p + 8) != 13 || std::string(reinterpret_cast<const char*>(p + 12), 4) != "IHDR") {
        why = "a PNG without its header";
        return std::nullopt;
    }
    // The signature takes 8 bytes, the chunk's length and type 4 each, so the width lies at 16 and
    // the height at 20. Values above INT_MAX are refused because ImageHeader keeps ints.
    uint32_t w = bigEndian32(p + 16), h = bigEndian32(p + 20);
    if (w == 0 || h == 0 || w > INT_MAX || h > INT_MAX) {
        why = "a PNG of no or impossible size";
        return std::nullopt;
    }
    return ImageHeader{ImageHeader::Png, int(w), int(h)};
}

constexpr const char* kPngCutShort = "a PNG cut short (a chunk runs past the end of the file)";

// Every chunk up to IEND lies within the file. libpng, fed through SDL's
// stream, would otherwise spin through a chunk that claims megabytes the
// file does not have.
bool pngChunksFit(const unsigned char* p, size_t n) {
    size_t at = 8;
    while (at + 12 <= n) {
        uint64_t length = bigEndian32(p + at);
        // A chunk takes 12 bytes besides its data: length, type and checksum. With n = 100 and at
        // = 33 the data may fill at most 55 bytes. The loop condition keeps this subtraction from
        // wrapping.
        if (length > n - at - 12) return false;
        bool end = std::string(reinterpret_cast<const char*>(p + at + 4), 4) == "IEND";
        at += 12 + size_t(length);
        if (end) return true;
    }
    // Running out of bytes before an IEND chunk counts as cut short, even when the chunks seen so
    // far fit.
    return false;
}

std::optional<ImageHeader> jpegHeader(const unsigned char* p, size_t n, std::string& why) {
    // Markers after the start of image, each with its length, up to the
    // first start of frame, which holds the size.
    size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) break;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
            i += 2;
            continue;
        }
        int length = bigEndian16(p + i + 2);
        // The length counts its own two bytes, so anything below 2 is malformed.
        if (length < 2) break;
        // C4, C8 and CC lie inside the start-of-frame range but mark other segments, which hold no
        // size.
        bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (startOfFrame) {
            if (i + 9 > n) break;
            // After the marker (2 bytes), the length (2) and the sample precision (1) comes the
            // height, then the width; hence the 9 bytes asked for above.
            int h = bigEndian16(p + i + 5), w = bigEndian16(p + i + 7);
            if (w == 0 || h == 0) {
                why = "a JPEG of no size";
                return std::nullopt;
            }
            return ImageHeader{ImageHeader::Jpeg, w, h};
        }
        // The length leaves out the marker's two bytes: a segment at 2 with length 16 is followed
        // by the next marker at 20.
        i += 2 + size_t(length);
    }
    why = "a JPEG without its frame header";
    return std::nullopt;
}

std::optional<ImageHeader> tiffHeader(const unsigned char* p, size_t n, std::string& why) {
    // Byte order, 42, the offset of the first directory; in it the width
    // (tag 256) and height (tag 257), each a short or a long.
    bool little = p[0] == 'I';
    // These readers do no bounds check of their own, so a check against n has to come before each
    // call. Reading p[0] above relies on the caller having matched the four signature bytes.
    auto u16 = [&](size_t at) { return little ? uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 : uint32_t(bigEndian16(p + at)); };
    auto u32 = [&](size_t at) {
        return little ? uint32_t(p[at]) | uint32_t(p[at + 1]) << 8 | uint32_t(p[at + 2]) << 16 | uint32_t(p[at + 3]) << 24
                      : bigEndian32(p + at);
    };
    if (n < 8) {
        why = "a TIFF without its header";
        return std::nullopt;
    }
    size_t dir = u32(4);
    if (dir > n || n - dir < 2) {
        why = "a TIFF without its directory";
        return std::nullopt;
    }
    uint32_t entries = u16(dir);
    uint32_t w = 0, h = 0;
    for (uint32_t e = 0; e < entries; ++e) {
        size_t at = dir + 2 + size_t(e) * 12;
        // A directory that runs past the end is read as far as it goes; a size found by then still
        // counts.
        if (at + 12 > n) break;
        uint32_t tag = u16(at), type = u16(at + 2);
        // A short fills the first two bytes of the four-byte value field in either byte order, so
        // both types are read from the same offset. Another type gives 0, which is refused below
        // as no size.
        uint32_t value = type == 3 ? u16(at + 8) : type == 4 ? u32(at + 8) : 0;
        if (tag == 256) w = value;
        if (tag == 257) h = value;
    }
    if (w == 0 || h == 0 || w > INT_MAX || h > INT_MAX) {
        why = "a TIFF without its size";
        return std::nullopt;
    }
    return ImageHeader{ImageHeader::Tiff, int(w), int(h)};
}

}  // namespace

std::optional<ImageHeader> readImageHeader(const std::string& bytes, std::string& why) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (n >= 8 && std::equal(kPng, kPng + 8, p)) return pngHeader(p, n, why);
    if (n >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) return jpegHeader(p, n, why);
    if (n >= 4 && ((p[0] == 'I' && p[1] == 'I' && p[2] == 42 && p[3] == 0) ||
                   (p[0] == 'M' && p[1] == 'M' && p[2] == 0 && p[3] == 42)))
        return tiffHeader(p, n, why);
    why = "not a PNG, JPEG or TIFF image";
    return std::nullopt;
}

std::string imageDamage(const std::string& bytes) {
    std::string why;
    std::optional<ImageHeader> header = readImageHeader(bytes, why);
    if (!header) return why;
    if (header->format == ImageHeader::Png &&
        !pngChunksFit(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
        return kPngCutShort;
    return {};
}

SDL_Surface* decodeImage(const std::string& bytes, int maxSide, std::string& why) {
    std::optional<ImageHeader> header = readImageHeader(bytes, why);
    if (!header) return nullptr;
    if (header->width > maxSide || header->height > maxSide) {
        why = std::to_string(header->width) + " x " + std::to_string(header->height) +
              " pixels, larger than the largest texture (" + std::to_string(maxSide) + ")";
        return nullptr;
    }
    // SDL takes the length as an int, so a larger count would not survive the cast below.
    if (bytes.size() > size_t(INT_MAX)) {
        why = "too large a file";
        return nullptr;
    }
    if (header->format == ImageHeader::Png &&
        !pngChunksFit(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size())) {
        why = kPngCutShort;
        return nullptr;
    }
    // The stream reads straight from `bytes` without copying, so it must be closed before the
    // string goes.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    if (!rw) {
        why = SDL_GetError();
        return nullptr;
    }
    // The decoder of the format the header named, not a guess from the
    // content: the size checked is the size decoded.
    SDL_Surface* loaded = header->format == ImageHeader::Png    ? IMG_LoadPNG_RW(rw)
                          : header->format == ImageHeader::Jpeg ? IMG_LoadJPG_RW(rw)
                                                                : IMG_LoadTIF_RW(rw);
    // The format-specific loaders leave the stream open, whether they succeed or fail, so it is
    // closed here once for both cases.
    SDL_RWclose(rw);
    if (!loaded) {
        why = "cannot be decoded";
        return nullptr;
    }
    if (loaded->w != header->width || loaded->h != header->height) {
        SDL_FreeSurface(loaded);
        why = "decodes to another size than its header says";
        return nullptr;
    }
    // The conversion makes a new surface, so the decoded one is freed whether or not it worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) why = "cannot be converted";
    return rgba;
}

SDL_Surface* decodeImageFile(const std::string& fullPath, int maxSide, std::string& why) {
    std::optional<std::string> bytes = FileUtils::readAll(fullPath);
    if (!bytes) {
        why = "cannot be read";
        return nullptr;
    }
    return decodeImage(*bytes, maxSide, why);
}

}  // namespace stage
