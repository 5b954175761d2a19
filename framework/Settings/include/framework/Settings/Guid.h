#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Korvel::Framework::Settings
{
    // A 128-bit id as the platform's GUID type knows it. The bytes are kept in the order the
    // text form reads ("00112233-4455-..." starts with 0x00); ToByteArray gives the platform
    // layout, whose first three groups are little-endian.
    class Guid
    {
    public:
        constexpr Guid() = default;

        static const Guid Empty;

        // From the 16 bytes in the platform layout (the inverse of ToByteArray).
        static Guid FromByteArray(const std::array<uint8_t, 16>& bytes);
        // "00112233-4455-6677-8899-aabbccddeeff" (either letter case); nothing otherwise.
        static std::optional<Guid> TryParse(std::string_view text);
        // As TryParse; std::invalid_argument for any other text.
        static Guid Parse(std::string_view text);
        // A random (version 4) id from the system's strong generator.
        static Guid NewGuid();

        std::array<uint8_t, 16> ToByteArray() const;
        // The hyphenated 36-character lower-case form.
        std::string ToString() const;
        bool IsEmpty() const { return *this == Empty; }
        // The platform's hash: the four 32-bit words of the layout, exclusive-or'ed.
        int32_t GetHashCode() const;

        friend constexpr bool operator==(const Guid&, const Guid&) = default;
        friend constexpr auto operator<=>(const Guid&, const Guid&) = default;

    private:
        std::array<uint8_t, 16> m_Bytes{};
    };

    inline constexpr Guid Guid::Empty{};
} // namespace Korvel::Framework::Settings

template <> struct std::hash<Korvel::Framework::Settings::Guid>
{
    size_t operator()(const Korvel::Framework::Settings::Guid& guid) const noexcept
    {
        return static_cast<size_t>(static_cast<uint32_t>(guid.GetHashCode()));
    }
};
