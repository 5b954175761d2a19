/*
 * Turns saved entries into the text a cloud record carries and back, and parses the record's own
 * JSON. On the way out WriteBody packs the entries into bytes, and WriteBlob compresses them and
 * puts a version in front. ReadBlob drops that prefix, inflates the rest and hands it to ReadBody,
 * which has to take the fields in the order WriteBody laid them down. Reversal and hashing work on
 * 16-bit units instead of bytes, so the two text converters decide what gets hashed. Damaged
 * records and blobs end in an exception, while a blob with no payload gives an empty optional.
 */
#include "game/Firebase/CloudRecord.h"

#include "engine/core/MathCs.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Md5.h"
#include "engine/reflect/FieldJson.h"
#include "game/Firebase/ZipHelper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Scripts::Runtime::Firebase
{
    namespace
    {
        using Json = nlohmann::json;

        // Returned rather than thrown, so that the throw stands visibly at the place that rejects
        // the value.
        std::runtime_error WrongType(const char* key, const char* type)
        {
            return std::runtime_error(std::string("a cloud record's \"") + key + "\" is not " + type);
        }

        std::runtime_error OutOfRange(const char* key)
        {
            return std::runtime_error(std::string("a cloud record's \"") + key + "\" is out of range");
        }

        // A missing or null key leaves the target untouched, so the default already in it stands.
        void ReadNumber(const Json& json, const char* key, int64_t& into)
        {
            const auto found = json.find(key);
            if (found == json.end() || found->is_null())
                return;
            // A counter out of range is a damaged record, not one to win every comparison with.
            constexpr double limit = 9223372036854775808.0; // 2^63
            // This test has to come before is_number_integer, which is true for unsigned numbers
            // as well. The JSON library stores non-negative integers as unsigned, so a value above
            // the signed maximum would otherwise be converted without the range check.
            if (found->is_number_unsigned())
            {
                const uint64_t value = found->get<uint64_t>();
                if (value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    throw OutOfRange(key);
                into = static_cast<int64_t>(value);
            }
            else if (found->is_number_integer())
                into = found->get<int64_t>();
            else if (found->is_number_float())
            {
                const double value = found->get<double>();
                // Written as a negated range so that NaN, which fails both comparisons, is
                // rejected too. The upper bound is exclusive because the largest int64 has no
                // exact double: 2^63 itself is already one too many.
                if (!(value >= -limit && value < limit))
                    throw OutOfRange(key);
                into = Engine::MathCs::SaturatingCast<int64_t>(value);
            }
            else
                throw WrongType(key, "a number");
        }

        void ReadText(const Json& json, const char* key, std::string& into)
        {
            const auto found = json.find(key);
            if (found == json.end() || found->is_null())
                return;
            if (!found->is_string())
                throw WrongType(key, "a text");
            into = found->get<std::string>();
        }

        void ReadFlag(const Json& json, const char* key, bool& into)
        {
            const auto found = json.find(key);
            if (found == json.end() || found->is_null())
                return;
            // Flags may be stored as true and false or as numbers: 1 and 0.5 read as true, 0 as
            // false. A text such as "true" is refused.
            if (found->is_boolean())
                into = found->get<bool>();
            else if (found->is_number())
                into = found->get<double>() != 0;
            else
                throw WrongType(key, "a flag");
        }

        // UTF-8 to 16-bit units; bytes that are not UTF-8 become U+FFFD.
        std::u16string ToUtf16(const std::string& text)
        {
            std::u16string units;
            size_t i = 0;
            while (i < text.size())
            {
                const unsigned char lead = static_cast<unsigned char>(text[i]);
                // The replacement character stays in place unless a lead byte pattern matches; the
                // pattern also sets how many bytes the character takes and keeps the payload bits
                // of the lead.
                uint32_t code = 0xFFFD;
                size_t length = 1;
                if (lead < 0x80)
                    code = lead;
                else if ((lead >> 5) == 0x6)
                    length = 2, code = lead & 0x1F;
                else if ((lead >> 4) == 0xE)
                    length = 3, code = lead & 0x0F;
                else if ((lead >> 3) == 0x1E)
                    length = 4, code = lead & 0x07;
                // A byte of 0x80 or more that matched no lead pattern still has length 1 and is
                // invalid here, for example a continuation byte 0xA9 standing alone.
                bool valid = lead < 0x80 || length > 1;
                if (length > 1)
                {
                    // Checked before the loop, which reads up to length - 1 bytes past the lead
                    // and would run off the end of a text cut inside a character.
                    if (i + length > text.size())
                        valid = false;
                    for (size_t k = 1; valid && k < length; ++k)
                    {
                        const unsigned char next = static_cast<unsigned char>(text[i + k]);
                        if ((next >> 6) != 0x2)
                            valid = false;
                        else
                            code = (code << 6) | (next & 0x3F);
                    }
                }
                // Only one byte is skipped after a bad sequence, so a good character right behind
                // it is still found. The bytes C3 41 give U+FFFD and then "A".
                if (!valid)
                {
                    units += u'\xFFFD';
                    ++i;
                    continue;
                }
                i += length;
                if (code >= 0x10000)
                {
                    // Characters above U+FFFF take two units, a high and a low surrogate with ten
                    // bits each. For U+1F600 the remainder is 0xF600, which gives D83D and DE00.
                    code -= 0x10000;
                    units += static_cast<char16_t>(0xD800 + (code >> 10));
                    units += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
                }
                else
                    units += static_cast<char16_t>(code);
            }
            return units;
        }

        // ToUtf8 replaces lone surrogates before calling this, and a joined pair gives at most
        // 0x10FFFF, so four bytes are enough. As an example, U+20AC becomes E2 82 AC.
        void AppendUtf8(std::string& text, uint32_t code)
        {
            if (code < 0x80)
                text += static_cast<char>(code);
            else if (code < 0x800)
            {
                text += static_cast<char>(0xC0 | (code >> 6));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
            else if (code < 0x10000)
            {
                text += static_cast<char>(0xE0 | (code >> 12));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
            else
            {
                text += static_cast<char>(0xF0 | (code >> 18));
                text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
                text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                text += static_cast<char>(0x80 | (code & 0x3F));
            }
        }

        std::string ToUtf8(const std::u16string& units)
        {
            std::string text;
            for (size_t i = 0; i < units.size(); ++i)
            {
                const char16_t unit = units[i];
                // A high surrogate counts as a pair only with a low one directly behind it. The
                // bounds test comes first so that a high surrogate at the very end does not read
                // past the text; it falls through to the replacement below.
                if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
                    units[i + 1] <= 0xDFFF)
                {
                    AppendUtf8(text, 0x10000 + ((static_cast<uint32_t>(unit) - 0xD800) << 10) +
                                         (static_cast<uint32_t>(units[i + 1]) - 0xDC00));
                    ++i;
                }
                else if (unit >= 0xD800 && unit <= 0xDFFF)
                    AppendUtf8(text, 0xFFFD);
                else
                    AppendUtf8(text, unit);
            }
            return text;
        }

        // Least significant byte first whatever the machine's own byte order, so 258 is written as
        // 02 01 00 00. Shifting the unsigned copy keeps negative values well defined.
        void WriteInt32(Engine::Crypto::Bytes& out, int32_t value)
        {
            const auto bits = static_cast<uint32_t>(value);
            for (int shift = 0; shift < 32; shift += 8)
                out.push_back(static_cast<uint8_t>(bits >> shift));
        }

        // The length goes first, seven bits a byte from the low end, with the top bit set while
        // more follow. It counts bytes, not characters: 300 is written as AC 02, and an empty text
        // is the single byte 00.
        void WriteString(Engine::Crypto::Bytes& out, const std::string& text)
        {
            uint64_t length = text.size();
            while (length >= 0x80)
            {
                out.push_back(static_cast<uint8_t>(length | 0x80));
                length >>= 7;
            }
            out.push_back(static_cast<uint8_t>(length));
            out.insert(out.end(), text.begin(), text.end());
        }

        // Walks the body once from front to back. Each read checks the remaining bytes before it
        // moves m_At, so m_At never passes the end of the view. The view does not own the bytes,
        // which must outlive the reader.
        class BodyReader
        {
        public:
            explicit BodyReader(Engine::Crypto::ByteView body) : m_Body(body) {}

            int32_t Int32()
            {
                Need(4);
                uint32_t bits = 0;
                for (int k = 0; k < 4; ++k)
                    bits |= static_cast<uint32_t>(m_Body[m_At + k]) << (8 * k);
                m_At += 4;
                return static_cast<int32_t>(bits);
            }

            std::string String()
            {
                uint64_t length = 0;
                for (int shift = 0;; shift += 7)
                {
                    // Five length bytes, with shifts 0 to 28, are accepted; a sixth is refused.
                    // This also ends the loop on data whose bytes all carry the continuation bit.
                    if (shift > 28)
                        throw std::runtime_error("the blob has a string length over 32 bits");
                    Need(1);
                    const uint8_t byte = m_Body[m_At++];
                    length |= static_cast<uint64_t>(byte & 0x7F) << shift;
                    if ((byte & 0x80) == 0)
                        break;
                }
                Need(length);
                std::string text(reinterpret_cast<const char*>(m_Body.data() + m_At), length);
                m_At += length;
                return text;
            }

        private:
            // Compares with what is left instead of adding to m_At, since a huge length read from
            // the data could make the sum wrap around and pass. The subtraction cannot wrap
            // because m_At stays within the body.
            void Need(uint64_t bytes) const
            {
                if (bytes > m_Body.size() - m_At)
                    throw std::runtime_error("the blob is cut short");
            }

            Engine::Crypto::ByteView m_Body;
            size_t m_At = 0;
        };
    } // namespace

    UserData UserData::Parse(const std::string& json)
    {
        // With exceptions turned off, malformed JSON comes back as a discarded value. That is not
        // an object either, so broken text and a valid array or number end in the same error
        // below.
        const Json record = Json::parse(json, nullptr, false);
        if (!record.is_object())
            throw std::runtime_error("a cloud record is not a JSON object");
        UserData data;
        ReadNumber(record, "c", data.c);
        ReadText(record, "d", data.d);
        ReadFlag(record, "p", data.p);
        ReadFlag(record, "f", data.f);
        ReadText(record, "a", data.a);
        ReadFlag(record, "sn", data.sn);
        ReadNumber(record, "snp", data.snp);
        ReadText(record, "snid", data.snid);
        ReadText(record, "gi", data.gi);
        ReadText(record, "kvid", data.kvid);
        ReadNumber(record, "v", data.v);
        return data;
    }

    // Reverses units, not whole characters: "ab" becomes "ba", but a surrogate pair ends up low
    // before high, and each half is then written as U+FFFD. The hash depends on this, so reversing
    // by character would change it for such texts.
    std::string CloudRecord::Reverse(const std::string& text)
    {
        std::u16string units = ToUtf16(text);
        std::reverse(units.begin(), units.end());
        return ToUtf8(units);
    }

    // With salt "ab" and text "xy" the hashed string is "baxyyxab". Changing the order of the
    // parts changes every hash.
    std::string CloudRecord::GetMd5(const std::string& salt, const std::string& text)
    {
        // Through 16-bit units both ways, so text that is not UTF-8 hashes as its encoder would
        // have written it.
        const std::string whole = Reverse(salt) + ToUtf8(ToUtf16(text)) + Reverse(text) + ToUtf8(ToUtf16(salt));
        return Engine::Crypto::Md5::Hex(Engine::Crypto::Md5::Hash(whole));
    }

    Engine::Crypto::Bytes CloudRecord::WriteBody(const Entries& entries)
    {
        Engine::Crypto::Bytes body;
        body.reserve(64 * 1024);
        WriteInt32(body, BUFFER_VERSION);
        WriteInt32(body, static_cast<int32_t>(entries.size()));
        for (const auto& [key, value] : entries)
        {
            WriteString(body, key);
            WriteString(body, value);
        }
        return body;
    }

    // The count comes from the data and is not used to reserve memory. One larger than the body
    // holds ends in the reader's exception, as every entry needs at least its two length bytes.
    CloudRecord::Entries CloudRecord::ReadBody(Engine::Crypto::ByteView body)
    {
        BodyReader reader(body);
        // Steps over the version, which stands in front of the count.
        reader.Int32();
        const int32_t count = reader.Int32();
        if (count < 0)
            throw std::runtime_error("the blob's count is negative");
        Entries entries;
        for (int32_t i = 0; i < count; ++i)
        {
            // Key and value are read in separate statements because the order in which function
            // arguments are evaluated is not fixed; two reads inside the call could swap them.
            std::string key = reader.String();
            std::string value = reader.String();
            entries.emplace_back(std::move(key), std::move(value));
        }
        return entries;
    }

    std::string CloudRecord::WriteBlob(const Entries& entries)
    {
        return std::to_string(DATA_VERSION) + ";" + ZipHelper::Compress(WriteBody(entries));
    }

    std::optional<CloudRecord::Entries> CloudRecord::ReadBlob(const std::string& data)
    {
        // The first semicolon is the right one, as neither a decimal version nor Base64 contains
        // any. Text without one, or with nothing behind it, holds no payload and is not treated as
        // an error.
        const size_t separator = data.find(';');
        if (separator == std::string::npos || separator + 1 == data.size())
            return std::nullopt;
        return ReadBody(ZipHelper::UncompressToBytes(data.substr(separator + 1)));
    }

    std::string CloudRecord::GameInfoData(const SignIn::GameInfo& info)
    {
        std::string json = Engine::Reflect::FieldJson::ToJson(info);
        // ASCII only: every byte of a multi-byte character becomes "?" once per character.
        std::string ascii;
        // Lead bytes give the "?" and continuation bytes are dropped, so "é", stored as C3 A9,
        // becomes a single "?".
        for (size_t i = 0; i < json.size(); ++i)
        {
            const unsigned char c = static_cast<unsigned char>(json[i]);
            if (c < 0x80)
                ascii += static_cast<char>(c);
            else if ((c >> 6) != 0x2)
                ascii += '?';
        }
        return Engine::Crypto::Base64::Encode(ascii);
    }
} // namespace Scripts::Runtime::Firebase
