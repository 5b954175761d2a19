#pragma once

#include "Engine/Reflect/detail/JsonCodec.h"

#include <string>
#include <string_view>

namespace Engine::Reflect
{
    // The field-based JSON of saved records: keys are the field names, in declaration
    // order with the bases' fields first; enums are numbers; a field holding no value
    // (an empty optional, a null pointer) is left out. Reading keeps the current value
    // of every field the text does not mention and ignores keys it does not know.
    // Errors are FormatError, with the path of the offending value.
    class FieldJson
    {
    public:
        // Compact text.
        template <typename T> static std::string ToJson(const T& value) { return detail::ToText(value, Options); }

        template <typename T> static Json::Any ToValue(const T& value)
        {
            Json::Any json;
            detail::Write(value, json, Options);
            return json;
        }

        // A new T read from the text. An empty text (or only white space) gives T's
        // default value, which for a pointer or an optional is no value.
        template <typename T> static T FromJson(std::string_view text)
        {
            T value{};
            detail::PopulateFromText(text, value, Options);
            return value;
        }

        // Reads the text over an existing object.
        template <typename T> static void Populate(std::string_view text, T& target)
        {
            detail::PopulateFromText(text, target, Options);
        }

        template <typename T> static void FromValue(const Json::Any& json, T& target)
        {
            detail::Read(json, target, Options, detail::JsonPath{});
        }

    private:
        static constexpr detail::JsonOptions Options{false, false};
    };
} // namespace Engine::Reflect
