#pragma once

// The JSON value type and the converter hook, for headers that only declare or pass JSON
// values along; code that reads or writes JSON includes engine/reflect/Json.h.
#include <nlohmann/json_fwd.hpp>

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
