/*
 * Checks the lifetime rules of counted objects: manual retain and release, the autorelease pool,
 * and the owning pointer. Objects that add to a counter in their destructor make each deletion
 * visible, so the tests can tell exactly when it happens.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/base/Ref.h"

namespace {

struct Counted : gk::Ref {
    explicit Counted(int* deaths) : deaths(deaths) {}
    ~Counted() override { ++*deaths; }
    int* deaths;
};

TEST(Ref, AnAutoreleasedObjectNobodyRetainedDiesWhenThePoolDrains)
{
    int deaths = 0;
    auto* kept = new Counted(&deaths);
    auto* dropped = new Counted(&deaths);
    kept->autorelease();
    dropped->autorelease();
    // The count goes from 1 to 2 here and the drain takes back one, leaving 1. The other object
    // goes from 1 to 0 and dies in the drain.
    kept->retain();
    gk::AutoreleasePool::getCurrent().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    kept->release();
    EXPECT_EQ(deaths, 2);
}

// A raw pointer becomes owned only where the code says so (`RefPtr(p)`, `RefPtr<T>::adopt`).
static_assert(!std::is_convertible_v<Counted*, gk::RefPtr<Counted>>);
static_assert(std::is_constructible_v<gk::RefPtr<Counted>, Counted*>);

TEST(Ref, RefPtrRetainsOnCopyAndReleasesOnReset)
{
    int deaths = 0;
    // adopt takes over the reference that `new` created and adds none, so one copy makes the count
    // 2 and not 3.
    auto owner = gk::RefPtr<Counted>::adopt(new Counted(&deaths));
    {
        gk::RefPtr<Counted> copy = owner;
        EXPECT_EQ(owner->getReferenceCount(), 2u);
    }
    EXPECT_EQ(owner->getReferenceCount(), 1u);
    owner.reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Ref, ADestructorThatAutoreleasesDuringADrainIsDrainedToo)
{
    int deaths = 0;
    struct Holder : gk::Ref {
        explicit Holder(gk::Ref* inner) : inner(inner) {}
        // Hands the inner object's only reference to the pool while the pool is draining. The
        // drain must also handle entries added while it runs, or `inner` would outlive it.
        ~Holder() override { inner->autorelease(); }
        gk::Ref* inner;
    };
    auto* inner = new Counted(&deaths);
    (new Holder(inner))->autorelease();
    gk::AutoreleasePool::getCurrent().drain();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(gk::AutoreleasePool::getCurrent().size(), 0u);
}

}  // namespace
