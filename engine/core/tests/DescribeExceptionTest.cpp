/*
 * Checks the text and the type reported for a captured exception. Each table row holds an
 * exception pointer, the expected message and the expected type, which is null when the error does
 * not derive from std::exception or when there is none.
 */
#include "engine/core/DescribeException.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace
{
    struct NotAStdException
    {
    };

    // Throws and catches the value at once, because std::current_exception only yields a pointer
    // while an exception is being handled.
    template <typename E> std::exception_ptr Thrown(E error)
    {
        try
        {
            throw error;
        }
        catch (...)
        {
            return std::current_exception();
        }
    }
} // namespace

TEST(DescribeException, GivesTheMessageOfAStdExceptionAndAFixedTextForAnythingElse)
{
    struct Case
    {
        const char* name;
        std::exception_ptr error;
        const char* text;
        const std::type_info* type;
    };
    const Case cases[] = {
        {"a std::exception subclass", Thrown(std::invalid_argument("bad count")), "bad count",
         &typeid(std::invalid_argument)},
        {"not a std::exception", Thrown(NotAStdException{}), "unknown error", nullptr},
        {"a thrown int", Thrown(7), "unknown error", nullptr},
        {"no exception at all", nullptr, "no error", nullptr},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Engine::DescribeException(c.error), c.text) << c.name;
        const std::type_info* type = Engine::ExceptionType(c.error);
        // Compares only whether both are null, and stops the test on a mismatch so that the
        // comparison below cannot dereference a null expected type.
        ASSERT_EQ(type == nullptr, c.type == nullptr) << c.name;
        if (type != nullptr)
        {
            EXPECT_EQ(*type, *c.type) << c.name;
        }
    }
}
