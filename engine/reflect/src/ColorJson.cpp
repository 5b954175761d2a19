/*
 * Stores a colour as an object of four channels and reads it back over an existing colour. Both
 * directions go through the codec's float helpers, so NaN and the infinities survive as strings.
 */
#include "engine/reflect/ColorJson.h"

#include "engine/reflect/detail/JsonCodec.h"

namespace Engine::Reflect
{
    void JsonConverter<Engine::Color>::Write(const Engine::Color& color, Json::Any& out)
    {
        out = Json::Any::object();
        out["r"] = detail::FloatValue(color.r, true);
        out["g"] = detail::FloatValue(color.g, true);
        out["b"] = detail::FloatValue(color.b, true);
        out["a"] = detail::FloatValue(color.a, true);
    }

    void JsonConverter<Engine::Color>::Read(const Json::Any& in, Engine::Color& color)
    {
        if (!in.is_object())
            throw FormatError("", "a colour is an object {\"r\", \"g\", \"b\", \"a\"}");
        const auto channel = [&](const char* name, float& value)
        {
            // A channel the object lacks keeps the colour's current value, so {"r": 1} changes r
            // alone.
            const auto found = in.find(name);
            if (found == in.end())
                return;
            try
            {
                value = detail::NarrowToFloat(detail::ReadDouble(*found, detail::JsonPath{}));
            }
            catch (const FormatError& error)
            {
                // The inner read starts from an empty path, so the channel's name has to go into
                // the reason here.
                throw FormatError("", std::string("the channel ") + name + ": " + error.Reason());
            }
        };
        channel("r", color.r);
        channel("g", color.g);
        channel("b", color.b);
        channel("a", color.a);
    }
} // namespace Engine::Reflect
