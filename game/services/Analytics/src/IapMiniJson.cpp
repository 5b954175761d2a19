/*
 * Turns JSON text into a small tree of variant values through nlohmann::json. Decode guards the
 * input, parses it and lets the recursive Convert rebuild the tree, while AsList and AsObject give
 * read access to its containers. Text that cannot be used comes back as an empty object, so
 * callers notice it by the missing keys.
 */
#include "game/Analytics/IapMiniJson.h"

#include "engine/reflect/JsonDepth.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace Scripts::Runtime::Analytics
{
    namespace
    {
        MiniJsonValue Convert(const nlohmann::json& json)
        {
            switch (json.type())
            {
            case nlohmann::json::value_t::boolean:
                return MiniJsonValue(json.get<bool>());
            case nlohmann::json::value_t::number_integer:
                return MiniJsonValue(json.get<int64_t>());
            case nlohmann::json::value_t::number_unsigned:
            {
                // The parser reports non-negative whole numbers as unsigned, so a plain 5 arrives
                // here and still becomes an int64_t. 9223372036854775808, one past the int64_t
                // maximum, becomes a double instead.
                const uint64_t value = json.get<uint64_t>();
                if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
                    return MiniJsonValue(static_cast<int64_t>(value));
                return MiniJsonValue(static_cast<double>(value));
            }
            case nlohmann::json::value_t::number_float:
                return MiniJsonValue(json.get<double>());
            case nlohmann::json::value_t::string:
                return MiniJsonValue(json.get<std::string>());
            case nlohmann::json::value_t::array:
            {
                auto list = std::make_shared<MiniJsonList>();
                list->reserve(json.size());
                for (const nlohmann::json& item : json)
                    list->push_back(Convert(item));
                return MiniJsonValue(std::shared_ptr<const MiniJsonList>(std::move(list)));
            }
            case nlohmann::json::value_t::object:
            {
                auto object = std::make_shared<MiniJsonObject>();
                for (const auto& [key, item] : json.items())
                    (*object)[key] = Convert(item);
                return MiniJsonValue(std::shared_ptr<const MiniJsonObject>(std::move(object)));
            }
            // Null ends here and becomes a default value.
            default:
                return MiniJsonValue();
            }
        }
    } // namespace

    const MiniJsonList* MiniJsonValue::AsList() const
    {
        // The pointer is borrowed from the shared list and stays valid while some value still
        // holds it; another kind gives null.
        const auto* list = std::get_if<std::shared_ptr<const MiniJsonList>>(&m_Value);
        return list != nullptr ? list->get() : nullptr;
    }

    const MiniJsonObject* MiniJsonValue::AsObject() const
    {
        const auto* object = std::get_if<std::shared_ptr<const MiniJsonObject>>(&m_Value);
        return object != nullptr ? object->get() : nullptr;
    }

    MiniJsonObject IapMiniJson::Decode(const std::string& json) const
    {
        // Convert calls itself once per nesting level, so the depth is limited before any parsing.
        if (json.empty() || Engine::Reflect::NestedDeeperThan(json, Engine::Reflect::MaxJsonDepth))
            return {};
        // With exceptions turned off, bad text gives a discarded value, which fails the object
        // check below just as a top-level array does.
        const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
        if (!parsed.is_object())
            return {};
        // AsObject cannot be null after that check. The map is copied out before decoded releases
        // it; nested containers stay shared.
        const MiniJsonValue decoded = Convert(parsed);
        return *decoded.AsObject();
    }
} // namespace Scripts::Runtime::Analytics
