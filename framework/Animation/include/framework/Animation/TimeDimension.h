#pragma once

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Vector2.h"

#include <cstdint>

namespace Korvel::Framework::Animation::TimeControler
{
    // How a controller's eased value is shaped: split into steps, mirrored, mapped into a
    // range and shifted inside it, with a chosen value at the very end.
    class TimeDimension
    {
    public:
        enum class TimeEndValue
        {
            Start = 0,
            End = 1,
            Custom = 2,
        };

        TimeDimension();

        // Steps the progress is cut into; 2 or more switches splitting on.
        uint32_t TSplit = 1;
        // Share of each step spent holding at its end.
        float TSplitPercentDelay = 0.0f;
        // Remaps the raw progress before splitting (only with 2 or more steps).
        Engine::AnimationCurve TSplitEaseCurve;
        bool YoyoEmulation = false;
        Engine::Vector2 TRange{0.0f, 1.0f};
        float TShift = 0.0f;
        TimeEndValue TEndValue = TimeEndValue::End;
        float TEndValueCustom = 0.0f;
    };
} // namespace Korvel::Framework::Animation::TimeControler
