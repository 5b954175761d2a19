#pragma once

#include "engine/text/DateTime.h"
#include "framework/Core/ITimeService.h"

namespace Korvel::Framework::Testing
{
    // A clock the test sets and moves by hand. Local time is UTC plus LocalOffset; the frame
    // clock (Time) only moves when the test sets Frame.
    class ManualClock final : public Core::ITimeService
    {
    public:
        ENGINE_DECLARE_BASES(ManualClock, Core::ITimeService);

        ManualClock() = default;
        explicit ManualClock(Engine::DateTime utc, Engine::TimeSpan localOffset = {})
            : Utc(utc), LocalOffset(localOffset)
        {
        }

        Engine::DateTime Now() const override { return Utc + LocalOffset; }
        Engine::DateTime UtcNow() const override { return Utc; }
        float Time() const override { return Frame; }

        void Advance(Engine::TimeSpan by) { Utc = Utc + by; }
        void Advance(double seconds) { Advance(Engine::TimeSpan::FromSeconds(seconds)); }

        Engine::DateTime Utc{2026, 3, 1, 12, 0, 0};
        Engine::TimeSpan LocalOffset{};
        float Frame = 0;
    };
} // namespace Korvel::Framework::Testing
