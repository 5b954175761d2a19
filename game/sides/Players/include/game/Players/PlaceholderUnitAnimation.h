#pragma once

#include <string>

namespace Engine
{
    class SceneObject;
}

namespace External_Assets::HexCombat::Scripts::Core
{
    // The animation of a battle unit without art: the shipped unit controller's states
    // (idle, walk, attack, hit, death) played over the unit's "Figure" child, driven by the
    // unit animator, with the unit's look effects to start and reset it each battle, and the
    // sample clips of a hit taken and of the death.
    struct PlaceholderUnitAnimation
    {
        static constexpr const char* ControllerAddress = "animators/Unit";
        // The step towards the target in an attack: a quarter of a cell.
        static constexpr float AttackStep = 0.25f;
        // The clips (audio/sounds.json) of a hit taken, played as the controller enters its hit
        // state, and of the death.
        static constexpr const char* HitState = "Hit";
        static constexpr const char* HitClip = "hit";
        static constexpr const char* DeathClip = "death";

        // Gives the unit's object template the animator, the unit animator and the look
        // effects. A controller that does not load leaves the animator out (the unit keeps
        // the default attack timings) and gives false with the reason.
        static bool Give(Engine::SceneObject& unitTemplate, std::string& error);
    };
} // namespace External_Assets::HexCombat::Scripts::Core
