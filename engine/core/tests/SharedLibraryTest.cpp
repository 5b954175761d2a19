#include "engine/core/SharedLibrary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

using Engine::SharedLibrary;
using testing::HasSubstr;

TEST(SharedLibraryTest, ABoundFunctionIsTheLibrarysOwn)
{
    const SharedLibrary math("libm.so.6");
    double (*cosine)(double) = nullptr;
    math.Bind(cosine, "cos");
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.5), std::cos(0.5));
}

TEST(SharedLibraryTest, AMissingLibraryOrFunctionIsNamedInTheError)
{
    try
    {
        const SharedLibrary missing("libzelvan-no-such-library.so.1");
        FAIL() << "a library that is not there was opened";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_THAT(error.what(), HasSubstr("libzelvan-no-such-library.so.1 cannot be loaded: "));
    }

    const SharedLibrary math("libm.so.6");
    double (*cosine)(double) = nullptr;
    try
    {
        math.Bind(cosine, "zelvan_no_such_function");
        FAIL() << "a function that is not there was bound";
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_THAT(error.what(), HasSubstr("libm.so.6 has no function zelvan_no_such_function: "));
    }
    EXPECT_EQ(cosine, nullptr);
}
