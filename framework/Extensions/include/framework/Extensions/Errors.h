#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace Korvel::Framework::Core::Extensions
{
    // The use of a missing object where the operation has no null case.
    class NullReferenceError : public std::logic_error
    {
    public:
        NullReferenceError() : std::logic_error("Object reference not set to an instance of an object.") {}
    };

    // A missing argument that the operation refuses.
    class ArgumentNullError : public std::invalid_argument
    {
    public:
        explicit ArgumentNullError(const std::string& parameter)
            : std::invalid_argument("Value cannot be null. (Parameter '" + parameter + "')")
        {
        }
    };

    class ArgumentOutOfRangeError : public std::invalid_argument
    {
    public:
        explicit ArgumentOutOfRangeError(const std::string& parameter)
            : std::invalid_argument("Specified argument was out of the range of valid values. (Parameter '" +
                                    parameter + "')")
        {
        }
    };

    class IndexOutOfRangeError : public std::out_of_range
    {
    public:
        IndexOutOfRangeError() : std::out_of_range("Index was outside the bounds of the array.") {}
    };

    namespace detail
    {
        // Whether a callback argument is missing: a null function pointer, an empty
        // std::function or a literal nullptr. Lambdas are never missing.
        template <typename F> bool IsMissing(const F& callback)
        {
            if constexpr (std::is_same_v<F, std::nullptr_t>)
                return true;
            else if constexpr (std::is_pointer_v<F> || std::is_member_pointer_v<F>)
                return callback == nullptr;
            else if constexpr (requires { callback == nullptr; })
                return callback == nullptr;
            else
                return false;
        }
    } // namespace detail
} // namespace Korvel::Framework::Core::Extensions

namespace Korvel::Framework::Core::Extensions
{
    // A composite format that cannot be read, or a placeholder without an argument.
    class FormatError : public std::invalid_argument
    {
    public:
        using std::invalid_argument::invalid_argument;
    };
} // namespace Korvel::Framework::Core::Extensions
