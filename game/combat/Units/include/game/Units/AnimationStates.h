#pragma once

#include <string_view>

namespace Scripts::Runtime::Units
{
    // A parameter of the unit's animation state machine, by name.
    struct AnimationState
    {
        std::string_view Name;
    };

    namespace AnimationStates
    {
        // Declared by the state machine; nothing sets it.
        inline constexpr AnimationState Idle{"Idle"};
        inline constexpr AnimationState Attack{"Attack"};
        inline constexpr AnimationState Defend{"Defend"};
        inline constexpr AnimationState Move{"Move"};
        inline constexpr AnimationState Flip{"Flip"};
        inline constexpr AnimationState Orientation{"Orientation"};
        inline constexpr AnimationState RandomOffset{"RandomOffset"};
        inline constexpr AnimationState Ready{"Ready"};
        inline constexpr AnimationState Shoot{"Shoot"};
        // A trigger: the unit takes a hit.
        inline constexpr AnimationState Hit{"Hit"};
        // While the unit lies dead.
        inline constexpr AnimationState Dead{"Dead"};
    } // namespace AnimationStates

    // A float parameter with the value it starts from.
    struct AnimationParameter
    {
        std::string_view Trigger;
        float DefaultValue = 0.0f;
    };

    namespace AnimationParameters
    {
        // The playback speed of the move clip.
        inline constexpr AnimationParameter Speed{"Speed", 1.0f};
    } // namespace AnimationParameters
} // namespace Scripts::Runtime::Units
