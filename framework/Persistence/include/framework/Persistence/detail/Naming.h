#pragma once

#include <exception>
#include <string>
#include <typeinfo>

namespace Korvel::Framework::Persistence::detail
{
    // The class name without its namespace, a class template as "Name`N" (N arguments).
    std::string ShortClassName(const std::type_info& type);
    // The class name with its namespace, parts joined by ".".
    std::string FullClassName(const std::type_info& type);

    // An error's own description: its type and its message.
    std::string ErrorText(const std::exception& error);
    std::string ErrorText(const std::exception_ptr& error);

    // The message of an error thrown from a catch-all handler.
    inline std::string CurrentErrorText()
    {
        return ErrorText(std::current_exception());
    }
} // namespace Korvel::Framework::Persistence::detail
