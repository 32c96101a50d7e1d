#pragma once
// Pictures decoded ahead of need, on a worker thread.
//
// The game thread names the files that a scene to come will ask for, the
// likeliest first; the worker reads and decodes them with the texture
// cache's own decoder and size limit, and holds the pixels until the cache
// takes them. The cache takes a file's pixels when the game asks it for that
// file, and waits for a decode under way rather than racing it, so what the
// game sees (sizes, pixels, failures) never depends on the worker's timing.
// Nothing here reports anything: a file that fails is reported by the cache
// when, and only if, the game asks for it, as without preloading.
//
// Only PNG and JPEG files are decoded here; anything else (a TIFF, which
// particle files may embed) is left to the cache on the game thread.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Thread;

namespace stage {

class ImagePreloader {
public:
    static ImagePreloader& instance();
    static bool exists();
    // Stops the worker (a decode under way finishes first) and frees
    // whatever it holds.
    static void destroy();

    // Decoded pixels held at most at once; a picture that would not fit is
    // left to the cache on the game thread.
    static constexpr size_t kDefaultBudgetBytes = size_t(32) << 20;
    void setBudget(size_t bytes);

    struct Request {
        std::string path;  // full path, as FileUtils::fullPath gives it
        int maxSide = 0;   // the largest texture side at the time of asking
    };
    // Decodes these files, in this order. What is held or under way and
    // listed again stays; what is not listed any more is dropped.
    void want(const std::vector<Request>& requests);

    struct Image {
        SDL_Surface* rgba = nullptr;  // the taker's to free; null on failure
        std::string why;              // why the file failed
    };
    // The file's pixels or its failure, waiting for its decode if that is
    // under way; nullopt when it was not decoded here at that size (a file
    // still waiting its turn is taken off the list: the caller is quicker).
    std::optional<Image> take(const std::string& path, int maxSide);

    // For tests: the decodes held, and their pixels in bytes.
    size_t heldCount() const;
    size_t heldBytes() const;
    // For tests: blocks until the worker has nothing left to do.
    void waitIdle();

private:
    struct Held {
        int maxSide = 0;
        Image image;
        size_t bytes = 0;
    };

    ImagePreloader() = default;
    ~ImagePreloader();
    static int runWorker(void* self);
    void run();
    // Frees a held decode; the lock is held.
    void drop(std::map<std::string, Held>::iterator it);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    // An SDL thread: SDL frees what it keeps for the thread (the text of
    // its last error, set when a file fails to decode) when it ends.
    SDL_Thread* worker_ = nullptr;
    std::deque<Request> queue_;
    std::set<std::string> wanted_;
    std::map<std::string, Held> held_;
    std::string busy_;  // the path being decoded, if any
    size_t heldBytes_ = 0;
    size_t budget_ = kDefaultBudgetBytes;
    bool stop_ = false;
};

}  // namespace stage
