/*
 * Parses the "table$[key]" notation into a TextReference, resolves it to text and writes it back.
 * Create attaches a TermTable when a table is named, Value asks that table for the text, and
 * Export and the JSON writer rebuild the notation. The reference stores the key and not the
 * translated text, so a change of language shows at the next Value call.
 */
#include "framework/Localization/TextReference.h"

#include "engine/l10n/Localization.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <stdexcept>

namespace Korvel::Framework::Core::Localization
{
    namespace
    {
        // The table a designer file names before a key ("GameCardRarity_Labels$[Label_2Common]"):
        // the key reads as the localisation's term "table/key", or as the key itself when the
        // language has no text for it.
        class TermTable : public TextResource
        {
        public:
            explicit TermTable(std::string name) { SetName(std::move(name)); }

            std::string GetByKey(std::string_view key) const override
            {
                // Name and key form the term: "GameCardRarity_Labels" and "Label_4Rare" give
                // "GameCardRarity_Labels/Label_4Rare". The lookup runs on each call, with nothing
                // kept between calls.
                if (auto text = Engine::Localization::Current().GetTranslation(Name() + "/" + std::string(key), true, 0,
                                                                               false, false))
                    return *text;
                return std::string(key);
            }
        };
    } // namespace

    // Makes a key reference even when resource is null; Value then gives the key, while Export and
    // GetTerm throw.
    TextReference::TextReference(std::shared_ptr<TextResource> resource, std::string value)
        : Type(TextReferenceType::ResourceKey), _value(std::move(value)), _resource(std::move(resource))
    {
    }

    TextReference TextReference::Create(std::string_view value)
    {
        TextReference reference;
        if (value.find("$[") == std::string_view::npos)
        {
            reference._value = std::string(value);
            return reference;
        }
        const size_t open = value.find('[');
        const size_t close = value.find(']');
        if (close == std::string_view::npos || close < open)
            throw std::invalid_argument("A text key needs a closing ']': '" + std::string(value) + "'");
        // For "Terms$[Play]" open is 6 and close is 11, so the key is the 4 characters from 7,
        // "Play", and the table is the first 5, "Terms". Text after the "]" is dropped.
        reference.Type = TextReferenceType::ResourceKey;
        reference._value = std::string(value.substr(open + 1, close - open - 1));
        // With nothing before "$[" the table stays null, which marks the key as having no table; a
        // table with an empty name would hide that from Export and GetTerm.
        if (const std::string_view table = value.substr(0, value.find("$[")); !table.empty())
            reference._resource = std::make_shared<TermTable>(std::string(table));
        return reference;
    }

    std::string TextReference::Value() const
    {
        if (Type == TextReferenceType::ResourceKey && _resource)
            return _resource->GetByKey(_value);
        return _value;
    }

    std::string TextReference::Export() const
    {
        // Tested before the table, so literal text never throws here.
        if (Type != TextReferenceType::ResourceKey)
            return _value;
        if (!_resource)
            throw std::logic_error("A text key cannot be exported without its table: '" + _value + "'");
        return _resource->Name() + "$[" + _value + "]";
    }

    // Looks at the table alone and not at Type.
    std::string TextReference::GetTerm() const
    {
        if (!_resource)
            throw std::logic_error("A text term needs its table: '" + _value + "'");
        return _resource->Name() + "/" + _value;
    }
} // namespace Korvel::Framework::Core::Localization

namespace Engine::Reflect
{
    using Korvel::Framework::Core::Localization::TextReference;
    using Korvel::Framework::Core::Localization::TextReferenceType;

    void JsonConverter<TextReference>::Write(const TextReference& text, Json::Any& out)
    {
        // Writes the raw value, never Value(), so the file keeps the key and not one language's
        // text. A key without a table gets its own branch because Export would throw for it.
        if (text.Type != TextReferenceType::ResourceKey)
            out = text.RawValue();
        else if (text.Resource())
            out = text.Export();
        else
            out = "$[" + text.RawValue() + "]";
    }

    void JsonConverter<TextReference>::Read(const Json::Any& in, TextReference& text)
    {
        if (in.is_null())
        {
            // Null resets the target completely, including a type and table it held before.
            text = TextReference();
            return;
        }
        if (!in.is_string())
            throw FormatError("", "a text reference is a text");
        // Turns Create's std::invalid_argument into the FormatError that the other bad input also
        // raises. Create throws before the assignment, so text keeps its old value.
        try
        {
            text = TextReference::Create(in.get<std::string>());
        }
        catch (const std::invalid_argument& error)
        {
            throw FormatError("", error.what());
        }
    }
} // namespace Engine::Reflect
