#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Korvel::Framework::Persistence
{
    // A value that is not of the type asked for.
    class InvalidCastError : public std::bad_cast
    {
    public:
        explicit InvalidCastError(std::string message) : m_Message(std::move(message)) {}
        const char* what() const noexcept override { return m_Message.c_str(); }

    private:
        std::string m_Message;
    };

    // A value that is needed but absent.
    class NullReferenceError : public std::logic_error
    {
    public:
        using std::logic_error::logic_error;
    };

    // A simple type that has no text conversion (an enumeration without member names).
    class NotSupportedConversionError : public std::logic_error
    {
    public:
        using std::logic_error::logic_error;
    };
} // namespace Korvel::Framework::Persistence
