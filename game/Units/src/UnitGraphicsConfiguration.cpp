/*
 * Reads the unit graphics configuration from JSON text into a new object. FromJson checks the
 * outer shape and passes each section to ReadColors or ReadGraphics, which read a default and a
 * list of id entries through the small readers above them. The path of the current value is built
 * up on the way down, so a FormatError can name the exact place. An error ends the whole read, and
 * no half-filled configuration is returned.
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

        // The converter gets only the value and cannot know where it stands, so its error is
        // thrown again with the full path and the same reason.
        Engine::Color ReadColor(const Json& value, const std::string& path)
        {
            Engine::Color color;
            try
            {
                Engine::Reflect::JsonConverter<Engine::Color>::Read(value, color);
            }
            catch (const FormatError& error)
            {
                throw FormatError(path, error.Reason());
            }
            return color;
        }

        // A sprite by its address; an address the catalogue does not know gives none (the
        // asset system reports it).
        Assets::SpriteRef ReadSprite(const Json& value, const std::string& path)
        {
            // Null is a valid way to say "no sprite"; any other value that is not a string is an
            // error.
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
            // Only JSON integers pass: 3 is accepted, 3.0 and "3" are not. A missing id is
            // reported under the same path as a wrong one.
            if (id == entry.end() || !id->is_number_integer())
                throw FormatError(path + ".Id", "an entry's id is a whole number");
            return id->get<int>();
        }

        const Json& Entries(const Json& lookup, const char* key, const std::string& path)
        {
            // The function returns a reference, so the empty list for a missing key must outlive
            // the call; a local one would dangle. A key that is present but not an array, null
            // included, is an error.
            static const Json none = Json::array();
            const auto found = lookup.find(key);
            if (found == lookup.end())
                return none;
            if (!found->is_array())
                throw FormatError(path + "." + key, "a list of entries");
            return *found;
        }

        std::shared_ptr<Assets::IdBasedColor> ReadColors(const Json& lookup, const std::string& path)
        {
            if (!lookup.is_object())
                throw FormatError(path, "a colour lookup is an object");
            auto colors = std::make_shared<Assets::IdBasedColor>();
            // Without this key the lookup keeps the default it was constructed with.
            if (const auto found = lookup.find("_Default"); found != lookup.end())
                colors->m_Default = ReadColor(*found, path + "._Default");
            const Json& entries = Entries(lookup, "_IdColor", path);
            for (size_t i = 0; i < entries.size(); ++i)
            {
                // The third entry of the player colours gets the path "PlayerColors._IdColor[2]",
                // and a bad colour in it is reported with ".Color" added.
                const std::string at = path + "._IdColor[" + std::to_string(i) + "]";
                const Json& entry = entries[i];
                // This check must come before entry["Color"]: on a const JSON object, the index
                // operator requires the key to exist.
                if (!entry.is_object() || !entry.contains("Color"))
                    throw FormatError(at, "an entry is {\"Id\", \"Color\"}");
                // Entries keep the order of the file, and a repeated id is added again, not
                // merged.
                colors->m_IdColor.push_back({ReadId(entry, at), ReadColor(entry["Color"], at + ".Color")});
            }
            return colors;
        }

        std::shared_ptr<Assets::IdBasedGraphic> ReadGraphics(const Json& lookup, const std::string& path)
        {
            if (!lookup.is_object())
                throw FormatError(path, "a sprite lookup is an object");
            auto graphics = std::make_shared<Assets::IdBasedGraphic>();
            if (const auto found = lookup.find("_Default"); found != lookup.end())
                graphics->m_Default = ReadSprite(*found, path + "._Default");
            const Json& entries = Entries(lookup, "_IdGraphics", path);
            for (size_t i = 0; i < entries.size(); ++i)
            {
                const std::string at = path + "._IdGraphics[" + std::to_string(i) + "]";
                const Json& entry = entries[i];
                // The key must be there, but its value may be null, which stores the id with no
                // sprite.
                if (!entry.is_object() || !entry.contains("Graphic"))
                    throw FormatError(at, "an entry is {\"Id\", \"Graphic\"}");
                graphics->m_IdGraphics.push_back({ReadId(entry, at), ReadSprite(entry["Graphic"], at + ".Graphic")});
            }
            return graphics;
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
            // Syntax errors leave as the same exception type as shape errors. The path is empty
            // because no value has been read yet, so the byte position shows the place.
            throw FormatError("", "not JSON (at byte " + std::to_string(error.byte) + ")");
        }
        if (!json.is_object())
            throw FormatError("", "the unit graphics configuration is an object");
        auto configuration = std::make_shared<UnitGraphicsConfiguration>();
        // A null section counts as absent and leaves the pointer unset. It has to be caught here,
        // since the reader refuses anything but an object.
        if (const auto found = json.find("PlayerColors"); found != json.end() && !found->is_null())
            configuration->PlayerColors = ReadColors(*found, "PlayerColors");
        if (const auto found = json.find("GridGraphics"); found != json.end() && !found->is_null())
            configuration->GridGraphics = ReadGraphics(*found, "GridGraphics");
        if (const auto found = json.find("TargetGraphics"); found != json.end() && !found->is_null())
            configuration->TargetGraphics = ReadGraphics(*found, "TargetGraphics");
        // Comes after all sections are read, so it runs on filled fields, and it is not reached
        // when a section throws.
        configuration->BringUp();
        return configuration;
    }
} // namespace Scripts::Runtime::Units
