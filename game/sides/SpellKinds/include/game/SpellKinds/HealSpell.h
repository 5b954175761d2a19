#pragma once

#include "engine/reflect/Describe.h"
#include "game/Combat/AttackResult.h"
#include "game/SpellKinds/UnitTargetedSpell.h"

#include <vector>

namespace External_Assets::HexCombat::Scripts::Core
{
    class IUnit;
}

namespace Scripts::Runtime::Spells
{
    // Restores health on an own stack and, when allowed, brings dead creatures back.
    class HealSpell : public UnitTargetedSpell
    {
    public:
        KORVEL_SETTING(HealSpell, UnitTargetedSpell);

        // The units of side `playerNumber`, in battle order.
        std::vector<External_Assets::HexCombat::Scripts::Core::IUnit*> GetTargets(
            External_Assets::HexCombat::Scripts::Core::BattleContext& context, int playerNumber);
        std::vector<SpellTarget> GetAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                                     int playerNumber) override;
        // Value to the nearest integer goes through the unit's own heal arithmetic.
        void ApplyHeal(External_Assets::HexCombat::Scripts::Core::IUnit* unit,
                       const ::Scripts::Cards::Spells::SpellCardStats& stats);

        // Highlighting of heal targets: the heal of the card's Value at the level, shown on every
        // available target. `magicStat` is not used.
        External_Assets::HexCombat::Scripts::Core::AttackPreview CalculatePreview(const SpellTarget& target,
                                                                                  int magicStat, int cardLevel);
        void MarkAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context, int playerNumber,
                                  int magicStat, int cardLevel);
        void UnMarkAvailableTargets(External_Assets::HexCombat::Scripts::Core::BattleContext& context,
                                    int playerNumber);

        bool CanResurectCasualties = false;

    protected:
        Engine::Task<void> ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken token) override;

    private:
        friend struct Engine::Reflect::Access;
        static constexpr auto Describe()
        {
            return Engine::Reflect::Record<HealSpell>("HealSpell")
                .Base<HeroSpell>()
                .Field("CanResurectCasualties", &HealSpell::CanResurectCasualties)
                .Field("SpellEffect", &HealSpell::SpellEffect);
        }
    };
} // namespace Scripts::Runtime::Spells
