#pragma once

#include <cstdint>

namespace Engine
{
    // The clocks of the current runtime, as the game reads them. Values are those of
    // the current frame (set at the clock phase), except RealtimeSinceStartup, which is
    // read live (virtual under a virtual clock).
    //
    // Scaled delta = min(real delta, MaximumDeltaTime) x TimeScale; unscaled delta is
    // the real delta. Every function needs a current runtime (std::logic_error otherwise).
    namespace Time
    {
        // Scaled time since start, and this frame's scaled delta.
        float ScaledTime();
        float DeltaTime();
        // Unscaled time since start (sum of real deltas), and this frame's real delta.
        float UnscaledTime();
        float UnscaledDeltaTime();
        // The scaled delta averaged over recent frames.
        float SmoothDeltaTime();
        float RealtimeSinceStartup();
        double ScaledTimeAsDouble();
        double RealtimeAsDouble();

        float TimeScale();
        // Scales at or above 0 only; others are refused with an error line.
        void SetTimeScale(float scale);

        float FixedDeltaTime();
        float MaximumDeltaTime();
        void SetMaximumDeltaTime(float seconds);

        // Frames begun since start: 1 during the first frame.
        int64_t FrameCount();
    } // namespace Time
} // namespace Engine
