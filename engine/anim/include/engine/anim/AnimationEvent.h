#pragma once

#include <cstdint>
#include <string>

namespace Engine
{
    // One event of an animation clip: at `Time` seconds into the clip, the function named
    // `FunctionName` is called on the components of the animated object, with the
    // event's argument when it has one.
    struct AnimationEvent
    {
        enum class ArgumentKind
        {
            None,
            Int,
            Float,
            String,
        };

        float Time = 0.0f;
        std::string FunctionName;
        ArgumentKind Argument = ArgumentKind::None;
        int32_t IntParameter = 0;
        float FloatParameter = 0.0f;
        std::string StringParameter;

        static AnimationEvent Named(std::string function)
        {
            AnimationEvent event;
            event.FunctionName = std::move(function);
            return event;
        }
        static AnimationEvent WithInt(std::string function, int32_t value)
        {
            AnimationEvent event = Named(std::move(function));
            event.Argument = ArgumentKind::Int;
            event.IntParameter = value;
            return event;
        }
        static AnimationEvent WithFloat(std::string function, float value)
        {
            AnimationEvent event = Named(std::move(function));
            event.Argument = ArgumentKind::Float;
            event.FloatParameter = value;
            return event;
        }
        static AnimationEvent WithString(std::string function, std::string value)
        {
            AnimationEvent event = Named(std::move(function));
            event.Argument = ArgumentKind::String;
            event.StringParameter = std::move(value);
            return event;
        }
    };
} // namespace Engine
