#pragma once

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimationPropertyCurve.h"

#include <string>
#include <vector>

namespace Engine
{
    // What a legacy clip does at its end; the numbers are stored in designer data.
    enum class WrapMode
    {
        Default = 0,
        Once = 1,
        Loop = 2,
        PingPong = 4,
        ClampForever = 8,
    };

    // A clip of an animator controller as the game reads it: its name, how long it plays,
    // whether it loops, its events in time order, and the curves it drives its object's
    // properties with while a state plays it. The legacy clip player also reads its wrap
    // mode; Legacy marks a clip set up for that player.
    struct AnimationClip
    {
        std::string Name;
        float Length = 0.0f;
        bool Loop = false;
        std::vector<AnimationEvent> Events;
        Engine::WrapMode WrapMode = Engine::WrapMode::Default;
        bool Legacy = false;
        std::vector<AnimationPropertyCurve> Curves{};
    };
} // namespace Engine
