#pragma once
// Included first in every test of the web build. GoogleTest has no death tests there (no fork), and the
// web build is always a release build, where EXPECT_DEBUG_DEATH only runs its statement: so it does so
// here too, and a test of misuse checks the release behaviour that follows it.

#include <gtest/gtest.h>

#if !GTEST_HAS_DEATH_TEST && !defined(EXPECT_DEBUG_DEATH)
#define EXPECT_DEBUG_DEATH(statement, regex)                                                                           \
    do {                                                                                                               \
        statement;                                                                                                     \
    } while (false)
#define ASSERT_DEBUG_DEATH(statement, regex) EXPECT_DEBUG_DEATH(statement, regex)
#endif
