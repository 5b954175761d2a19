#pragma once

#include <cstdint>
#include <string>

namespace Scripts::Runtime::Firebase
{
    // A writer of one flat JSON object, entries in the order they are added, with no spaces.
    class JsonBuilder
    {
    public:
        JsonBuilder();

        JsonBuilder& AddNumber(const std::string& key, int64_t value);
        JsonBuilder& AddNumber(const std::string& key, int32_t value);
        // Writes nothing for an empty value. Quote, backslash and control characters are
        // escaped, so no value can break out of its string.
        JsonBuilder& AddString(const std::string& key, const std::string& value);
        // Closes the object and gives its text.
        std::string GetString();

    private:
        void CheckAddTrail();
        void AddKey(const std::string& key);

        std::string m_StringBuilder;
        int m_Added = 0;
    };
} // namespace Scripts::Runtime::Firebase
