#pragma once

#include "engine/log/Logger.h"
#include "game/AI/Brains/ICellSelector.h"
#include "game/AI/Brains/IGameAction.h"
#include "game/AI/Brains/ISpellSelector.h"
#include "game/AI/Brains/ISpellTargetSelector.h"
#include "game/AI/Brains/ITargetUnitSelector.h"

#include <memory>

namespace Scripts::AI::Brains
{
    // Walks the playing unit to a cell from which it can attack a chosen target; never
    // attacks.
    class MoveToTargetInRange final : public IGameAction
    {
    public:
        MoveToTargetInRange(std::shared_ptr<ITargetUnitSelector> targetSelector,
                            std::shared_ptr<ICellSelector> attackPositionCellSelector);
        Engine::Task<void> Action(BattleContext& battleContext, Engine::CancellationToken cancellationToken) override;

    private:
        std::shared_ptr<ITargetUnitSelector> m_targetSelector;
        std::shared_ptr<ICellSelector> m_AttackPositionCellSelector;
        Engine::Logger Log;
    };

    // Walks the playing unit to the reachable cell the selector picks.
    class MoveToCellInRange final : public IGameAction
    {
    public:
        explicit MoveToCellInRange(std::shared_ptr<ICellSelector> cellSelector);
        Engine::Task<void> Action(BattleContext& battleContext, Engine::CancellationToken cancellationToken) override;

    private:
        std::shared_ptr<ICellSelector> m_CellSelector;
    };

    // Strikes a chosen target the playing unit can hit from where it stands.
    class AttackNearbyTarget final : public IGameAction
    {
    public:
        // Any enemy, at random.
        AttackNearbyTarget();
        explicit AttackNearbyTarget(std::shared_ptr<ITargetUnitSelector> targetSelector);
        Engine::Task<void> Action(BattleContext& battleContext, Engine::CancellationToken cancellationToken) override;
        // The blow with the target's retaliation; the result is dropped.
        static Engine::Task<void> AttackEnemy(External_Assets::HexCombat::Scripts::Core::IUnit* attacker,
                                              External_Assets::HexCombat::Scripts::Core::IUnit* target,
                                              BattleContext& battleContext,
                                              Engine::CancellationToken cancellationToken);

    private:
        std::shared_ptr<ITargetUnitSelector> m_targetSelector;
    };

    // Asks for the unit to wait, without checking that it may (the trees ask first).
    class WaitAction final : public IGameAction
    {
    public:
        Engine::Task<void> Action(BattleContext& battleContext, Engine::CancellationToken cancellationToken) override;
    };

    // Casts the spell the spell selector picks, at the target the target selector picks when
    // the spell aims at one unit. Without a spell, or without a target for an aimed spell,
    // nothing is cast and no mana is spent.
    class SpellCastAction final : public IGameAction
    {
    public:
        SpellCastAction(std::shared_ptr<ISpellSelector> spellSelector,
                        std::shared_ptr<ISpellTargetSelector> spellTargetSelector);
        Engine::Task<void> Action(BattleContext& battleContext, Engine::CancellationToken cancellationToken) override;

    private:
        std::shared_ptr<ISpellSelector> m_SpellSelector;
        std::shared_ptr<ISpellTargetSelector> m_SpellTargetSelector;
    };
} // namespace Scripts::AI::Brains
