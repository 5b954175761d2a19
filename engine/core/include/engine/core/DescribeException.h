#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace Engine
{
    // The text to log or show for a caught failure: what() of a std::exception,
    // "unknown error" for anything else, "no error" for an empty pointer.
    std::string DescribeException(const std::exception_ptr& error);

    // The dynamic type of a std::exception, for callers that name it beside the text;
    // null for anything else and for an empty pointer.
    const std::type_info* ExceptionType(const std::exception_ptr& error);
} // namespace Engine
