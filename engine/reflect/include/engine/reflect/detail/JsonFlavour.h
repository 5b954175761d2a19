#pragma once

#include "engine/reflect/detail/JsonCodec.h"

#include <string>
#include <string_view>

namespace Engine::Reflect::detail
{
    // The operations both JSON flavours offer; they differ only in their options.
    template <JsonOptions Options> class JsonFlavour
    {
    public:
        // Compact text.
        template <typename T> static std::string ToJson(const T& value) { return ToText(value, Options); }

        template <typename T> static Json::Any ToValue(const T& value)
        {
            Json::Any json;
            Write(value, json, Options);
            return json;
        }

        // A new T read from the text. An empty text (or only white space) gives T's
        // default value, which for a pointer or an optional is no value.
        template <typename T> static T FromJson(std::string_view text)
        {
            T value{};
            PopulateFromText(text, value, Options);
            return value;
        }

        // Reads the text over an existing object.
        template <typename T> static void Populate(std::string_view text, T& target)
        {
            PopulateFromText(text, target, Options);
        }

        template <typename T> static void FromValue(const Json::Any& json, T& target)
        {
            Read(json, target, Options, JsonPath{});
        }
    };
} // namespace Engine::Reflect::detail
