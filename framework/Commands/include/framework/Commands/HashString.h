#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Korvel
{
    // A text with its deterministic hash worked out once; the key of a command category. Two
    // keys are equal when their hashes are: the texts are not compared.
    class HashString
    {
    public:
        // The empty text.
        HashString();
        explicit HashString(std::string stringValue);

        // The hash of the text's UTF-16 code units, the same on every run and every device.
        static int32_t GetDeterministicHashCode(std::string_view text);

        const std::string& StringValue() const { return m_StringValue; }
        int32_t Hash() const { return m_Hash; }
        int32_t GetHashCode() const { return m_Hash; }
        const std::string& ToString() const { return m_StringValue; }

        friend bool operator==(const HashString& a, const HashString& b) { return a.m_Hash == b.m_Hash; }

        struct Hasher
        {
            size_t operator()(const HashString& key) const { return static_cast<size_t>(key.m_Hash); }
        };

    private:
        std::string m_StringValue;
        int32_t m_Hash;
    };
} // namespace Korvel
