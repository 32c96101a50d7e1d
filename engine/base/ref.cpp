#include "engine/base/ref.h"

#include <atomic>
#include <cassert>

namespace stage {

namespace {
std::vector<Ref*>& pool() {
    static std::vector<Ref*> objects;
    return objects;
}
std::atomic<long> g_live{0};
}  // namespace

Ref::Ref() { ++g_live; }
Ref::~Ref() { --g_live; }

long Ref::liveObjects() { return g_live.load(); }

void Ref::release() {
    assert(refCount_ > 0);
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::add(this);
    return this;
}

void AutoreleasePool::add(Ref* obj) { pool().push_back(obj); }

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease more; keep
    // going until the pool is empty.
    while (!pool().empty()) {
        std::vector<Ref*> batch;
        batch.swap(pool());
        for (Ref* r : batch) r->release();
    }
}

std::size_t AutoreleasePool::pending() { return pool().size(); }

}  // namespace stage
