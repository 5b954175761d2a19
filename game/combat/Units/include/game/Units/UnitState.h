#pragma once

#include "engine/async/Routine.h"
#include "engine/core/Color.h"
#include "engine/core/TypeInfo.h"
#include "game/Units/CombatTypes.h"

#include <memory>

namespace Engine::Render
{
    class Sprite;
}

namespace Scripts::Runtime::Units
{
    class IUnitEffects;

    // A visual state of a battle unit. A new state object is made for every switch; the
    // unit asks the current state whether a switch happens at all.
    class UnitState
    {
    public:
        ENGINE_DECLARE_BASES(UnitState);

        explicit UnitState(IUnit* unit, IUnitEffects* unitEffects = nullptr);
        virtual ~UnitState() = default;

        virtual void OnStateEnter() {}
        virtual void OnStateExit() {}
        // The state to switch to, or none when `next` is of this state's class (either
        // class deriving from the other).
        virtual std::shared_ptr<UnitState> MakeTransition(std::shared_ptr<UnitState> next);

        // The state's own class.
        virtual const Engine::TypeInfo& Type() const = 0;

    protected:
        IUnit* m_Unit;
        IUnitEffects* m_UnitEffects;
    };

    // Gives a state class its Type().
    template <typename Self, typename Base = UnitState> class UnitStateOf : public Base
    {
    public:
        using Base::Base;
        const Engine::TypeInfo& Type() const override { return Engine::TypeInfo::Of<Self>(); }
    };

    // Attacking: no look of its own.
    class UnitStateAttacking : public UnitStateOf<UnitStateAttacking>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateAttacking, UnitState);
        using UnitStateOf<UnitStateAttacking>::UnitStateOf;
    };

    // Defending against an attack: a living unit's tile glows red and fades, until left.
    class UnitStateDefending : public UnitStateOf<UnitStateDefending>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateDefending, UnitState);
        using UnitStateOf<UnitStateDefending>::UnitStateOf;
        void OnStateEnter() override;
        void OnStateExit() override;

    private:
        Engine::RoutineHandle m_Glow;
    };

    // Targeted by an attack preview: the unit takes touches on its target area; leaving gives
    // the tile colour and marker from before back.
    class UnitStateMarkAsTarget : public UnitStateOf<UnitStateMarkAsTarget>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateMarkAsTarget, UnitState);
        using UnitStateOf<UnitStateMarkAsTarget>::UnitStateOf;
        void OnStateEnter() override;
        void OnStateExit() override;

    private:
        Engine::Color m_TileColor;
        std::shared_ptr<Engine::Render::Sprite> m_TargetGraphic;
    };

    // Waited this turn: a grey tile until the unit is set back to normal.
    class UnitStatePassed : public UnitStateOf<UnitStatePassed>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStatePassed, UnitState);
        using UnitStateOf<UnitStatePassed>::UnitStateOf;
        void OnStateEnter() override;
    };

    // Waiting for its turn: the tile in its side's colour, no markers.
    class UnitStateNormal : public UnitStateOf<UnitStateNormal>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateNormal, UnitState);
        using UnitStateOf<UnitStateNormal>::UnitStateOf;
        void OnStateEnter() override;
        virtual void UnMark();
    };

    // Its turn to play: a pulsing, light tile, the selection marker and the ready pose.
    class UnitStateSelectedForPlay : public UnitStateOf<UnitStateSelectedForPlay>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateSelectedForPlay, UnitState);
        using UnitStateOf<UnitStateSelectedForPlay>::UnitStateOf;
        void OnStateEnter() override;
        void OnStateExit() override;
        virtual void MarkAsSelected();

    private:
        Engine::Color m_TileColor;
        Engine::RoutineHandle m_Pulse;
    };

    // Played this turn: a grey tile.
    class UnitStateFinishedPlay : public UnitStateOf<UnitStateFinishedPlay>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateFinishedPlay, UnitState);
        using UnitStateOf<UnitStateFinishedPlay>::UnitStateOf;
        void OnStateEnter() override { MarkAsFinished(); }

    private:
        void MarkAsFinished();
    };

    // A friend the playing unit can reach: a green tile with the friendly marker, until left.
    class UnitStateMarkedAsFriendly : public UnitStateOf<UnitStateMarkedAsFriendly>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateMarkedAsFriendly, UnitState);
        using UnitStateOf<UnitStateMarkedAsFriendly>::UnitStateOf;
        void OnStateEnter() override;
        void OnStateExit() override { UnMark(); }

    private:
        void MarkAsFriendly();
        void UnMark();

        Engine::Color m_TileColor;
        std::shared_ptr<Engine::Render::Sprite> m_TargetGraphic;
    };

    // An enemy the playing unit can attack: a red tile with the enemy marker, until left.
    class UnitStateMarkedAsReachableEnemy : public UnitStateOf<UnitStateMarkedAsReachableEnemy>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateMarkedAsReachableEnemy, UnitState);
        using UnitStateOf<UnitStateMarkedAsReachableEnemy>::UnitStateOf;
        void OnStateEnter() override;
        void OnStateExit() override { UnMark(); }

    private:
        void MarkAsReachableEnemy();
        void UnMark();

        Engine::Color m_TileColor;
        std::shared_ptr<Engine::Render::Sprite> m_TargetGraphic;
    };

    // Entered when the unit joins a battle: the effects' set-up and the animator's facing;
    // switches on to the normal state.
    class UnitStateCombatStart : public UnitStateOf<UnitStateCombatStart>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateCombatStart, UnitState);
        using UnitStateOf<UnitStateCombatStart>::UnitStateOf;
        void OnStateEnter() override;
    };

    // Entered when the battle is over: the animator and what effects moved are reset;
    // switches on to the normal state.
    class UnitStateCombatFinish : public UnitStateOf<UnitStateCombatFinish>
    {
    public:
        ENGINE_DECLARE_BASES(UnitStateCombatFinish, UnitState);
        using UnitStateOf<UnitStateCombatFinish>::UnitStateOf;
        void OnStateEnter() override;
    };

    template <typename TState> std::shared_ptr<UnitState> MakeState(IUnit* unit, IUnitEffects* effects = nullptr)
    {
        return std::make_shared<TState>(unit, effects);
    }
} // namespace Scripts::Runtime::Units
