#pragma once
// Reference counting. Every engine object starts with one reference owned by
// its creator; autorelease() hands that reference to the pool, which drops it
// at the end of the frame. A parent retains its children, a running action
// is retained by the action manager, and so on.

#include <cstddef>
#include <utility>
#include <vector>

namespace stage {

class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++refCount_; }
    void release();
    Ref* autorelease();
    int refCount() const { return refCount_; }

    // Number of engine objects alive right now; tests use it to find leaks.
    static long liveObjects();

private:
    int refCount_ = 1;
};

// The pool of objects whose creator's reference is dropped at frame end.
class AutoreleasePool {
public:
    static void add(Ref* obj);
    // Releases everything added so far, including objects added while draining.
    static void drain();
    static std::size_t pending();
};

// The tag of RefPtr's adopting constructor.
struct AdoptRef {};
inline constexpr AdoptRef adoptRef{};

// An owning handle on an engine object: it holds one reference, and drops it
// when it goes.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit on purpose
    // Takes over a reference the caller owns (a new object's first one)
    // instead of adding one.
    RefPtr(T* p, AdoptRef) : p_(p) {}
    RefPtr(const RefPtr& o) : p_(o.p_) { if (p_) p_->retain(); }
    RefPtr(RefPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) noexcept { std::swap(p_, o.p_); return *this; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(const RefPtr& o) const { return p_ == o.p_; }
    bool operator==(const T* o) const { return p_ == o; }
    void reset() { if (p_) p_->release(); p_ = nullptr; }
    // Hands the held reference to the autorelease pool, which drops it at
    // the end of the frame, and returns the object; the handle is empty.
    T* handToPool() {
        T* p = std::exchange(p_, nullptr);
        if (p) p->autorelease();
        return p;
    }

private:
    T* p_ = nullptr;
};

// A new object in a handle that holds its first reference.
template <class T, class... Args>
RefPtr<T> make(Args&&... args) {
    return RefPtr<T>(new T(std::forward<Args>(args)...), adoptRef);
}

// Creates an autoreleased object: new T(args), init(), autorelease; null when
// init() fails.
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    RefPtr<T> obj = make<T>(std::forward<Args>(args)...);
    if (!obj->init()) return nullptr;
    return obj.handToPool();
}

}  // namespace stage
