#pragma once

#include "engine/reflect/JsonFwd.h"
#include "framework/Localization/TextResource.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Reflect
{
    struct Access;
}

namespace Korvel::Framework::Core::Localization
{
    enum class TextReferenceType : int32_t
    {
        String = 0,
        // Literal text edited as several lines; behaves as String.
        LongString = 1,
        ResourceKey = 2,
    };

    // A text field of a settings record: literal text, or a key into a text table.
    class TextReference
    {
    public:
        TextReference() = default;
        TextReference(const TextReference& other) = default;
        TextReference& operator=(const TextReference& other) = default;
        TextReference(std::shared_ptr<TextResource> resource, std::string value);

        // "…$[key]…" gives a key reference (no table); anything else literal text.
        // Throws std::invalid_argument for "$[" without a "]" after the first "[".
        static TextReference Create(std::string_view value);

        // The table's text for the key, or the literal text (a key without a table reads
        // as the key itself).
        std::string Value() const;
        operator std::string() const { return Value(); }

        // Table name + "$[" + key + "]" for a key, else the literal text. Throws
        // std::logic_error for a key without a table.
        std::string Export() const;
        // Table name + "/" + value. Throws std::logic_error without a table.
        std::string GetTerm() const;

        TextReferenceType Type = TextReferenceType::String;

        const std::string& RawValue() const { return _value; }
        const std::shared_ptr<TextResource>& Resource() const { return _resource; }

    private:
        friend struct Engine::Reflect::Access;

        std::string _value;
        std::shared_ptr<TextResource> _resource;
    };
} // namespace Korvel::Framework::Core::Localization

// In designer files a text reference is a text: literal text, or "$[key]" for a key (with
// the table's name before it when there is one). Reading goes through Create.
template <> struct Engine::Reflect::JsonConverter<Korvel::Framework::Core::Localization::TextReference>
{
    static void Write(const Korvel::Framework::Core::Localization::TextReference& text, Json::Any& out);
    static void Read(const Json::Any& in, Korvel::Framework::Core::Localization::TextReference& text);
};
