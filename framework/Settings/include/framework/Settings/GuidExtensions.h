#pragma once

#include "framework/Settings/Guid.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace Korvel::Framework::Settings
{
    // A short id of the wrong length. ParamName() is "value".
    class ShortGuidLengthError : public std::invalid_argument
    {
    public:
        explicit ShortGuidLengthError(size_t length);
        const std::string& ParamName() const { return m_ParamName; }

    private:
        std::string m_ParamName = "value";
    };

    // A 22-character short id that does not encode back to itself (stray low bits in the
    // last character, or characters of the standard alphabet in place of "-" and "_").
    // Text that is not Base64 at all raises the Base64 decoder's own error instead.
    class ShortGuidFormatError : public std::runtime_error
    {
    public:
        ShortGuidFormatError(std::string text, std::string expected);
        const std::string& Text() const { return m_Text; }
        const std::string& Expected() const { return m_Expected; }

    private:
        std::string m_Text;
        std::string m_Expected;
    };

    // The 22-character short form of a GUID that settings records and references store:
    // the platform-layout bytes in URL-safe Base64 without the "==" padding.
    namespace GuidExtensions
    {
        std::string ToShortGuid(const Guid& guid);
        // Exactly one text is accepted per GUID: the one ToShortGuid gives.
        Guid ToGuidFromShort(std::string_view text);
    } // namespace GuidExtensions
} // namespace Korvel::Framework::Settings
