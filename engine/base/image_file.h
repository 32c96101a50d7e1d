#pragma once
// Decoding the game's images (PNG and JPEG; TIFF too, which particle files
// may embed) with their size checked first.
// The size is read from the file's header before a pixel is decoded, so a
// small file that claims a huge picture is refused without allocating it.

#include <optional>
#include <string>

struct SDL_Surface;

namespace stage {

struct ImageHeader {
    enum Format { Png, Jpeg, Tiff } format;
    int width = 0;
    int height = 0;
};

// The format and size a file's first bytes declare; nullopt (with the
// reason in `why`) for anything that is not a PNG, JPEG or TIFF header.
std::optional<ImageHeader> readImageHeader(const std::string& bytes, std::string& why);

// Whether the file is whole as far as can be told without decoding it: a
// header of a known format, and for a PNG every chunk within the file up to
// IEND. "" when it is, else why not.
std::string imageDamage(const std::string& bytes);

// The image as an RGBA32 surface (the caller frees it), or null with the
// reason in `why`: not one of the three formats, wider or taller than `maxSide`
// pixels, or undecodable.
SDL_Surface* decodeImage(const std::string& bytes, int maxSide, std::string& why);

// The same for a file by its full path; "cannot be read" when it cannot.
// Safe on any thread once the image libraries are initialised (see
// Engine::initLibraries), for PNG and JPEG files.
SDL_Surface* decodeImageFile(const std::string& fullPath, int maxSide, std::string& why);

}  // namespace stage
