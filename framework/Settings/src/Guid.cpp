/*
 * Converts GUIDs between text and the platform's byte layout, creates random ones and hashes them.
 * m_Bytes is held in text order, so parsing and printing walk it straight through, while the byte
 * array functions and the hash go through LayoutOrder.
 */
#include "framework/Settings/Guid.h"

#include "engine/crypto/SecureRandom.h"

#include <stdexcept>

namespace Korvel::Framework::Settings
{
    namespace
    {
        // Positions of the text-order bytes in the platform layout: the first three
        // groups are stored least significant byte first.
        constexpr std::array<size_t, 16> LayoutOrder{3, 2, 1, 0, 5, 4, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15};

        // Accepts both letter cases, so 'f' and 'F' give 15; -1 marks any other character for
        // TryParse to reject.
        int HexValue(char c)
        {
            if (c >= '0' && c <= '9')
                return c - '0';
            if (c >= 'a' && c <= 'f')
                return c - 'a' + 10;
            if (c >= 'A' && c <= 'F')
                return c - 'A' + 10;
            return -1;
        }
    } // namespace

    Guid Guid::FromByteArray(const std::array<uint8_t, 16>& bytes)
    {
        Guid guid;
        // Layout bytes 78 56 34 12 land at positions 3, 2, 1, 0 and so print as 12345678.
        for (size_t i = 0; i < 16; ++i)
            guid.m_Bytes[LayoutOrder[i]] = bytes[i];
        return guid;
    }

    std::array<uint8_t, 16> Guid::ToByteArray() const
    {
        std::array<uint8_t, 16> bytes{};
        // The table only swaps positions within a group, so it is its own inverse and serves both
        // directions.
        for (size_t i = 0; i < 16; ++i)
            bytes[i] = m_Bytes[LayoutOrder[i]];
        return bytes;
    }

    std::optional<Guid> Guid::TryParse(std::string_view text)
    {
        // 32 digits plus 4 dashes. The fixed length keeps text[i + 1] in range and the byte count
        // at 16; each group has an even number of digits, so a pair never straddles a dash.
        if (text.size() != 36)
            return std::nullopt;
        Guid guid;
        size_t byte = 0;
        for (size_t i = 0; i < text.size();)
        {
            if (i == 8 || i == 13 || i == 18 || i == 23)
            {
                if (text[i] != '-')
                    return std::nullopt;
                ++i;
                continue;
            }
            const int high = HexValue(text[i]);
            const int low = HexValue(text[i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            guid.m_Bytes[byte++] = static_cast<uint8_t>(high * 16 + low);
            i += 2;
        }
        return guid;
    }

    Guid Guid::Parse(std::string_view text)
    {
        if (auto guid = TryParse(text))
            return *guid;
        throw std::invalid_argument(
            "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).");
    }

    Guid Guid::NewGuid()
    {
        Guid guid;
        Engine::Crypto::SecureRandom::Fill(guid.m_Bytes);
        // Sets the version 4 and variant bits, leaving the rest random: the 13th digit is always
        // 4, and the 17th is 8, 9, a or b. A byte 8 of 0xFF becomes 0xBF.
        guid.m_Bytes[6] = static_cast<uint8_t>((guid.m_Bytes[6] & 0x0F) | 0x40);
        guid.m_Bytes[8] = static_cast<uint8_t>((guid.m_Bytes[8] & 0x3F) | 0x80);
        return guid;
    }

    std::string Guid::ToString() const
    {
        static constexpr char Digits[] = "0123456789abcdef";
        std::string text;
        text.reserve(36);
        for (size_t i = 0; i < 16; ++i)
        {
            // Dashes before these bytes give the 8-4-4-4-12 grouping. Output is lower case, so
            // text parsed from upper case does not come back identical.
            if (i == 4 || i == 6 || i == 8 || i == 10)
                text += '-';
            text += Digits[m_Bytes[i] >> 4];
            text += Digits[m_Bytes[i] & 0x0F];
        }
        return text;
    }

    int32_t Guid::GetHashCode() const
    {
        const auto bytes = ToByteArray();
        uint32_t hash = 0;
        for (size_t word = 0; word < 4; ++word)
        {
            const size_t at = word * 4;
            // XORs the four 32-bit words of the platform layout. The shifts fix the byte order, so
            // the result does not depend on the host; different GUIDs can share a hash.
            hash ^= static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
                    (static_cast<uint32_t>(bytes[at + 2]) << 16) | (static_cast<uint32_t>(bytes[at + 3]) << 24);
        }
        return static_cast<int32_t>(hash);
    }
} // namespace Korvel::Framework::Settings
