#pragma once

#include "framework/Mapping/Boxed.h"

#include <exception>
#include <stdexcept>
#include <string>

namespace Korvel::Framework::Core::Helpers
{
    // A value that could not be written into (or read out of) a record's member.
    class PropertyMappingException : public std::runtime_error
    {
    public:
        // `inner` is the failure behind it (usually std::current_exception()).
        PropertyMappingException(const std::string& type, const std::string& name, const Boxed& value,
                                 std::exception_ptr inner);

        const std::exception_ptr& InnerException() const { return m_Inner; }

    private:
        std::exception_ptr m_Inner;
    };
} // namespace Korvel::Framework::Core::Helpers
