#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Color.h"

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    class IUnitAnimator;
    class UnitGraphicsConfiguration;

    // The visual effects of a battle unit, as the buffs and visual states use them.
    class IUnitEffects
    {
    public:
        virtual ~IUnitEffects() = default;
        // Colours every colourable part of the unit's picture.
        virtual void ColorizeUnit(Engine::Color color) = 0;
        // Gives every part its own colour back.
        virtual void UnColorize() = 0;
        virtual void OnUnitDied() = 0;

        // The unit's animator; none when it has no animation.
        virtual IUnitAnimator* Animator() const = 0;
        // The player colours and grid markers; none when not set.
        virtual const UnitGraphicsConfiguration* GraphicsSource() const = 0;
        // The colour of the tile under the unit.
        virtual Engine::Color TileColor() const = 0;
        virtual void SetTileColor(Engine::Color color) = 0;
        // The marker over the unit's tile: its picture, and whether it shows.
        virtual std::shared_ptr<Engine::Render::Sprite> TargetGraphic() const = 0;
        virtual void SetTargetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite) = 0;
        virtual void SetTargetGraphicActive(bool active) = 0;
        // The marker of the unit whose turn it is.
        virtual void SetSelectedGraphicActive(bool active) = 0;
        // The pulsing of the unit's picture, a routine that runs on the unit until stopped.
        virtual Engine::Routine Pulse(float breakTime, float duration, float scaleFactor) = 0;
    };
} // namespace Scripts::Runtime::Units
