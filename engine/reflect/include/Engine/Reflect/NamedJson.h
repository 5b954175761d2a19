#pragma once

#include "Engine/Reflect/detail/JsonCodec.h"

#include <string>
#include <string_view>

namespace Engine::Reflect
{
    // The attribute-named JSON of messages and exports: keys are the serialized names
    // (the field name where none is given), and a field holding no value is written as
    // null. Otherwise it reads and writes as FieldJson does.
    class NamedJson
    {
    public:
        template <typename T> static std::string ToJson(const T& value) { return detail::ToText(value, Options); }

        template <typename T> static Json::Any ToValue(const T& value)
        {
            Json::Any json;
            detail::Write(value, json, Options);
            return json;
        }

        template <typename T> static T FromJson(std::string_view text)
        {
            T value{};
            detail::PopulateFromText(text, value, Options);
            return value;
        }

        template <typename T> static void Populate(std::string_view text, T& target)
        {
            detail::PopulateFromText(text, target, Options);
        }

        template <typename T> static void FromValue(const Json::Any& json, T& target)
        {
            detail::Read(json, target, Options, detail::JsonPath{});
        }

    private:
        static constexpr detail::JsonOptions Options{true, true};
    };
} // namespace Engine::Reflect
