/*
 * Checks that disposing twice or moving a scope runs its action once, and that an empty scope can
 * be disposed.
 */
#include "framework/Utils/BatchScope.h"

#include <gtest/gtest.h>

using Korvel::Framework::Core::Utils::BatchScope;

TEST(BatchScope, RunsItsActionOnceWhetherDisposedOrLeft)
{
    int runs = 0;
    {
        BatchScope scope([&] { ++runs; });
        scope.Dispose();
        scope.Dispose();
    }
    EXPECT_EQ(runs, 1);

    {
        BatchScope outer([&] { ++runs; });
        BatchScope moved(std::move(outer));
    }
    // Moving empties outer, so only moved adds a run.
    EXPECT_EQ(runs, 2);

    BatchScope empty;
    empty.Dispose();
}
