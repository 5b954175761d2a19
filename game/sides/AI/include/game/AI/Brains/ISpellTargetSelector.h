/*
 * Splits aiming a spell into two steps: one call gathers the targets that pass a filter, and a
 * second picks one of them or reports that there is none. The list travels between the steps
 * through the caller, so the interface itself holds no state. A base class adds the context's
 * initialize and de-initialize hooks and answers both steps with nothing.
 */
#pragma once

#include "game/BoothstrapCore/IInitializableContext.h"
#include "game/Spells/SpellTarget.h"

#include <functional>
#include <optional>
#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class BattleContext;
    class IUnit;
} // namespace External_Assets::HexCombat::Scripts::Core

namespace Scripts::Runtime::Spells
{
    // A forward declaration is enough for types used only by reference or pointer; SpellTarget is
    // held by value in std::optional, so its full definition has to be included.
    class ITargetedSpell;
}

namespace Scripts::AI::Brains
{
    using BattleContext = External_Assets::HexCombat::Scripts::Core::BattleContext;
    using SpellTargetList = std::vector<Scripts::Runtime::Spells::SpellTarget>;
    // An empty filter accepts every unit.
    using UnitFilter = std::function<bool(External_Assets::HexCombat::Scripts::Core::IUnit*)>;

    // The units a spell could be aimed at, and which one to aim it at.
    class ISpellTargetSelector
    {
    public:
        virtual ~ISpellTargetSelector() = default;
        virtual SpellTargetList GetTargets(BattleContext& battleContext,
                                           Scripts::Runtime::Spells::ITargetedSpell& spell, int playerNumber,
                                           const UnitFilter& targetsFilter) = 0;
        // None for an empty list.
        virtual std::optional<Scripts::Runtime::Spells::SpellTarget> SelectTarget(
            const SpellTargetList& targets, BattleContext& battleContext,
            Scripts::Runtime::Spells::ITargetedSpell& spell) = 0;
    };

    // A subclass has to override both steps to yield a target, since overriding GetTargets alone
    // still leaves SelectTarget answering none.
    class SpellTargetSelectorBase : public ISpellTargetSelector,
                                    public Scripts::Runtime::Boothstrap::IInitializableContext
    {
    public:
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext&) override {}
        void DeInitialize() override {}
        SpellTargetList GetTargets(BattleContext&, Scripts::Runtime::Spells::ITargetedSpell&, int,
                                   const UnitFilter&) override
        {
            return {};
        }
        std::optional<Scripts::Runtime::Spells::SpellTarget> SelectTarget(
            const SpellTargetList&, BattleContext&, Scripts::Runtime::Spells::ITargetedSpell&) override
        {
            // The list is ignored: even with three targets passed in, the answer is empty.
            return std::nullopt;
        }
    };
} // namespace Scripts::AI::Brains
