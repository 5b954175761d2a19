#pragma once

#include <stdexcept>
#include <string>

namespace Korvel::Framework::Core
{
    // A required argument that is missing. The text is the argument's name field, which
    // Guard fills with a whole sentence.
    class ArgumentNullError : public std::invalid_argument
    {
    public:
        explicit ArgumentNullError(const std::string& paramName)
            : std::invalid_argument(paramName), m_ParamName(paramName)
        {
        }

        const std::string& ParamName() const { return m_ParamName; }

    private:
        std::string m_ParamName;
    };

    // An operation that is not allowed in the object's current state, such as changing a
    // list while it is being walked.
    class InvalidOperationError : public std::logic_error
    {
    public:
        using std::logic_error::logic_error;
    };
} // namespace Korvel::Framework::Core
