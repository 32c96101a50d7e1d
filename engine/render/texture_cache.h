#pragma once
// Textures by file name. A missing or corrupt image gives null, one
// `asset-missing` trace line (once per file name) and a log line.

#include <map>
#include <string>

#include "engine/render/renderer.h"

namespace stage {

class TextureCache {
public:
    static TextureCache& instance();
    static void destroy();

    // Loads the image (PNG, JPEG...) or returns the cached texture; null on failure.
    Texture2D* addImage(const std::string& file);
    Texture2D* textureForKey(const std::string& file) const;
    void removeTextureForKey(const std::string& file);
    // Drops textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // After a context loss: every texture is uploaded again on next use.
    void reloadAllTextures();
    // "TextureCache: N textures, M KiB" plus one line per texture, to the log.
    void dumpCachedTextureInfo() const;
    size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;
    ~TextureCache();
    std::map<std::string, Texture2D*> textures_;  // retained
};

// The largest texture side of the director's renderer (the default bound
// when there is none): images and label texts beyond it are refused.
int largestTextureSide();

// Reports a missing asset once per name: trace `asset-missing` and a log line.
void reportMissingAsset(const std::string& file, const char* why = "not found");
// Forgets which assets were reported (engine reset).
void resetMissingAssets();

}  // namespace stage
