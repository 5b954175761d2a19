/*
 * Builds the unit graphics configuration from JSON text: one lookup of colours and two of sprites,
 * each with a default and a list of values by id. FromJson parses the text and passes the sections
 * to ReadLookup, which handles the common shape and calls a reader for the single value. The path
 * of the current value is passed down through the readers, so a FormatError names the place in the
 * document. Errors in the format throw, while absent or null sections are skipped.
 */
#include "game/Units/UnitGraphicsConfiguration.h"

#include "engine/assets/AssetLink.h"
#include "engine/assets/SpriteAsset.h"
#include "engine/reflect/ColorJson.h"
#include "engine/reflect/FormatError.h"
#include "engine/reflect/Json.h"

#include <string>

namespace Scripts::Runtime::Units
{
    namespace
    {
        namespace Assets = Korvel::Framework::ScriptableAssets;
        using Engine::Reflect::FormatError;
        using Json = Engine::Reflect::Json::Any;

        Engine::Color ReadColor(const Json& value, const std::string& path)
        {
            Engine::Color color;
            try
            {
                Engine::Reflect::JsonConverter<Engine::Color>::Read(value, color);
            }
            catch (const FormatError& error)
            {
                // The colour converter does not know where its value sits, so its reason is thrown
                // again with the path added.
                throw FormatError(path, error.Reason());
            }
            return color;
        }

        // A sprite by its address; an address the catalogue does not know gives none (the
        // asset system reports it).
        Assets::SpriteRef ReadSprite(const Json& value, const std::string& path)
        {
            // Null is a valid way to say no sprite, for a default as well as for an entry.
            if (value.is_null())
                return nullptr;
            if (!value.is_string())
                throw FormatError(path, "a sprite is its asset address");
            const Engine::AssetLink<Engine::SpriteAsset> link(value.get<std::string>());
            const Engine::SpriteAsset* asset = link.Get();
            return asset != nullptr ? asset->Sprite() : nullptr;
        }

        int ReadId(const Json& entry, const std::string& path)
        {
            const auto id = entry.find("Id");
            // The number must be written as an integer: 3 is accepted, 3.0 is not. The caller has
            // already made sure that the entry is an object.
            if (id == entry.end() || !id->is_number_integer())
                throw FormatError(path + ".Id", "an entry's id is a whole number");
            return id->get<int>();
        }

        const Json& Entries(const Json& lookup, const char* key, const std::string& path)
        {
            // Static because a reference to it is returned; a local array would be gone by the
            // time the caller loops over it.
            static const Json none = Json::array();
            const auto found = lookup.find(key);
            if (found == lookup.end())
                return none;
            // A missing list counts as empty, but a list that is present must be an array, so null
            // is an error here.
            if (!found->is_array())
                throw FormatError(path + "." + key, "a list of entries");
            return *found;
        }

        // A lookup {"_Default": value, list: [{"Id": n, item: value}]}; `read` reads one value.
        template <typename Lookup, typename Value, typename EntryList>
        std::shared_ptr<Lookup> ReadLookup(const Json& lookup, const std::string& path, Value Lookup::*defaultValue,
                                           EntryList Lookup::*list, const char* listKey, const char* itemKey,
                                           Value (*read)(const Json&, const std::string&))
        {
            if (!lookup.is_object())
                throw FormatError(path, "a lookup is an object");
            auto result = std::make_shared<Lookup>();
            // Without "_Default" the lookup keeps the default it was constructed with.
            if (const auto found = lookup.find("_Default"); found != lookup.end())
                (*result).*defaultValue = read(*found, path + "._Default");
            const Json& entries = Entries(lookup, listKey, path);
            for (size_t i = 0; i < entries.size(); ++i)
            {
                // The index makes the message exact: a bad colour in the second entry is reported
                // at PlayerColors._IdColor[1].Color.
                const std::string at = path + "." + listKey + "[" + std::to_string(i) + "]";
                const Json& entry = entries[i];
                // Checked before the value is read, because operator[] on a const JSON object
                // requires the key to exist. The key alone is enough, so a sprite entry may hold
                // null.
                if (!entry.is_object() || !entry.contains(itemKey))
                    throw FormatError(at, std::string("an entry is {\"Id\", \"") + itemKey + "\"}");
                ((*result).*list).push_back({ReadId(entry, at), read(entry[itemKey], at + "." + itemKey)});
            }
            return result;
        }

        std::shared_ptr<Assets::IdBasedColor> ReadColors(const Json& lookup, const std::string& path)
        {
            // The member pointers tell ReadLookup which fields to fill, and the two strings are
            // their keys in the JSON.
            return ReadLookup(lookup, path, &Assets::IdBasedColor::m_Default, &Assets::IdBasedColor::m_IdColor,
                              "_IdColor", "Color", &ReadColor);
        }

        std::shared_ptr<Assets::IdBasedGraphic> ReadGraphics(const Json& lookup, const std::string& path)
        {
            return ReadLookup(lookup, path, &Assets::IdBasedGraphic::m_Default, &Assets::IdBasedGraphic::m_IdGraphics,
                              "_IdGraphics", "Graphic", &ReadSprite);
        }
    } // namespace

    std::shared_ptr<UnitGraphicsConfiguration> UnitGraphicsConfiguration::FromJson(std::string_view text)
    {
        Json json;
        try
        {
            json = Json::parse(text.begin(), text.end());
        }
        catch (const nlohmann::json::parse_error& error)
        {
            throw FormatError("", "not JSON (at byte " + std::to_string(error.byte) + ")");
        }
        // A number too large for a double is the parser's out_of_range, not a parse error.
        catch (const nlohmann::json::exception& error)
        {
            // Catches the library's base exception, so it must come after the parse_error handler,
            // which would otherwise never be reached.
            throw FormatError("", std::string("not JSON: ") + error.what());
        }
        // Text such as [] or 5 is valid JSON and gets past the parser, so the type is checked
        // here.
        if (!json.is_object())
            throw FormatError("", "the unit graphics configuration is an object");
        auto configuration = std::make_shared<UnitGraphicsConfiguration>();
        // A section that is absent or null leaves the member as constructed; a value of another
        // type reaches ReadLookup and throws.
        if (const auto found = json.find("PlayerColors"); found != json.end() && !found->is_null())
            configuration->PlayerColors = ReadColors(*found, "PlayerColors");
        if (const auto found = json.find("GridGraphics"); found != json.end() && !found->is_null())
            configuration->GridGraphics = ReadGraphics(*found, "GridGraphics");
        if (const auto found = json.find("TargetGraphics"); found != json.end() && !found->is_null())
            configuration->TargetGraphics = ReadGraphics(*found, "TargetGraphics");
        // Runs after the sections are read, so it sees the finished configuration. An error above
        // throws before this point and no configuration is returned.
        configuration->BringUp();
        return configuration;
    }
} // namespace Scripts::Runtime::Units
