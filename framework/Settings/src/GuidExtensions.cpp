/*
 * Converts guids to 22-character text and back. The text is Base64 with '/' and '+' swapped for
 * '_' and '-' and the padding cut off. Decoding undoes these steps and then encodes the result
 * again, to check that the text is the one spelling that encoding gives for that guid.
 */
#include "framework/Settings/GuidExtensions.h"

#include "engine/crypto/Base64.h"

#include <algorithm>

namespace Korvel::Framework::Settings
{
    ShortGuidLengthError::ShortGuidLengthError(size_t length)
        : std::invalid_argument("A short settings id must be 22 characters long, but this one has " +
                                std::to_string(length) + ". (Parameter 'value')")
    {
    }

    ShortGuidFormatError::ShortGuidFormatError(std::string text, std::string expected)
        : std::runtime_error("The short settings id '" + text + "' does not encode back to itself; expected '" +
                             expected + "'."),
          m_Text(std::move(text)), m_Expected(std::move(expected))
    {
    }

    namespace GuidExtensions
    {
        std::string ToShortGuid(const Guid& guid)
        {
            const auto bytes = guid.ToByteArray();
            std::string text = Engine::Crypto::Base64::Encode(Engine::Crypto::ByteView(bytes.data(), bytes.size()));
            std::replace(text.begin(), text.end(), '/', '_');
            std::replace(text.begin(), text.end(), '+', '-');
            // Sixteen bytes encode to 24 characters of which the last two are "==", so the cut
            // loses no data.
            text.resize(22);
            return text;
        }

        Guid ToGuidFromShort(std::string_view text)
        {
            if (text.size() != 22)
                throw ShortGuidLengthError(text.size());
            std::string standard(text);
            std::replace(standard.begin(), standard.end(), '_', '/');
            std::replace(standard.begin(), standard.end(), '-', '+');
            standard += "==";
            const Engine::Crypto::Bytes decoded = Engine::Crypto::Base64::Decode(standard);
            std::array<uint8_t, 16> bytes{};
            // 24 Base64 characters ending in "==" always decode to 16 bytes.
            std::copy_n(decoded.begin(), std::min<size_t>(decoded.size(), bytes.size()), bytes.begin());
            const Guid guid = Guid::FromByteArray(bytes);
            // 22 characters carry 132 bits and a guid has 128, so the last character has four
            // spare bits and can end only in A, Q, g or w. A text ending in "B" would come back
            // ending in "A" and is refused here, as is one that uses '+' or '/'.
            std::string again = ToShortGuid(guid);
            if (again != text)
                throw ShortGuidFormatError(std::string(text), std::move(again));
            return guid;
        }
    } // namespace GuidExtensions
} // namespace Korvel::Framework::Settings
