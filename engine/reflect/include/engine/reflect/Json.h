#pragma once

#include <nlohmann/json.hpp>

namespace Engine::Reflect
{
    namespace Json
    {
        // A field that holds any JSON value and is written back as it was read.
        // Objects keep the order of their members.
        using Any = nlohmann::ordered_json;
    } // namespace Json

    // Specialise for a type that has its own JSON shape (both flavours use it):
    //
    //     template <> struct Engine::Reflect::JsonConverter<Guid>
    //     {
    //         static void Write(const Guid& value, Json::Any& out);
    //         static void Read(const Json::Any& in, Guid& value);   // throws FormatError("", reason)
    //     };
    template <typename T> struct JsonConverter;
} // namespace Engine::Reflect
