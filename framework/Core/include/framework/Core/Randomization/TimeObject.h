#pragma once

#include "engine/reflect/Describe.h"

namespace Korvel::Framework::Core::Randomization
{
    // A moment on the engine's frame clock, in seconds.
    struct TimeObject
    {
        float _time = 0.0f;
    };
} // namespace Korvel::Framework::Core::Randomization

template <> constexpr auto Engine::Reflect::Describe<Korvel::Framework::Core::Randomization::TimeObject>()
{
    using Korvel::Framework::Core::Randomization::TimeObject;
    return Record<TimeObject>("TimeObject").Field("_time", &TimeObject::_time);
}
