/*
 * Builds one flat JSON object as text, straight into a single string buffer. The constructor opens
 * the brace, each added field brings its own leading comma if one came before it, and GetString
 * closes the brace in place, so it has to be the last call on a builder. Fields appear in the
 * order they were added, and a repeated key is written again, not replaced.
 */
#include "game/Firebase/JsonBuilder.h"

namespace Scripts::Runtime::Firebase
{
    namespace
    {
        void AppendQuoted(std::string& text, const std::string& value)
        {
            static constexpr char digits[] = "0123456789abcdef";
            text += '"';
            // The unsigned type matters: where char is signed, UTF-8 bytes from 0x80 up would be
            // negative, pass the c < 0x20 test and give a bad index into digits.
            for (const unsigned char c : value)
            {
                switch (c)
                {
                case '"':
                    text += "\\\"";
                    break;
                case '\\':
                    text += "\\\\";
                    break;
                case '\n':
                    text += "\\n";
                    break;
                case '\r':
                    text += "\\r";
                    break;
                case '\t':
                    text += "\\t";
                    break;
                default:
                    if (c < 0x20)
                    {
                        text += "\\u00";
                        text += digits[c >> 4];
                        text += digits[c & 0x0F];
                    }
                    else
                        text += static_cast<char>(c);
                }
            }
            text += '"';
        }
    } // namespace

    JsonBuilder::JsonBuilder()
    {
        m_StringBuilder.reserve(32767);
        m_StringBuilder += '{';
    }

    void JsonBuilder::CheckAddTrail()
    {
        if (m_Added > 0)
            m_StringBuilder += ',';
    }

    void JsonBuilder::AddKey(const std::string& key)
    {
        CheckAddTrail();
        AppendQuoted(m_StringBuilder, key);
        m_StringBuilder += ':';
        ++m_Added;
    }

    JsonBuilder& JsonBuilder::AddNumber(const std::string& key, int64_t value)
    {
        AddKey(key);
        m_StringBuilder += std::to_string(value);
        return *this;
    }

    JsonBuilder& JsonBuilder::AddNumber(const std::string& key, int32_t value)
    {
        return AddNumber(key, static_cast<int64_t>(value));
    }

    JsonBuilder& JsonBuilder::AddString(const std::string& key, const std::string& value)
    {
        // Returning before AddKey leaves m_Added alone, so a skipped field leaves no stray comma.
        if (value.empty())
            return *this;
        AddKey(key);
        AppendQuoted(m_StringBuilder, value);
        return *this;
    }

    std::string JsonBuilder::GetString()
    {
        m_StringBuilder += '}';
        return m_StringBuilder;
    }
} // namespace Scripts::Runtime::Firebase
