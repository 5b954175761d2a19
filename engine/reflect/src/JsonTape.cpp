/*
 * Reads JSON text into a flat list of nodes with simdjson, and writes strings and numbers straight
 * into a text buffer. Parse runs the parser, then Append lays out each value before its children,
 * with End leading to the next sibling; readers hop along these links and pass single nodes to the
 * ReadTape functions. Results and errors follow the tree codec's rules, so a caller can fall back
 * to the tree when Parse returns false. The string views in the nodes point into the parser, so
 * the next Parse invalidates them.
 */
#include "engine/reflect/detail/JsonTape.h"

#include "engine/reflect/JsonDepth.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Engine::Reflect::detail
{
    // Dom owns the strings that the nodes view, and is kept between calls so its buffers are
    // reused. Ready records that they were allocated once with the depth limit.
    struct JsonTape::Parser
    {
        simdjson::dom::parser Dom;
        bool Ready = false;
    };

    namespace
    {
        // A name that comes again in one object keeps its first place and takes its last
        // value, as in the tree.
        void MarkShadowed(std::vector<TapeNode>& nodes, size_t first, size_t end, uint32_t count)
        {
            if (count < 2)
                return;
            if (count <= 16)
            {
                // Compares each pair, which needs no extra memory for a small object. For names a,
                // b, a at nodes 1, 2, 3, node 3 is shadowed and node 1 gets Latest = 3. A further
                // repeat overwrites Latest, so the last one wins.
                for (size_t a = first; a < end; a = nodes[a].End)
                {
                    if (nodes[a].Shadowed)
                        continue;
                    for (size_t b = nodes[a].End; b < end; b = nodes[b].End)
                        if (SameKey(nodes[a].Key, nodes[b].Key))
                        {
                            nodes[b].Shadowed = true;
                            nodes[a].Latest = static_cast<uint32_t>(b);
                        }
                }
                return;
            }
            // Larger objects are sorted by name, so repeats become neighbours and not every pair
            // has to be compared.
            std::vector<size_t> members;
            members.reserve(count);
            for (size_t child = first; child < end; child = nodes[child].End)
                members.push_back(child);
            // Equal names stay in their order, so each run starts at the name's first place.
            std::stable_sort(members.begin(), members.end(),
                             [&](size_t a, size_t b) { return nodes[a].Key < nodes[b].Key; });
            for (size_t i = 0; i + 1 < members.size(); ++i)
                if (nodes[members[i]].Key == nodes[members[i + 1]].Key)
                {
                    // While the runs are walked, a shadowed node's Latest leads back to the first
                    // place. For one name at nodes 5, 9 and 14, the first step links 5 and 9; the
                    // second finds 5 through node 9 and sets its Latest to 14. Nodes 9 and 14 are
                    // then reset to 0, or ValueOf would send them to node 5.
                    const size_t firstPlace = nodes[members[i]].Shadowed ? nodes[members[i]].Latest : members[i];
                    nodes[members[i + 1]].Shadowed = true;
                    nodes[members[i + 1]].Latest = static_cast<uint32_t>(firstPlace);
                    nodes[firstPlace].Latest = static_cast<uint32_t>(members[i + 1]);
                }
            // Shadowed members kept their first place in Latest only while the runs were walked.
            for (size_t member : members)
                if (nodes[member].Shadowed)
                    nodes[member].Latest = 0;
        }

        // Appends the value and its subtree; false for what the tree parser would read
        // otherwise (a negative zero, which it reads as the integer 0).
        bool Append(std::vector<TapeNode>& nodes, simdjson::dom::element element, std::string_view key)
        {
            // Kept as an index, not a reference: appending children grows the vector and may move
            // its nodes.
            const size_t index = nodes.size();
            nodes.emplace_back();
            nodes[index].Key = key;
            switch (element.type())
            {
            case simdjson::dom::element_type::NULL_VALUE:
                break;
            case simdjson::dom::element_type::BOOL:
                nodes[index].Kind = TapeKind::Boolean;
                // The switch has already settled the type, so value_unsafe cannot meet an error
                // here or in the cases below.
                nodes[index].Boolean = element.get_bool().value_unsafe();
                break;
            case simdjson::dom::element_type::INT64:
            {
                const int64_t number = element.get_int64().value_unsafe();
                // simdjson gives any integer that fits int64 as INT64, while the tree classes the
                // non-negative ones as unsigned. After this split a Signed node is always below
                // zero, which ReadTapeUnsigned relies on.
                if (number < 0)
                {
                    nodes[index].Kind = TapeKind::Signed;
                    nodes[index].Signed = number;
                }
                else
                {
                    nodes[index].Kind = TapeKind::Unsigned;
                    nodes[index].Unsigned = static_cast<uint64_t>(number);
                }
                break;
            }
            case simdjson::dom::element_type::UINT64:
                nodes[index].Kind = TapeKind::Unsigned;
                nodes[index].Unsigned = element.get_uint64().value_unsafe();
                break;
            case simdjson::dom::element_type::DOUBLE:
            {
                const double number = element.get_double().value_unsafe();
                // Comparing with 0.0 is true for both zeros, so the sign bit has to be asked as
                // well.
                if (number == 0.0 && std::signbit(number))
                    return false;
                nodes[index].Kind = TapeKind::Float;
                nodes[index].Float = number;
                break;
            }
            case simdjson::dom::element_type::STRING:
                nodes[index].Kind = TapeKind::String;
                nodes[index].Text = element.get_string().value_unsafe();
                break;
            case simdjson::dom::element_type::ARRAY:
            {
                nodes[index].Kind = TapeKind::Array;
                uint32_t count = 0;
                const simdjson::dom::array array = element.get_array().value_unsafe();
                for (simdjson::dom::element child : array)
                {
                    // A refusal deep inside ends the whole walk and leaves half-filled nodes
                    // behind, which Parse clears.
                    if (!Append(nodes, child, {}))
                        return false;
                    ++count;
                }
                nodes[index].Count = count;
                break;
            }
            case simdjson::dom::element_type::OBJECT:
            {
                nodes[index].Kind = TapeKind::Object;
                uint32_t count = 0;
                const simdjson::dom::object object = element.get_object().value_unsafe();
                for (simdjson::dom::key_value_pair member : object)
                {
                    if (!Append(nodes, member.value, member.key))
                        return false;
                    ++count;
                }
                nodes[index].Count = count;
                // The object's own End is not set yet, so the current size serves as the end. The
                // members' End links are complete by now, and the marking depends on them.
                MarkShadowed(nodes, index + 1, nodes.size(), count);
                break;
            }
            }
            // Set once the whole subtree is in place. In [1,[2,3],4] the inner array is node 2
            // with End 5, so a reader goes from it straight to the 4 at node 5; the root's End is
            // 6.
            nodes[index].End = static_cast<uint32_t>(nodes.size());
            return true;
        }

        // Turns the subtree at index back into a tree, one call per nested value.
        void Build(const std::vector<TapeNode>& nodes, size_t index, JsonValue& out)
        {
            const TapeNode& node = nodes[index];
            switch (node.Kind)
            {
            case TapeKind::Null:
                out = nullptr;
                break;
            case TapeKind::Boolean:
                out = node.Boolean;
                break;
            case TapeKind::Signed:
                out = node.Signed;
                break;
            case TapeKind::Unsigned:
                out = node.Unsigned;
                break;
            case TapeKind::Float:
                out = node.Float;
                break;
            case TapeKind::String:
                // Copied, so the tree does not depend on the parser's buffer.
                out = std::string(node.Text);
                break;
            case TapeKind::Array:
                out = JsonValue::array();
                for (size_t child = index + 1; child < node.End; child = nodes[child].End)
                {
                    JsonValue element;
                    Build(nodes, child, element);
                    out.push_back(std::move(element));
                }
                break;
            case TapeKind::Object:
                // Starting from a fresh object also drops what an earlier member of the same name
                // left in out, so two objects under one name are not merged.
                out = JsonValue::object();
                // Every member in order, hidden ones too: a name met again keeps its first
                // place and takes the later value, as the tree parser does.
                for (size_t child = index + 1; child < node.End; child = nodes[child].End)
                    Build(nodes, child, out[std::string(nodes[child].Key)]);
                break;
            }
        }

        [[noreturn]] void ThrowOutOfRange(const JsonPath& path)
        {
            ThrowAt(path, "the number is out of range");
        }
    } // namespace

    JsonTape::JsonTape() : m_Parser(std::make_unique<Parser>()) {}

    // Defined here, where Parser is a complete type, because the unique_ptr has to delete it.
    JsonTape::~JsonTape() = default;

    bool JsonTape::Parse(std::string_view text)
    {
        // Cleared first: the old nodes hold views that the coming parse overwrites, and a failed
        // parse must leave no stale nodes.
        m_Nodes.clear();
        if (!m_Parser->Ready)
        {
            // Passing MaxJsonDepth makes simdjson itself refuse deeper texts, which also bounds
            // the recursion in Append and Build. A failed allocation leaves Ready false, so the
            // next call tries again.
            if (m_Parser->Dom.allocate(simdjson::dom::MINIMAL_DOCUMENT_CAPACITY, MaxJsonDepth) != simdjson::SUCCESS)
                return false;
            m_Parser->Ready = true;
        }
        simdjson::dom::element root;
        // simdjson may read beyond the end of its input; true lets it copy the text into a padded
        // buffer, so the caller need not provide padding. An empty text or broken UTF-8 is refused
        // here too.
        if (m_Parser->Dom.parse(text.data(), text.size(), true).get(root) != simdjson::SUCCESS)
            return false;
        if (!Append(m_Nodes, root, {}))
        {
            m_Nodes.clear();
            return false;
        }
        return true;
    }

    JsonValue JsonTape::ToValue(size_t index) const
    {
        JsonValue value;
        Build(m_Nodes, index, value);
        return value;
    }

    size_t JsonTape::Find(size_t index, std::string_view name) const
    {
        // Needs a tape that was parsed with success. A scalar or an empty object has End = index +
        // 1, so the loop does not run and the result is 0.
        const TapeNode& node = m_Nodes[index];
        for (size_t child = index + 1; child < node.End; child = m_Nodes[child].End)
            if (!m_Nodes[child].Shadowed && SameKey(m_Nodes[child].Key, name))
                return ValueOf(child);
        return 0;
    }

    const char* DescribeKind(TapeKind kind)
    {
        // Without a default label the compiler can warn when a new kind is not handled. The words
        // match those in the tree codec's Describe; change both together.
        switch (kind)
        {
        case TapeKind::Null:
            return "null";
        case TapeKind::Boolean:
            return "a boolean";
        case TapeKind::Signed:
        case TapeKind::Unsigned:
            return "an integer";
        case TapeKind::Float:
            return "a number with a fraction";
        case TapeKind::String:
            return "a string";
        case TapeKind::Array:
            return "an array";
        case TapeKind::Object:
            return "an object";
        }
        return "an unexpected value";
    }

    void ThrowTapeMismatch(const JsonPath& path, std::string_view expected, const TapeNode& found)
    {
        ThrowAt(path, "expected " + std::string(expected) + " but found " + DescribeKind(found.Kind));
    }

    double ReadTapeDouble(const TapeNode& in, const JsonPath& path)
    {
        switch (in.Kind)
        {
        case TapeKind::Signed:
            // Integers beyond 2^53 may lose their last digits: 9007199254740993 becomes
            // 9007199254740992.
            return static_cast<double>(in.Signed);
        case TapeKind::Unsigned:
            return static_cast<double>(in.Unsigned);
        case TapeKind::Float:
            return in.Float;
        case TapeKind::String:
            // The same three spellings the writers use for values JSON cannot express; any other
            // string leaves the switch and is a mismatch.
            if (in.Text == "NaN")
                return std::nan("");
            if (in.Text == "Infinity")
                return HUGE_VAL;
            if (in.Text == "-Infinity")
                return -HUGE_VAL;
            break;
        default:
            break;
        }
        ThrowTapeMismatch(path, "a number", in);
    }

    int64_t ReadTapeSigned(const TapeNode& in, const JsonPath& path, int64_t min, int64_t max)
    {
        // Kind decides which member of the union may be read, so each branch touches only its own.
        // As in ReadSigned, max must not be negative.
        if (in.Kind == TapeKind::Unsigned)
        {
            if (in.Unsigned > static_cast<uint64_t>(max))
                ThrowOutOfRange(path);
            return static_cast<int64_t>(in.Unsigned);
        }
        if (in.Kind == TapeKind::Signed)
        {
            // For a field with limits -128 and 127, -129 is refused here and 300 in the branch
            // above.
            if (in.Signed < min || in.Signed > max)
                ThrowOutOfRange(path);
            return in.Signed;
        }
        if (in.Kind == TapeKind::Float)
        {
            const double number = in.Float;
            // A fraction is the wrong kind of value and is reported as such; a whole number like
            // 300.0 goes on to the range check.
            if (!std::isfinite(number) || std::trunc(number) != number)
                ThrowTapeMismatch(path, "an integer", in);
            const long double wide = number;
            if (wide < static_cast<long double>(min) || wide > static_cast<long double>(max))
                ThrowOutOfRange(path);
            return static_cast<int64_t>(number);
        }
        ThrowTapeMismatch(path, "an integer", in);
    }

    uint64_t ReadTapeUnsigned(const TapeNode& in, const JsonPath& path, uint64_t max)
    {
        if (in.Kind == TapeKind::Unsigned)
        {
            if (in.Unsigned > max)
                ThrowOutOfRange(path);
            return in.Unsigned;
        }
        // Signed nodes are always negative, so there is no value to compare: -1 is out of range
        // for every unsigned field.
        if (in.Kind == TapeKind::Signed)
            ThrowOutOfRange(path);
        if (in.Kind == TapeKind::Float)
        {
            const double number = in.Float;
            if (!std::isfinite(number) || std::trunc(number) != number)
                ThrowTapeMismatch(path, "an integer", in);
            const long double wide = number;
            if (wide < 0 || wide > static_cast<long double>(max))
                ThrowOutOfRange(path);
            return static_cast<uint64_t>(number);
        }
        ThrowTapeMismatch(path, "an integer", in);
    }

    namespace
    {
        // Some byte of the word is a control character, quote, backslash or past ASCII: each
        // test is exact for whether some byte has it (a zero byte after the xor for the quote
        // and the backslash, a byte below 0x20, a high bit).
        bool HasSpecial(uint64_t word)
        {
            // Multiplying ones by a byte value repeats it in all eight bytes, so one operation
            // tests them together.
            constexpr uint64_t ones = 0x0101010101010101ull;
            constexpr uint64_t highs = 0x8080808080808080ull;
            // The xor turns a matching byte into zero, which the subtraction of 1 below then
            // borrows from.
            const uint64_t quote = word ^ (ones * '"');
            const uint64_t backslash = word ^ (ones * '\\');
            // A byte is flagged when the subtraction sets its high bit and the byte did not have
            // it: 0x1F - 0x20 gives 0xFF and is flagged, 0x20 - 0x20 gives 0 and is not. A borrow
            // can wrongly flag the byte above, but only when a lower byte was truly flagged, so
            // the yes or no stays right. The plain word at the end adds the bytes from 0x80 up.
            const uint64_t flagged =
                ((word - ones * 0x20) & ~word) | ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | word;
            return (flagged & highs) != 0;
        }

        // Must accept the same bytes as HasSpecial, since the text's length decides which of the
        // two runs. Bytes from 0x80 up are not escaped, but they count as special because their
        // UTF-8 has to be validated first.
        bool IsSpecial(unsigned char byte)
        {
            return byte < 0x20 || byte == '"' || byte == '\\' || byte >= 0x80;
        }

        // No byte of the text needs escaping, eight bytes a step; the last step reads the last
        // eight again. A shorter text goes byte by byte (copying it into a word first would
        // stall the read of the word on the copy's stores).
        bool IsPlainText(std::string_view text)
        {
            uint64_t word = 0;
            if (text.size() < sizeof word)
                return std::none_of(text.begin(), text.end(),
                                    [](char c) { return IsSpecial(static_cast<unsigned char>(c)); });
            // The condition keeps every read inside the text. With 13 bytes the loop reads bytes 0
            // to 7 and stops, and the read after it covers 5 to 12.
            for (size_t at = 0; at + sizeof word <= text.size(); at += sizeof word)
            {
                std::memcpy(&word, text.data() + at, sizeof word);
                if (HasSpecial(word))
                    return false;
            }
            // Overlapping bytes already tested does no harm; the subtraction cannot wrap, as texts
            // below eight bytes have returned above.
            std::memcpy(&word, text.data() + text.size() - sizeof word, sizeof word);
            return !HasSpecial(word);
        }

        // A text with something to escape, out of the plain texts' way.
        [[gnu::noinline]] void AppendEscapedJsonString(std::string& out, std::string_view text);

        // A float's text, remembered by its bits: saved records hold the same few values over
        // and over, and each costs three conversions to write.
        struct RememberedFloat
        {
            // Bits alone cannot mark an empty entry, because 0 is the pattern of 0.0f; without
            // Held the first 0.0 would be found with an empty text.
            uint32_t Bits = 0;
            bool Held = false;
            uint8_t Length = 0;
            std::array<char, 32> Text{};
        };
    } // namespace

    void AppendJsonString(std::string& out, std::string_view text)
    {
        // Most texts are plain: copied whole between their quotes, in one step.
        if (IsPlainText(text))
        {
            // Grown once, for the text and its two quotes, then filled in place. The text must not
            // be a view into out, because resize may move the buffer. An empty text gives just the
            // two quotes.
            const size_t at = out.size();
            out.resize(at + text.size() + 2);
            char* written = out.data() + at;
            written[0] = '"';
            std::memcpy(written + 1, text.data(), text.size());
            written[text.size() + 1] = '"';
            return;
        }
        AppendEscapedJsonString(out, text);
    }

    namespace
    {
        void AppendEscapedJsonString(std::string& out, std::string_view text)
        {
            // Broken UTF-8 is rare (texts come from the game or from content): the tree's dump
            // replaces it its own way, so it writes those.
            if (!simdjson::validate_utf8(text.data(), text.size()))
            {
                AppendJsonValue(out, JsonValue(std::string(text)));
                return;
            }
            static constexpr char Hex[] = "0123456789abcdef";
            out += '"';
            // Start of the run not copied yet. For a"b the quote at 1 copies a, writes the escape
            // and moves plain to 2; the b follows after the loop.
            size_t plain = 0;
            for (size_t i = 0; i < text.size(); ++i)
            {
                const auto c = static_cast<unsigned char>(text[i]);
                // Bytes from 0x80 up pass unescaped: the text is valid UTF-8 by now, and the
                // tree's dump keeps such characters as well.
                if (c >= 0x20 && c != '"' && c != '\\')
                    continue;
                out.append(text.data() + plain, i - plain);
                plain = i + 1;
                switch (c)
                {
                case '"':
                    out += "\\\"";
                    break;
                case '\\':
                    out += "\\\\";
                    break;
                case '\b':
                    out += "\\b";
                    break;
                case '\t':
                    out += "\\t";
                    break;
                case '\n':
                    out += "\\n";
                    break;
                case '\f':
                    out += "\\f";
                    break;
                case '\r':
                    out += "\\r";
                    break;
                default:
                    out += "\\u00";
                    out += Hex[c >> 4];
                    out += Hex[c & 0xF];
                    break;
                }
            }
            out.append(text.data() + plain, text.size() - plain);
            out += '"';
        }
    } // namespace

    double ShortestFloatAsDouble(double value)
    {
        // to_chars picks the fewest digits that still identify the float, and from_chars reads
        // them as a double: 1.1f widens to 1.10000002384..., is written as 1.1 and comes back as
        // the double 1.1. The value should come from a float, as the narrowing cast would
        // otherwise lose digits.
        std::array<char, 64> buffer{};
        auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<float>(value));
        double shortest = value;
        std::from_chars(buffer.data(), written.ptr, shortest);
        return shortest;
    }

    void AppendJsonNumber(std::string& out, double value, bool single)
    {
        // Handled first, as nlohmann's to_chars works on finite numbers only. Both are written
        // with quotes, the same strings FloatValue puts into a tree.
        if (std::isnan(value))
        {
            out += "\"NaN\"";
            return;
        }
        if (std::isinf(value))
        {
            out += value > 0 ? "\"Infinity\"" : "\"-Infinity\"";
            return;
        }
        RememberedFloat* remembered = nullptr;
        if (single)
        {
            // Two places a value may sit, the one used longer ago taken for a new one.
            thread_local std::array<std::array<RememberedFloat, 2>, 128> s_Floats{};
            // The place used last in each set. Each thread has its own tables, so no lock is
            // needed.
            thread_local std::array<uint8_t, 128> s_Recent{};
            // Comparing bits keeps 0.0 and -0.0 apart, whose texts differ.
            const auto bits = std::bit_cast<uint32_t>(static_cast<float>(value));
            // The product wraps at 32 bits and its top seven bits give a set from 0 to 127. The
            // multiplication spreads close patterns: 1.0f lands in set 51 and 2.0f in set 32.
            const uint32_t set = (bits * 0x9E3779B1u) >> 25;
            for (uint8_t way = 0; way < 2; ++way)
            {
                const RememberedFloat& held = s_Floats[set][way];
                if (held.Held && held.Bits == bits)
                {
                    s_Recent[set] = way;
                    out.append(held.Text.data(), held.Length);
                    return;
                }
            }
            // Nothing was found, so the place that was not used last is given up. Recent starts at
            // 0, so the first new value of a set goes to place 1.
            const uint8_t way = s_Recent[set] == 0 ? 1 : 0;
            s_Recent[set] = way;
            remembered = &s_Floats[set][way];
            // The entry now has new bits but still the old text. It stays invalid until the text
            // is stored below, so a throwing append or a text that is too long cannot leave a
            // wrong pair behind.
            remembered->Held = false;
            remembered->Bits = bits;
            value = ShortestFloatAsDouble(value);
        }
        // The tree's own number text, so a record writes the same bytes either way.
        std::array<char, 64> buffer{};
        // Returns the end of the text and writes no terminating zero, so the length comes from the
        // pointers. Whole values keep a fraction, as in 1.0, and are read back as Float.
        char* end = nlohmann::detail::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
        const auto length = static_cast<size_t>(end - buffer.data());
        out.append(buffer.data(), length);
        // Doubles are not remembered, and a text longer than the entry's 32 bytes is written but
        // not kept.
        if (remembered != nullptr && length <= remembered->Text.size())
        {
            std::copy(buffer.data(), end, remembered->Text.begin());
            remembered->Length = static_cast<uint8_t>(length);
            remembered->Held = true;
        }
    }

    void AppendJsonValue(std::string& out, const JsonValue& value)
    {
        // Goes through DumpCompact so that its options, including the replacement of broken UTF-8,
        // hold for values embedded in a record too.
        out += DumpCompact(value);
    }
} // namespace Engine::Reflect::detail
