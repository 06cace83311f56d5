#pragma once
// Intrusive reference counting for every engine object that the scene graph shares.
//
// A new object starts with one reference owned by whoever called `new`. Factories (`create`) adopt it
// (`RefPtr<T>::adopt(new T)`) and hand it to the autorelease pool with `autoreleased`; the pool drops
// it at the end of the current frame, so an object nobody retained by then is destroyed. `RefPtr<T>`
// is the one owning smart pointer; a raw `T*` never owns, and becomes owned only where the code says so
// (`RefPtr(p)`).

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace gk {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Adds one owning reference.
    void retain()
    {
        assert(m_refCount > 0 && "retain on a destroyed object");
        ++m_refCount;
    }
    /// Drops one owning reference; the object is deleted when the last one goes.
    void release();
    /// Hands one reference to the current autorelease pool (released when the frame ends). Returns this.
    Ref* autorelease();

    [[nodiscard]] uint32_t getReferenceCount() const { return m_refCount; }

protected:
    Ref() = default;
    virtual ~Ref();

private:
    uint32_t m_refCount = 1;
};

/// Owning pointer to a reference-counted object: retains on copy and assignment, releases on reset.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    /// Takes a new reference to `p` (retains it). Explicit, so that every place a raw pointer starts
    /// to be owned is written out.
    explicit RefPtr(T* p) : m_ptr(p)
    {
        if (m_ptr) m_ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.m_ptr) {}
    RefPtr(RefPtr&& o) noexcept : m_ptr(std::exchange(o.m_ptr, nullptr)) {}
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get())
    {}
    ~RefPtr()
    {
        if (m_ptr) m_ptr->release();
    }

    RefPtr& operator=(RefPtr o) noexcept
    {
        std::swap(m_ptr, o.m_ptr);
        return *this;
    }

    /// Adopts an existing reference without retaining (for a freshly `new`ed object).
    static RefPtr adopt(T* p)
    {
        RefPtr r;
        r.m_ptr = p;
        return r;
    }

    void reset() { RefPtr().swap(*this); }
    /// Gives up the reference without dropping it: the caller owns it now. Leaves this null.
    [[nodiscard]] T* detach() { return std::exchange(m_ptr, nullptr); }
    void swap(RefPtr& o) noexcept { std::swap(m_ptr, o.m_ptr); }

    [[nodiscard]] T* get() const { return m_ptr; }
    T* operator->() const { return m_ptr; }
    T& operator*() const { return *m_ptr; }
    explicit operator bool() const { return m_ptr != nullptr; }
    bool operator==(const RefPtr& o) const { return m_ptr == o.m_ptr; }
    bool operator==(const T* p) const { return m_ptr == p; }

private:
    T* m_ptr = nullptr;
};

/// Hands the reference `owned` holds to the current autorelease pool and returns the object: how a
/// factory gives out what it built (`RefPtr<T>::adopt(new T)`, then `init`, then this).
template <class T>
T* autoreleased(RefPtr<T>&& owned)
{
    T* object = owned.detach();
    if (object) object->autorelease();
    return object;
}

/// Collects autoreleased objects and releases each once when drained (the director drains at the end
/// of every frame). Pools nest: `push` starts an inner pool, `pop` drains and removes it.
class AutoreleasePool {
public:
    /// The pool `autorelease` adds to now.
    static AutoreleasePool& getCurrent();
    static void push();
    static void pop();

    void add(Ref* object);
    /// Releases every object added since the last drain, in the order they were added.
    void drain();
    [[nodiscard]] bool contains(const Ref* object) const;
    [[nodiscard]] size_t size() const;

    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

private:
    struct Impl;
    Impl* m_impl;
};

}  // namespace gk
