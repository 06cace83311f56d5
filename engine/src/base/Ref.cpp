#include "engine/base/Ref.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace gk {

Ref::~Ref() = default;

void Ref::release()
{
    assert(m_refCount > 0 && "release on a destroyed object");
    if (--m_refCount == 0) delete this;
}

Ref* Ref::autorelease()
{
    AutoreleasePool::getCurrent().add(this);
    return this;
}

struct AutoreleasePool::Impl {
    std::vector<Ref*> objects;
    std::vector<Ref*> draining;  // swapped in during drain so that releases may autorelease again
};

namespace {
std::vector<std::unique_ptr<AutoreleasePool>>& poolStack()
{
    static std::vector<std::unique_ptr<AutoreleasePool>> stack;
    return stack;
}
}  // namespace

AutoreleasePool::AutoreleasePool() : m_impl(new Impl)
{
    m_impl->objects.reserve(256);
    m_impl->draining.reserve(256);
}

AutoreleasePool::~AutoreleasePool()
{
    drain();
    delete m_impl;
}

AutoreleasePool& AutoreleasePool::getCurrent()
{
    auto& stack = poolStack();
    if (stack.empty()) stack.push_back(std::make_unique<AutoreleasePool>());
    return *stack.back();
}

void AutoreleasePool::push()
{
    getCurrent();  // make sure the outermost pool exists
    poolStack().push_back(std::make_unique<AutoreleasePool>());
}

void AutoreleasePool::pop()
{
    auto& stack = poolStack();
    assert(stack.size() > 1 && "the outermost autorelease pool cannot be popped");
    if (stack.size() > 1) stack.pop_back();
}

void AutoreleasePool::add(Ref* object) { m_impl->objects.push_back(object); }

void AutoreleasePool::drain()
{
    // Releasing may destroy objects whose destructors autorelease others; those land in `objects`
    // again and are released by the next round.
    while (!m_impl->objects.empty()) {
        m_impl->draining.swap(m_impl->objects);
        for (Ref* object : m_impl->draining) object->release();
        m_impl->draining.clear();
    }
}

bool AutoreleasePool::contains(const Ref* object) const
{
    return std::find(m_impl->objects.begin(), m_impl->objects.end(), object) != m_impl->objects.end();
}

size_t AutoreleasePool::size() const { return m_impl->objects.size(); }

}  // namespace gk
