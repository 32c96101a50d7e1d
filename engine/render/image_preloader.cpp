/*
 * Decodes pictures on one worker thread and hands the pixels over by path. A path moves from
 * queue_ through busy_ into held_, and leaves when take() claims it or a new want() no longer
 * lists it. mutex_ guards all of that state, and the worker lets go of it while it reads and
 * decodes a file. changed_ serves both the worker waiting for work and callers waiting for a
 * decode, so each wait tests its own condition.
 */
#include "engine/render/image_preloader.h"

#include <SDL2/SDL.h>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <algorithm>

#include "engine/base/file_utils.h"
#include "engine/base/image_file.h"

namespace stage {

namespace {
ImagePreloader* g_preloader = nullptr;
}

ImagePreloader& ImagePreloader::instance() {
    if (!g_preloader) g_preloader = new ImagePreloader();
    return *g_preloader;
}

bool ImagePreloader::exists() { return g_preloader != nullptr; }

void ImagePreloader::destroy() {
    delete g_preloader;
    g_preloader = nullptr;
}

// stop_ is set under the lock so that the worker cannot miss it between testing its condition and
// going to sleep. The join comes before the surfaces are freed, because until then the worker may
// still use held_.
ImagePreloader::~ImagePreloader() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (worker_) SDL_WaitThread(worker_, nullptr);
    for (auto& [path, held] : held_)
        if (held.image.rgba) SDL_FreeSurface(held.image.rgba);
}

void ImagePreloader::setBudget(size_t bytes) {
    std::lock_guard<std::mutex> lock(mutex_);
    budget_ = bytes;
}

void ImagePreloader::drop(std::map<std::string, Held>::iterator it) {
    if (it->second.image.rgba) SDL_FreeSurface(it->second.image.rgba);
    heldBytes_ -= it->second.bytes;
    held_.erase(it);
}

void ImagePreloader::want(const std::vector<Request>& requests) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wanted_.clear();
        queue_.clear();
        for (const Request& r : requests) {
            if (r.path.empty() || !wanted_.insert(r.path).second) continue;
            auto it = held_.find(r.path);
            if (it != held_.end() && it->second.maxSide == r.maxSide) continue;
            if (it != held_.end()) drop(it);
            // A path being decoded is not queued again, even when now asked for at another size:
            // take() compares the sizes and turns the old decode down.
            if (r.path != busy_) queue_.push_back(r);
        }
        for (auto it = held_.begin(); it != held_.end();) {
            // drop() erases the entry and so invalidates its iterator; the next one has to be
            // fetched first.
            auto next = std::next(it);
            if (!wanted_.count(it->first)) drop(it);
            it = next;
        }
        if (queue_.empty() || stop_) return;
        if (!worker_) worker_ = SDL_CreateThread(&ImagePreloader::runWorker, "image preloader", this);
        // Without a worker nothing is held, and the cache decodes it all.
        if (!worker_) {
            // The empty queue also keeps waitIdle() from waiting for a worker that does not exist.
            queue_.clear();
            wanted_.clear();
            return;
        }
    }
    changed_.notify_all();
}

std::optional<ImagePreloader::Image> ImagePreloader::take(const std::string& path, int maxSide) {
    std::unique_lock<std::mutex> lock(mutex_);
    auto queued = std::find_if(queue_.begin(), queue_.end(), [&](const Request& r) { return r.path == path; });
    if (queued != queue_.end()) {
        queue_.erase(queued);
        wanted_.erase(path);
        return std::nullopt;
    }
    // The worker clears busy_ and stores its result under one hold of the lock, so a missing entry
    // after this wait means that it kept nothing for the path.
    changed_.wait(lock, [&] { return busy_ != path; });
    auto it = held_.find(path);
    if (it == held_.end()) return std::nullopt;
    Held held = std::move(it->second);
    heldBytes_ -= held.bytes;
    held_.erase(it);
    wanted_.erase(path);
    if (held.maxSide != maxSide) {
        if (held.image.rgba) SDL_FreeSurface(held.image.rgba);
        return std::nullopt;
    }
    // A failed decode is returned as well, with null pixels and its reason; nullopt is kept for
    // "not decoded here".
    return held.image;
}

size_t ImagePreloader::heldCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return held_.size();
}

size_t ImagePreloader::heldBytes() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return heldBytes_;
}

void ImagePreloader::waitIdle() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && busy_.empty(); });
}

int ImagePreloader::runWorker(void* self) {
    static_cast<ImagePreloader*>(self)->run();
    return 0;
}

void ImagePreloader::run() {
#ifdef __linux__
    // Work for later: the frame under way goes first (on Linux the nice
    // value is the thread's own). The game thread waits only for a picture
    // being decoded, and leaves its core to the worker while it does; one
    // still waiting its turn the cache decodes itself.
    setpriority(PRIO_PROCESS, id_t(syscall(SYS_gettid)), 10);
#endif
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Request request = std::move(queue_.front());
        queue_.pop_front();
        busy_ = request.path;
        // A budget lowered below what is held gives no room instead of wrapping round. With 32 MiB
        // allowed and 30 MiB held, 2 MiB remain: a 1024x512 picture (4 bytes a pixel) just fits, a
        // 1024x1024 one does not.
        const size_t room = budget_ > heldBytes_ ? budget_ - heldBytes_ : 0;
        lock.unlock();

        // The cache's own steps and reasons (decodeImageFile), with the
        // header read first: a TIFF, or a picture the budget has no room
        // for, is left to the game thread.
        Held held;
        held.maxSide = request.maxSide;
        bool keep = true;
        if (std::optional<std::string> bytes = FileUtils::readAll(request.path)) {
            std::string why;
            std::optional<ImageHeader> header = readImageHeader(*bytes, why);
            if (header && header->format == ImageHeader::Tiff) {
                keep = false;
            } else if (header && header->width <= request.maxSide && header->height <= request.maxSide &&
                       size_t(header->width) * size_t(header->height) * 4 > room) {
                keep = false;
            } else {
                held.image.rgba = decodeImage(*bytes, request.maxSide, held.image.why);
                if (held.image.rgba) held.bytes = size_t(held.image.rgba->pitch) * size_t(held.image.rgba->h);
            }
        } else {
            held.image.why = "cannot be read";
        }

        lock.lock();
        busy_.clear();
        // The list may have changed while the lock was released, so a decode that want() no longer
        // names is freed here rather than held.
        if (keep && !stop_ && wanted_.count(request.path)) {
            heldBytes_ += held.bytes;
            held_[request.path] = std::move(held);
        } else if (held.image.rgba) {
            SDL_FreeSurface(held.image.rgba);
        }
        changed_.notify_all();
    }
}

}  // namespace stage
