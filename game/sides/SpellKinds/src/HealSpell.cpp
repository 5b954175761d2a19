/*
 * Heals a unit of the given player's side and, if the spell allows it, brings back dead creatures
 * of its stack. The amounts come from the damage calculator of the unit being healed, through
 * HealOf, which both the real heal and the preview use. Marking targets hands that preview to each
 * unit and flags it as a possible target; unmarking takes both back.
 */
#include "game/SpellKinds/HealSpell.h"

#include "engine/core/MathCs.h"
#include "game/Combat/BattleContext.h"
#include "game/Combat/IUnit.h"
#include "game/SpellKinds/SpellUnits.h"
#include "game/Units/IDamageCalculator.h"
#include "game/Units/IUnitAttack.h"

namespace Scripts::Runtime::Spells
{
    using External_Assets::HexCombat::Scripts::Core::AttackPreview;
    using External_Assets::HexCombat::Scripts::Core::AttackResult;
    using External_Assets::HexCombat::Scripts::Core::BattleContext;
    using External_Assets::HexCombat::Scripts::Core::IUnit;
    using External_Assets::HexCombat::Scripts::Core::TargetType;
    using ::Scripts::Cards::Spells::SpellCardStats;

    namespace
    {
        // (creatures back, health healed) of the unit's own heal arithmetic; nothing without one.
        std::pair<int32_t, int32_t> HealOf(IUnit* unit, int32_t amount, bool resurrect)
        {
            if (unit == nullptr || unit->Attack() == nullptr || unit->Attack()->DamageCalculator() == nullptr)
                return {0, 0};
            return unit->Attack()->DamageCalculator()->CalculateHeal(unit, amount, resurrect);
        }
    } // namespace

    std::vector<IUnit*> HealSpell::GetTargets(BattleContext& context, int playerNumber)
    {
        return SpellUnits::UnitsOfSide(context, playerNumber, true);
    }

    std::vector<SpellTarget> HealSpell::GetAvailableTargets(BattleContext& context, int playerNumber)
    {
        return SpellUnits::Targets(GetTargets(context, playerNumber), this);
    }

    // Creatures are brought back before health is restored, so Heal works on a stack that already
    // includes them. The amount is rounded first: 7.6 becomes 8.
    void HealSpell::ApplyHeal(IUnit* unit, const SpellCardStats& stats)
    {
        if (unit == nullptr)
            return;
        const auto [back, health] = HealOf(unit, Engine::MathCs::RoundToInt(stats.Value), CanResurectCasualties);
        if (back > 0)
            unit->Resurrect(back);
        unit->Heal(health);
    }

    // A heal has no spread here, so Minimum and Maximum point to one shared result, and a change
    // to either shows in both. The level's Value is truncated, 7.6 to 7, and a level without
    // attributes counts as 0.
    AttackPreview HealSpell::CalculatePreview(const SpellTarget& target, int, int cardLevel)
    {
        const SpellCardStats* level = GetLevelAttributes(cardLevel);
        const int32_t amount = level != nullptr ? Engine::MathCs::TruncToInt(level->Value) : 0;
        const auto [back, health] = HealOf(target.Target, amount, CanResurectCasualties);
        auto result = std::make_shared<AttackResult>();
        result->StackDead = back;
        result->Damage = static_cast<float>(health);
        result->FullDamage = static_cast<float>(health);
        AttackPreview preview;
        preview.Minimum = result;
        preview.Maximum = result;
        preview.AttackIcon = SpellUnits::IconOf(*this);
        preview.Resistance = target.Resistance;
        return preview;
    }

    // The unit is used without a null check because the list comes from UnitsOfSide, which has
    // already read each unit's player number.
    void HealSpell::MarkAvailableTargets(BattleContext& context, int playerNumber, int magicStat, int cardLevel)
    {
        for (const SpellTarget& target : GetAvailableTargets(context, playerNumber))
        {
            target.Target->TargetUnit(CalculatePreview(target, magicStat, cardLevel));
            target.Target->SetAsPossibleTarget(target.Target->PlayerNumber() == playerNumber ? TargetType::Friendly
                                                                                             : TargetType::Enemy);
        }
    }

    // Works out the target list afresh instead of remembering what was marked.
    void HealSpell::UnMarkAvailableTargets(BattleContext& context, int playerNumber)
    {
        for (const SpellTarget& target : GetAvailableTargets(context, playerNumber))
        {
            target.Target->UnTargetUnit();
            target.Target->SetAsPossibleTarget(TargetType::None);
            // The marks are cleared first and the unit whose turn it is gets its selection call
            // afterwards, so that selection is the last state set on it.
            if (target.Target == context.CurrentPlayingUnit)
                target.Target->OnUnitSelected();
        }
    }

    // The stats come from the cast's context, not from a card level as in the preview.
    Engine::Task<void> HealSpell::ApplyAsync(const TargetedSpellContext& context, Engine::CancellationToken)
    {
        ApplyHeal(context.Target.Target, context.SpellStats);
        co_return;
    }
} // namespace Scripts::Runtime::Spells
