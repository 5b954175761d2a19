#pragma once

// A parsed JSON text as one flat list of nodes, for readers that walk a text once into
// described records and need no tree of their own. Strings point into the parser's buffer and
// live as long as the tape.

#include "engine/reflect/detail/JsonCodec.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Reflect::detail
{
    enum class TapeKind : uint8_t
    {
        Null,
        Boolean,
        // Numbers as the tree parser classes them: a negative integer, a non-negative one,
        // one with a fraction or an exponent.
        Signed,
        Unsigned,
        Float,
        String,
        Array,
        Object
    };

    struct TapeNode
    {
        TapeKind Kind = TapeKind::Null;
        // A member of an object whose name came earlier in it: the tree parser keeps a name
        // at its first place with its last value, so readers skip this one and take its value
        // at the first member (Latest).
        bool Shadowed = false;
        bool Boolean = false;
        // Elements or members.
        uint32_t Count = 0;
        // One past the last node of this value's subtree: the next sibling.
        uint32_t End = 0;
        // For the first member of a name that comes again: the node of its last value.
        uint32_t Latest = 0;
        // The number, as Kind says.
        union
        {
            int64_t Signed = 0;
            uint64_t Unsigned;
            double Float;
        };
        std::string_view Text;
        // The member's name when the node sits in an object.
        std::string_view Key;
    };

    class JsonTape
    {
    public:
        JsonTape();
        ~JsonTape();
        JsonTape(const JsonTape&) = delete;
        JsonTape& operator=(const JsonTape&) = delete;

        // False when the fast parser does not take the text as it stands (a syntax error, a
        // number beyond 64 bits, nesting deeper than the readers allow); the caller then reads
        // it with the tree parser, which names the fault as it always has.
        bool Parse(std::string_view text);

        const TapeNode& operator[](size_t index) const { return m_Nodes[index]; }

        // The node holding the value the tree parser keeps for the member at `index`.
        size_t ValueOf(size_t index) const { return m_Nodes[index].Latest != 0 ? m_Nodes[index].Latest : index; }

        // The value at `index` as a tree, built as the tree parser builds it, for fields with a
        // converter of their own and for any-value fields.
        JsonValue ToValue(size_t index) const;

        // The value the tree parser keeps for the member of the object at `index` named
        // `name`; 0 when there is none (the root is never a member).
        size_t Find(size_t index, std::string_view name) const;

    private:
        struct Parser;
        std::unique_ptr<Parser> m_Parser;
        std::vector<TapeNode> m_Nodes;
    };

    // Names are mostly short and of few lengths: the ends tell most apart before the bytes do.
    inline bool SameKey(std::string_view a, std::string_view b)
    {
        return a.size() == b.size() && (a.empty() || (a.front() == b.front() && a.back() == b.back() && a == b));
    }

    // What a value's kind is called in error messages, as the tree reader calls it.
    const char* DescribeKind(TapeKind kind);
    [[noreturn]] void ThrowTapeMismatch(const JsonPath& path, std::string_view expected, const TapeNode& found);
    double ReadTapeDouble(const TapeNode& in, const JsonPath& path);
    int64_t ReadTapeSigned(const TapeNode& in, const JsonPath& path, int64_t min, int64_t max);
    uint64_t ReadTapeUnsigned(const TapeNode& in, const JsonPath& path, uint64_t max);

    // Writers that append to one buffer the very text the tree's compact dump gives.
    void AppendJsonString(std::string& out, std::string_view text);
    void AppendJsonNumber(std::string& out, double value, bool single);
    void AppendJsonValue(std::string& out, const JsonValue& value);
    // The shortest text of a float, read back as a double: 1.1f is written as 1.1.
    double ShortestFloatAsDouble(double value);
} // namespace Engine::Reflect::detail
