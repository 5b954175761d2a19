#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Color.h"
#include "game/Units/CombatTypes.h"

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    class IUnitAnimator;
    class UnitGraphicsConfiguration;

    // How a battle unit shows what happens to it: the tile under it, the target and
    // selection markers, buff tints, the selection pulse, the defending glow and the death
    // sound. The visual states and the buffs use it.
    class IUnitEffects
    {
    public:
        virtual ~IUnitEffects() = default;

        // The unit's animator; none when it has no animation.
        virtual IUnitAnimator* Animator() const = 0;
        // The player colours and grid markers; none when not set.
        virtual const UnitGraphicsConfiguration* GraphicsSource() const = 0;
        // The set-up when the unit joins a battle.
        virtual void OnStart(IUnit* unit) = 0;
        // The colour of the tile under the unit; setting it ends a running glow.
        virtual void SetTileColor(Engine::Color color) = 0;
        virtual Engine::Color GetTileColor() const = 0;
        // The marker over the unit's tile: its picture, and whether it shows.
        virtual void SetTargetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite) = 0;
        virtual std::shared_ptr<Engine::Render::Sprite> GetTargetGraphic() const = 0;
        virtual void ActivateTargetGraphic(bool active) = 0;
        // The marker of the unit whose turn it is.
        virtual void ActivateSelectedGraphic(bool active) = 0;
        // Colours every colourable part of the unit's picture.
        virtual void ColorizeUnit(Engine::Color color) = 0;
        // Gives every part its own colour back.
        virtual void UnColorize() = 0;
        // Puts what effects moved or turned back in place.
        virtual void ClearEffectImpacts() = 0;
        // The unit accepts touches on its target area while marked as a target.
        virtual void MarkAsTarget() = 0;
        virtual void UnMarkAsTarget() = 0;
        // The pulsing of the tiles, a routine that runs until stopped.
        virtual Engine::Routine Pulse(float breakTime, float duration, float scaleFactor) = 0;
        // A tile colour fading from `color` to clear white over `cooloutTime` seconds, then
        // the side's colour.
        virtual Engine::Routine Glow(Engine::Color color, float cooloutTime) = 0;
        virtual void OnUnitDied() = 0;
    };
} // namespace Scripts::Runtime::Units
