#pragma once

#include "engine/core/Event.h"
#include "framework/Core/IService.h"
#include "game/Combat/CombatEventArgs.h"
#include "game/Combat/UnitEventArgs.h"

#include <memory>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
    struct CombatSetup;

    // How the combat screen prepares, starts and cancels battles.
    class ICombatController : public virtual Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICombatController, Korvel::Framework::Core::IService);

        // From StartCombat until the game-over phase declares the combat finished.
        virtual bool CombatRunning() const = 0;
        // The current (or last) battle.
        virtual Core::BattleContext* BattleContext() const = 0;
        // A fresh battle; the set-up phase is entered and runs as far as it can at once.
        virtual void PrepareCombat(std::shared_ptr<CombatSetup> setup) = 0;
        // The set-up phase gives way to the battle start on the next tick.
        virtual void StartCombat() = 0;
        // The machine moves to game over on the next tick.
        virtual void CancelCombat() = 0;
    };

    // What listeners follow of a battle. Handlers run in subscription order.
    class ICombatEvents : public virtual Korvel::Framework::Core::IService
    {
    public:
        ENGINE_DECLARE_BASES(ICombatEvents, Korvel::Framework::Core::IService);

        virtual Engine::Event<>& TurnEnded() = 0;
        virtual Engine::Event<>& TurnStarted() = 0;
        virtual Engine::Event<IUnit*>& UnitChanged() = 0;
        virtual Engine::Event<IUnit*>& UnitDied() = 0;
        virtual Engine::Event<IUnit*, bool>& UnitSummoned() = 0;
        virtual Engine::Event<const AttackEventArgs&>& UnitAttacked() = 0;
        virtual Engine::Event<const UnitCombatEffectEventArgs&>& UnitBuffed() = 0;
        virtual Engine::Event<const UnitPassedParams&>& UnitPassed() = 0;
        virtual Engine::Event<const HeroSpellCastArgs&>& SpellCast() = 0;
        virtual Engine::Event<IUnit*>& UnitSkipped() = 0;
    };
} // namespace External_Assets::HexCombat::Scripts::Core
