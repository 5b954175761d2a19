#pragma once

#include "engine/log/Logger.h"
#include "game/AI/Brains/ISpellTargetSelector.h"

#include <memory>

namespace Scripts::AI::Power
{
    class IPowerCalculatorService;
}

namespace Scripts::AI::Brains
{
    // The strongest unit the spell may be aimed at (by its stack's power at level 1); a lasting
    // effect is not given twice to the same unit.
    class MostPowerfullUnitSpellTargetSelector : public SpellTargetSelectorBase
    {
    public:
        MostPowerfullUnitSpellTargetSelector();
        explicit MostPowerfullUnitSpellTargetSelector(Power::IPowerCalculatorService* powerCalculator);

        // Fetches the power calculator when it has none.
        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        SpellTargetList GetTargets(BattleContext& battleContext, Scripts::Runtime::Spells::ITargetedSpell& spell,
                                   int playerNumber, const UnitFilter& targetsFilter) override;
        // Fails with std::logic_error when it has no power calculator yet.
        std::optional<Scripts::Runtime::Spells::SpellTarget> SelectTarget(
            const SpellTargetList& targets, BattleContext& battleContext,
            Scripts::Runtime::Spells::ITargetedSpell& spell) override;

    private:
        Power::IPowerCalculatorService* m_PowerCalculator = nullptr;
        Engine::Logger Log;
    };

    // The wounded unit missing the most health: whole creatures lost plus the top creature's
    // loss. A target selector, whatever its name says.
    class MostWoundedUnitSpellSelector : public SpellTargetSelectorBase
    {
    public:
        // Asks the spell for the candidates of the side whose unit plays.
        SpellTargetList GetTargets(BattleContext& battleContext, Scripts::Runtime::Spells::ITargetedSpell& spell,
                                   int playerNumber, const UnitFilter& targetsFilter) override;
        std::optional<Scripts::Runtime::Spells::SpellTarget> SelectTarget(
            const SpellTargetList& targets, BattleContext& battleContext,
            Scripts::Runtime::Spells::ITargetedSpell& spell) override;
    };

    // Heals go to the most wounded unit; everything else to the strongest, and spells that
    // change movement never to a ranged unit.
    class SpellTypeSpellTargetSelector : public SpellTargetSelectorBase
    {
    public:
        SpellTypeSpellTargetSelector();
        explicit SpellTypeSpellTargetSelector(Power::IPowerCalculatorService* powerCalculator);

        void Initialize(Scripts::Runtime::Boothstrap::IZelvanGameContext& context) override;
        SpellTargetList GetTargets(BattleContext& battleContext, Scripts::Runtime::Spells::ITargetedSpell& spell,
                                   int playerNumber, const UnitFilter& targetsFilter) override;
        std::optional<Scripts::Runtime::Spells::SpellTarget> SelectTarget(
            const SpellTargetList& targets, BattleContext& battleContext,
            Scripts::Runtime::Spells::ITargetedSpell& spell) override;

        // True for a buff spell one of whose buffs adds movement or entangles.
        static bool ActsOnMovement(const Scripts::Runtime::Spells::ITargetedSpell& spell);

    private:
        ISpellTargetSelector& Inner(const Scripts::Runtime::Spells::ITargetedSpell& spell);

        std::unique_ptr<ISpellTargetSelector> m_MostWoundedSelector;
        std::unique_ptr<ISpellTargetSelector> m_MostPowerfullSpellSelector;
    };
} // namespace Scripts::AI::Brains
