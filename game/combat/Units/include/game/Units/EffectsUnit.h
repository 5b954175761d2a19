#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectRef.h"
#include "game/Presentation/ColoredObject.h"
#include "game/Units/IUnitEffects.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine
{
    class SceneObject;
}

namespace Engine::UI
{
    class Image;
    class LayoutRect;
} // namespace Engine::UI

namespace Korvel::Framework::Components
{
    class SoundEffect;
}

namespace Scripts::Runtime::Units
{
    // The look of a battle unit, on the unit's scene object: the tiles under it, its target
    // and selection markers, the buff tints, the selection pulse and the defending glow (both
    // routines of this component on game time, stopped with it) and the death sound. Every
    // operation skips parts that are gone; the fields are set on the unit's object template.
    class EffectsUnit : public Engine::Behaviour<EffectsUnit>, public IUnitEffects
    {
    public:
        std::shared_ptr<const UnitGraphicsConfiguration> m_GraphicsSource;
        // Coloured by SetTileColor, scaled by the pulse.
        std::vector<Engine::ObjectRef<Engine::UI::Image>> UnitTile;
        // Shown while the unit is selected.
        std::vector<Engine::ObjectRef<Engine::SceneObject>> ShowOnSelect;
        // Show the target marker sprite.
        std::vector<Engine::ObjectRef<Engine::UI::Image>> TargetGraphic;
        // Painted in the side's colour at battle start.
        std::vector<Engine::ObjectRef<Engine::UI::Image>> PlayerGraphics;
        // Tinted by buffs.
        std::vector<Scripts::UI::ColoredObject> ColorizeGraphic;
        // Raised to the unit's height at battle start.
        std::vector<Engine::ObjectRef<Engine::UI::LayoutRect>> HeightComponents;
        // Accept touches only while the unit is marked as a target.
        std::vector<Engine::ObjectRef<Engine::UI::Image>> RaycastTargetted;
        // Moved by effects; put back at battle end.
        std::vector<Engine::ObjectRef<Engine::UI::LayoutRect>> EffectAffectedTransforms;
        // None: the death is silent.
        Engine::ObjectRef<Korvel::Framework::Components::SoundEffect> DeathSoundEffect;
        Engine::RoutineHandle PulseCoroutine;
        Engine::RoutineHandle ColorModification;
        // Taken from the same scene object at battle start when not set.
        IUnitAnimator* animator = nullptr;

        // IUnitEffects
        IUnitAnimator* Animator() const override { return animator; }
        const UnitGraphicsConfiguration* GraphicsSource() const override { return m_GraphicsSource.get(); }
        void OnStart(IUnit* unit) override;
        void SetTileColor(Engine::Color color) override;
        Engine::Color GetTileColor() const override;
        void SetTargetGraphic(std::shared_ptr<Engine::Render::Sprite> sprite) override;
        std::shared_ptr<Engine::Render::Sprite> GetTargetGraphic() const override;
        void ActivateTargetGraphic(bool active) override;
        void ActivateSelectedGraphic(bool active) override;
        void ColorizeUnit(Engine::Color color) override;
        void UnColorize() override;
        void ClearEffectImpacts() override;
        void MarkAsTarget() override;
        void UnMarkAsTarget() override;
        Engine::Routine Pulse(float breakTime, float duration, float scaleFactor) override;
        Engine::Routine Glow(Engine::Color color, float cooloutTime) override;
        void OnUnitDied() override;

        // Marks the unit's object template may bind to events of its own.
        void MarkAsFriendly();
        void MarkAsReachableEnemy();
        void MarkAsSelected();
        void MarkAsFinished();
        void MarkAsPassed();
        void UnMark();
        void MarkAsDefending(IUnit* other);
        void MarkAsDestroyed();
        void OnUnitDeselected();

        IUnit* Unit() const { return m_unit; }

    private:
        void PaintTiles(Engine::Color color);
        void ScaleTiles(Engine::Vector3 scale);
        // The side's tile colour; none without graphics settings or a unit.
        bool SideColor(Engine::Color& color) const;
        std::shared_ptr<Engine::Render::Sprite> GridMarker(int id) const;
        void Stop(Engine::RoutineHandle& routine);

        IUnit* m_unit = nullptr;
        // Goes up with every tile colour set, so a glow left running knows it is over.
        uint64_t m_TileGeneration = 0;
    };
} // namespace Scripts::Runtime::Units
