/*
 * Two exception types for arguments a battle operation cannot handle, each composing its full
 * what() text on construction and keeping the parts for separate reading.
 */
#pragma once

#include <stdexcept>
#include <string>

namespace Scripts::Runtime::Battle
{
    // A value outside the cases an operation handles; ParamName names the argument and
    // ActualValue what it held.
    class ArgumentOutOfRangeError : public std::out_of_range
    {
    public:
        // An empty actualValue drops the last sentence. With "side", "7" and "Bad." the text is
        // "Bad. (Parameter 'side') Actual value was 7."
        ArgumentOutOfRangeError(const std::string& paramName, const std::string& actualValue,
                                const std::string& message)
            : std::out_of_range(message + " (Parameter '" + paramName + "')" +
                                (actualValue.empty() ? "" : " Actual value was " + actualValue + ".")),
              m_ParamName(paramName), m_ActualValue(actualValue), m_Message(message)
        {
        }

        const std::string& ParamName() const { return m_ParamName; }
        const std::string& ActualValue() const { return m_ActualValue; }
        // Only the text passed in; what() has the parameter and value added.
        const std::string& Message() const { return m_Message; }

    private:
        std::string m_ParamName;
        std::string m_ActualValue;
        std::string m_Message;
    };

    // An enum value no case of a switch names.
    class InvalidEnumArgumentError : public std::invalid_argument
    {
    public:
        // Takes the enum as its number, so a scoped enum must be cast by the caller. The base text
        // uses the parameters because the members are not yet built.
        InvalidEnumArgumentError(const std::string& paramName, int value)
            : std::invalid_argument("The value of argument '" + paramName + "' (" + std::to_string(value) +
                                    ") is invalid for Enum type."),
              m_ParamName(paramName), m_Value(value)
        {
        }

        const std::string& ParamName() const { return m_ParamName; }
        int Value() const { return m_Value; }

    private:
        std::string m_ParamName;
        int m_Value;
    };
} // namespace Scripts::Runtime::Battle
