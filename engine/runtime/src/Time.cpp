/*
 * Answers time queries through free functions that read or set the runtime current at the moment
 * of the call, and keeps no state of its own. All but FixedDeltaTime go through Current(), which
 * throws std::logic_error when there is no runtime. Most results are narrowed to float.
 */
#include "engine/runtime/Time.h"

#include "engine/runtime/Runtime.h"

#include <stdexcept>

namespace Engine::Time
{
    namespace
    {
        Runtime& Current()
        {
            Runtime* runtime = Runtime::Current();
            if (runtime == nullptr)
                throw std::logic_error("There is no running runtime to read the time from.");
            return *runtime;
        }
    } // namespace

    float ScaledTime()
    {
        return static_cast<float>(Current().ScaledTime());
    }
    float DeltaTime()
    {
        return static_cast<float>(Current().DeltaTime());
    }
    float SmoothDeltaTime()
    {
        return static_cast<float>(Current().SmoothDeltaTime());
    }
    float UnscaledTime()
    {
        return static_cast<float>(Current().UnscaledTime());
    }
    float UnscaledDeltaTime()
    {
        return static_cast<float>(Current().UnscaledDeltaTime());
    }
    float RealtimeSinceStartup()
    {
        return static_cast<float>(Current().RealtimeNow());
    }
    // Long sessions need the double: past 131072 s (about 36 hours) neighbouring floats are 1/64 s
    // apart, nearly a whole frame at 60 frames a second.
    double ScaledTimeAsDouble()
    {
        return Current().ScaledTime();
    }
    double RealtimeAsDouble()
    {
        return Current().RealtimeNow();
    }
    float TimeScale()
    {
        return static_cast<float>(Current().TimeScale());
    }
    void SetTimeScale(float scale)
    {
        Current().SetTimeScale(scale);
    }
    // Reads a constant of the class, so it works without a running runtime.
    float FixedDeltaTime()
    {
        return static_cast<float>(Runtime::FixedDeltaTime);
    }
    float MaximumDeltaTime()
    {
        return static_cast<float>(Current().MaximumDeltaTime());
    }
    void SetMaximumDeltaTime(float seconds)
    {
        Current().SetMaximumDeltaTime(seconds);
    }
    int64_t FrameCount()
    {
        return static_cast<int64_t>(Current().FrameCount());
    }
} // namespace Engine::Time
