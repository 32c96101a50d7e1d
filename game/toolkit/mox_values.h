#pragma once
// The toolkit's small value classes: reference-counted strings and arrays,
// frame animations of whole image files, and the texture-cache controls.

#include <cstdarg>
#include <string>
#include <vector>

#include "engine/actions/animate.h"
#include "engine/base/ref.h"

// A reference-counted string object.
class MoxString : public stage::Ref {
public:
    // A new autoreleased string, formatted printf-style.
    static MoxString* stringWithFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
    // A new autoreleased string holding a copy of text.
    static MoxString* string(const std::string& text);

    // The characters, valid while the object lives and is not changed.
    const char* fetchstring() const { return text_.c_str(); }
    void applystring(const std::string& text) { text_ = text; }

    bool init() { return true; }

private:
    std::string text_;
};

// A reference-counted array of objects; it retains what it holds.
class MoxArray : public stage::Ref {
public:
    // A new autoreleased array of the arguments in order, up to the first
    // null (the list must end with one).
    static MoxArray* setObjects(stage::Ref* first, ...);
    static MoxArray* create();

    // Appends (and retains) the object.
    void setObject(stage::Ref* object);
    unsigned int fetchObjectCount() const { return static_cast<unsigned int>(objects_.size()); }
    // The element at index; an index out of range is a logged failed
    // assertion and gives null.
    stage::Ref* fetchObject(unsigned int index) const;

    bool init() { return true; }

private:
    std::vector<stage::RefPtr<stage::Ref>> objects_;
};

class MoxFrameAnimation {
public:
    // An animate action showing the image files named by the MoxString
    // elements of names one after another, each for delay seconds; it lasts
    // delay times the number of frames and leaves the last frame showing.
    // Elements that are not strings are skipped with a logged failed
    // assertion.
    static stage::Animate* applyFrame(float delay, MoxArray* names);
};

class MoxMemoryManagement {
public:
    // Empties the texture cache.
    static void releaseAllImageCatch();
    // Drops the textures nothing but the cache holds.
    static void releaseUnusedImageCatch();
    static void releaseImageCatchForName(const std::string& file);
    // A summary of the cached textures, to the log.
    static void fetchImageCatchMemory();
};
