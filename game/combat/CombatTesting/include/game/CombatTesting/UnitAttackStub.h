/*
 * Supplies a do-nothing base for attacks, so that a test attack overrides just the calls it cares
 * about. The attacker is allowed to act, yet the questions about a particular target or position
 * answer no, which means a derived class must open those itself before a target counts as
 * reachable. Results are null pointers and the notifications leave no trace, as the class holds no
 * state.
 */
#pragma once

#include "game/Units/IUnitAttack.h"

#include <string>

namespace Scripts::Testing
{
    namespace HexCore = External_Assets::HexCombat::Scripts::Core;

    // A melee attack that may always be made but reaches no one, deals nothing and previews an
    // empty blow. A test derives from it and answers only what it looks at.
    class UnitAttackStub : public Scripts::Runtime::Units::IUnitAttack
    {
    public:
        std::string Description() const override { return {}; }
        std::string Name() const override { return "attack"; }
        bool NeedPositioning() const override { return true; }
        bool Ranged() const override { return false; }
        // Null here, so a derived attack used where damage is computed has to supply its own
        // calculator, as TestAttack does.
        Scripts::Runtime::Units::IDamageCalculator* DamageCalculator() const override { return nullptr; }
        bool IsInAttackRange(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*, HexCore::Grid::Cell*) override
        {
            return false;
        }
        float GetDamageModifier(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*, bool) override
        {
            // Neutral as a factor: a blow of 12 multiplied by it stays 12.
            return 1.0f;
        }
        void Target(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*) override {}
        HexCore::AttackResultPtr GetAttackResult(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*,
                                                 bool) override
        {
            return nullptr;
        }
        bool CanAttack(HexCore::BattleContext&, HexCore::IUnit*) override { return true; }
        // The two overloads answer separately. Overriding one in a derived class leaves the other
        // at false, and hides its name for calls made through the derived type.
        bool IsUnitReachableForAttack(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*, HexCore::Grid::Cell*,
                                      HexCore::Grid::Cell*, const HexCore::CellList&) override
        {
            return false;
        }
        bool IsUnitReachableForAttack(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*,
                                      const HexCore::CellList&) override
        {
            return false;
        }
        HexCore::CellList GetAttackPositions(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*,
                                             const HexCore::CellList&, HexCore::Grid::Cell*) override
        {
            return {};
        }
        bool CanAttackTargetFrom(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*,
                                 HexCore::Grid::Cell*) override
        {
            return false;
        }
        HexCore::AttackPreview GetAttackPreview(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*) override
        {
            return {};
        }
        Engine::Task<HexCore::AttackResultPtr> Attack(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*,
                                                      Engine::CancellationToken) override
        {
            // The task already holds its result, and that result is null, so code awaiting it must
            // check before reading. CounterAttack gives the same.
            return Engine::Task<HexCore::AttackResultPtr>::FromResult(nullptr);
        }
        Engine::Task<HexCore::AttackResultPtr> CounterAttack(HexCore::BattleContext&, HexCore::IUnit*, HexCore::IUnit*,
                                                             Engine::CancellationToken) override
        {
            return Engine::Task<HexCore::AttackResultPtr>::FromResult(nullptr);
        }
        void UnitMoved(HexCore::BattleContext&, HexCore::IUnit*, const HexCore::CellList&) override {}
        Engine::Task<void> OnUnitEnteredBattle(HexCore::BattleContext&, HexCore::IUnit*) override { return {}; }
        Engine::Task<void> OnUnitStartToPlay(HexCore::BattleContext&, HexCore::IUnit*,
                                             Engine::CancellationToken) override
        {
            return {};
        }
        // Ignored: CanAttack stays true after SetEnabled(false) unless the derived class overrides
        // both.
        void SetEnabled(bool) override {}
    };
} // namespace Scripts::Testing
